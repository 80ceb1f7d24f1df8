// The content of the fight's after-images and fireworks: the glowing skin
// of type 1 after-images and the six bangs of a firework's shots.
#pragma once

#include <string>

namespace ZkSampleFightEffects
{
inline std::string CatalogueText()
{
    std::string Text = "\n; The after-images' glowing skin and the firework bangs.\n"
                       "Texture DOVEzidazoro.BLUESKIN USize=64 VSize=64\n";
    for (int n = 1; n <= 6; n++)
        Text += "Sound NewSound.51_" + std::to_string(n) + "z Duration=1\n";
    return Text;
}
} // namespace ZkSampleFightEffects
