// The game's font set-up of the canvas: outside the editor the four stock
// fonts are the game's own "XQFonts2048.ZKFont", and the single-byte font is
// loaded beside them.
#include "Canvas.h"
#include "Client.h"
#include "Font.h"
#include "GameEngine.h"
#include "game/manager/GameGlobals.h"

namespace
{
const TCHAR* GameFont = TEXT("XQFonts2048.ZKFont");

// The font of that name, else "DefaultFont" with a warning; null when
// neither loads.
UFont* LoadFont(const FString& Name, const TCHAR* Warning)
{
    if (!Name.IsEmpty())
        if (UFont* Font =
                Cast<UFont>(StaticLoadObject(UFont::StaticClass(), nullptr, *Name, nullptr, LOAD_NoWarn)))
            return Font;
    GWarn->Logf(Warning, *Name);
    return Cast<UFont>(
        StaticLoadObject(UFont::StaticClass(), nullptr, TEXT("DefaultFont"), nullptr, LOAD_NoWarn));
}
} // namespace

void UCanvas::GameInitFonts()
{
    guard(UCanvas::Init);
    if (GIsEditor || !GGameEngine || !GGameEngine->Client)
        return;
    TinyFontName = SmallFontName = MedFontName = LargeFontName = GameFont;
    TinyFont = LoadFont(TinyFontName, TEXT("Could not load stock Tiny font %s"));
    SmallFont = LoadFont(SmallFontName, TEXT("Could not load stock Small font %s"));
    MedFont = LoadFont(MedFontName, TEXT("Could not load stock Medium font %s"));
    LargeFont = LoadFont(LargeFontName, TEXT("Could not load stock large font %s"));
    if (SingleByteFontName.IsEmpty())
        SingleByteFontName = GameFont;
    SingleByteFont = LoadFont(SingleByteFontName, TEXT("Could not load stock large font %s"));
    if (SingleByteFont)
        SingleByteFont->bRenderGlyphs = 1;
    unguard;
}
