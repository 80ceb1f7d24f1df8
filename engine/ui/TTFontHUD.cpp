// The HUD message in the middle of the screen: a "＠" section of a text
// whose code letter picks its kind, shown for 1.5 s: its picture grows in
// 0.3 s, then its TrueType text shrinks from 120 pixels to 60 by 0.45 s
// while it fades in. Also the TrueType measuring and wrapping the pages use.
#include "ui/FZkGUIDataMgr.h"

#include "Canvas.h"
#include "Client.h"
#include "Font.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"
#include "GameEngine.h"
#include "Material.h"

namespace
{
const FLOAT HUDSeconds = 1.5f;
const TCHAR Section = 0xFF20; // "＠"

// A kind's code letter, colour, picture (among the late UI materials) and
// its placement.
struct FHUDKind
{
    TCHAR Code;
    FColor Color;
    FLOAT OffsetX;
    FLOAT OffsetY;
    FLOAT Scale;
};
const FHUDKind HUDKinds[] = {
    {0xFF21, FColor(222, 184, 135, 255), 23.f, -60.f, 1.f},  // "Ａ"
    {0xFF22, FColor(217, 152, 208, 255), 0.f, -100.f, 1.f},  // "Ｂ"
    {0xFF23, FColor(217, 244, 255, 255), 65.f, 0.f, 1.f},    // "Ｃ"
    {0xFF24, FColor(237, 231, 221, 255), 0.f, -85.f, 1.f},   // "Ｄ"
    {0xFF25, FColor(255, 255, 255, 255), -5.f, -75.f, 0.8f}, // "Ｅ"
    {0xFF26, FColor(240, 247, 250, 255), 0.f, -210.f, 0.6f}, // "Ｆ"
};

// The kind 1..6 of a code letter, 0 for another character.
BYTE KindOf(TCHAR C)
{
    for (size_t i = 0; i < std::size(HUDKinds); i++)
        if (HUDKinds[i].Code == C)
            return BYTE(i + 1);
    return 0;
}

UCanvas* FirstCanvas()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    return Viewport ? Viewport->Canvas : nullptr;
}
} // namespace

void FZkGUIDataMgr::ClearTTFontHUD()
{
    TTFontHUDKind = 0;
    TTFontHUDColor = FColor();
    TTFontHUDText.Empty();
    TTFontHUDTime = 0.f;
}

void FZkGUIDataMgr::TTFont_DecodeHUD(FString& Text)
{
    guard(FZkGUIDataMgr::TTFont_DecodeHUD);
    const std::u16string Copy = Text.GetCharArray();
    Text.Empty();
    FString HUD;
    bool bInside = false;
    BYTE Kind = 0;
    for (size_t i = 0; i < Copy.size(); i++)
    {
        if (Copy[i] != Section)
        {
            (bInside ? HUD : Text) += TCHAR(Copy[i]);
            continue;
        }
        bInside = !bInside;
        if (bInside && i + 1 < Copy.size() && KindOf(Copy[i + 1]))
            Kind = KindOf(Copy[++i]);
        // The character after the mark (or its code letter) is text, even
        // another mark.
        if (i + 1 < Copy.size())
            (bInside ? HUD : Text) += TCHAR(Copy[++i]);
    }
    if (Kind && !HUD.IsEmpty())
    {
        ClearTTFontHUD();
        if (!bInside)
        {
            TTFontHUDKind = Kind;
            TTFontHUDColor = HUDKinds[Kind - 1].Color;
            TTFontHUDText = HUD;
            TTFontHUDTime = HUDSeconds;
        }
    }
    unguard;
}

void FZkGUIDataMgr::TTFontHUDStep(FLOAT E, FLOAT& ScaleFactor, INT& FontSize, INT& Alpha)
{
    ScaleFactor = E <= 0.3f ? E * 3.3333333f : 1.f;
    if (E <= 0.3f)
        FontSize = 0;
    else if (E <= 0.45f)
        FontSize = 120 - INT((E - 0.3f) * 400.f + 1e-3f); // whole steps despite float rounding
    else
        FontSize = 60;
    Alpha = E <= 0.45f ? INT(E * 566.6666f) : 255;
}

namespace
{
// Runs Work on the first viewport's canvas in the TrueType font of the
// selector; the font current before comes back afterwards.
template <class FWork> void InTrueTypeFont(const FTTFont_FontType& Font, FWork Work)
{
    UCanvas* Canvas = FirstCanvas();
    if (!Canvas)
        return;
    FTTFont_FontData* Saved = Canvas->TTFont_GetFontData();
    Canvas->TTFont_SetFontData(Canvas->TTFont_GetNewFontData(Font));
    Work(*Canvas);
    Canvas->TTFont_SetFontData(Saved);
}
} // namespace

INT FZkGUIDataMgr::TTFont_GetTextWidth(const FTTFont_FontType& Font, const TCHAR* Text, INT* OutHeight)
{
    guard(FZkGUIDataMgr::TTFont_GetTextWidth);
    FLOAT XL = 0.f, YL = 0.f;
    InTrueTypeFont(Font, [&](UCanvas& Canvas) { Canvas.TTFont_ClippedStrLen(XL, YL, Text); });
    if (OutHeight)
        *OutHeight = INT(YL);
    return INT(XL);
    unguard;
}

void FZkGUIDataMgr::TTFont_AppWrapStringToArray(const FTTFont_FontType& Font, const TCHAR* Text,
                                                TArray<FString>* Out, FLOAT Width, TCHAR EOL)
{
    guard(FZkGUIDataMgr::TTFont_AppWrapStringToArray);
    UFont* Wide = ZkUi::WideFont();
    InTrueTypeFont(Font,
                   [&](UCanvas& Canvas) { Canvas.XQ_AppWrapStringToArray(Text, Out, Width, Wide, EOL); });
    unguard;
}

void FZkGUIDataMgr::DrawTTFontHUD(UCanvas* Canvas)
{
    guard(FZkGUIDataMgr::DrawTTFontHUD);
    if (TTFontHUDKind == 0 || TTFontHUDKind > std::size(HUDKinds))
    {
        ClearTTFontHUD();
        return;
    }
    if (!Canvas || TTFontHUDTime <= 0.f)
        return;
    const FHUDKind& Kind = HUDKinds[TTFontHUDKind - 1];
    const FLOAT E = HUDSeconds - TTFontHUDTime;
    FLOAT Grow;
    INT Size, Alpha;
    TTFontHUDStep(E, Grow, Size, Alpha);
    const FLOAT S = Kind.Scale * Grow;
    const BYTE A = BYTE(Clamp(Alpha, 0, 255));
    if (UMaterial* Picture = UIMaterialsLate[TTFontHUDKind - 1])
    {
        const FLOAT W = FLOAT(Picture->MaterialUSize());
        Canvas->SetDrawColor(255, 255, 255, A);
        Canvas->SetPos((Canvas->ClipX - W * S) * 0.5f + Kind.OffsetX * S,
                       Canvas->ClipY + Kind.OffsetY * S - 300.f);
        Canvas->DrawTileScaled(Picture, S, S);
    }
    if (Size == 0)
        return;
    const FTTFont_FontType Font(1, WORD(Size), 0);
    INT TextH = 0;
    const INT TextW = TTFont_GetTextWidth(Font, *TTFontHUDText, &TextH);
    const FLOAT X = FLOAT(INT(Canvas->ClipX) / 2 - TextW / 2);
    const FLOAT Y = Canvas->ClipY - 300.f;
    Canvas->SetDrawColor(0, 0, 0, A);
    Canvas->TTFont_DrawTextJustified(Font, 0, X - 1.5f, Y + 4.f, X + TextW, Y + TextH, *TTFontHUDText, 0.f);
    Canvas->SetDrawColor(Kind.Color.R, Kind.Color.G, Kind.Color.B, A);
    Canvas->TTFont_DrawTextJustified(Font, 0, X, Y, X + TextW, Y + TextH, *TTFontHUDText, 0.f);
    unguard;
}
