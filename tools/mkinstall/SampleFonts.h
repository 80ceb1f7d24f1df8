// The canvas's stock font of the sample installation: the game names it
// "XQFonts2048.ZKFont" for every size; its glyphs are rendered from the
// TrueType face when first drawn.
#pragma once

#include <string>

namespace ZkSampleFonts
{
inline std::string CatalogueText()
{
    return "Font XQFonts2048.ZKFont CharWidth=8 WideWidth=16 Height=16\n";
}
} // namespace ZkSampleFonts
