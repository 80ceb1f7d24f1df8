// The canvas's TrueType text: font selection, measures, drawing with the
// canvas's colour settings, and justified drawing in a screen box.
#include "CanvasColourModulate.h"
#include "RenderDevice.h"

namespace
{
// Places and colours TrueType text for the canvas, leaving the measuring and rendering to
// pCanvasUtil and the global GTTFontInterface. The string calls and the justified calls end in
// DrawTrueType, which settles the text and shadow colours, has the text measured into pieces and
// hands those on to be drawn. The justified calls measure once beforehand to find the position in
// the box. The calls that name a font switch the interface's shared font around one draw, so that
// measure has to happen inside the switch too.
const FLOAT ByteStep = 0.003921569f; // 1/255

// Without an interface the getters below give null, the setters 0, and DrawTrueType draws nothing;
// the && in the setters keeps the null pointer from being used.
bool HasInterface()
{
    return GTTFontInterface != nullptr;
}

// ForcedAlpha goes in after the modulation and so replaces the alpha, while the shadow's alpha is
// multiplied by it: with ForcedAlpha 0.5 and both alphas at 0.5 after modulation, the text gets
// 0.5 and its shadow 0.25.
FPlane Modulated(const UCanvas& Canvas, FPlane Colour)
{
    Colour = CanvasModulated(Canvas, Colour);
    if (Canvas.bForceAlpha)
        Colour.W = Canvas.ForcedAlpha;
    return Colour;
}

FColor ShadowOf(const UCanvas& Canvas)
{
    // With shadows off this colour is not drawn: the same flag goes to the drawing utility, which
    // then leaves out the shadow pass.
    if (!Canvas.bRenderTextShadow)
        return Canvas.TextShadowColor;
    FPlane Shadow = CanvasModulated(Canvas, ColorPlane(Canvas.TextShadowColor));
    if (Canvas.bForceAlpha)
        Shadow.W *= Canvas.ForcedAlpha;
    return PlaneColor(Shadow);
}

FPlane DrawColourPlane(const UCanvas& Canvas)
{
    const FColor& C = Canvas.DrawColor;
    return FPlane(C.R * ByteStep, C.G * ByteStep, C.B * ByteStep, C.A * ByteStep);
}

INT DrawTrueType(UCanvas& Canvas, INT X, INT Y, const TCHAR* Text, FPlane Colour, INT bClip, INT ClipLeft,
                 INT ClipTop, INT ClipRight, INT ClipBottom, INT bUnderline, FLOAT Z, bool bCode)
{
    FCanvasUtil* Util = Canvas.pCanvasUtil;
    if (!HasInterface() || !Util)
        return 0;
    const FColor Main = PlaneColor(Modulated(Canvas, Colour));
    const FColor Shadow = ShadowOf(Canvas);
    FTTFont_StringInfo Info;
    // The draw steps through the pieces stored in Info, so the measure must come first. The EX
    // measure splits off embedded codes; the plain one leaves their characters in the runs.
    if (bCode)
    {
        Util->TTFont_ClippedStrLenEX(Info, Text, bUnderline);
        return Util->TTFont_DrawCodeString(Info, X, Y, Main, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom,
                                           Z, Canvas.bRenderTextShadow, Shadow);
    }
    Util->TTFont_ClippedStrLen(Info, Text, bUnderline);
    return Util->TTFont_DrawString(Info, X, Y, Main, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom, Z,
                                   Canvas.bRenderTextShadow, Shadow);
}

// Justification 1 centres, 2 sets the text to the right edge, other values leave it at the left;
// vertically it is centred in each case. In a box from 100 to 300, text 80 wide starts at 160 when
// centred and at 220 when set right.
void Justified(UCanvas& Canvas, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, const TCHAR* Text,
               FLOAT Z, bool bCode)
{
    FLOAT XL = 0.f, YL = 0.f;
    if (bCode)
        Canvas.TTFont_ClippedStrLenEX(XL, YL, Text);
    else
        Canvas.TTFont_ClippedStrLen(XL, YL, Text);
    FLOAT X = 0.f;
    // Negative when the text is taller than the box: 30 high in a box of 20 gives -5, so the
    // overflow is shared between top and bottom.
    const FLOAT Y = (Y2 - Y1 - YL) * 0.5f;
    // Centred text wider than the box starts at the left edge, so its beginning stays in view;
    // text set right gets a negative X and runs out past the left edge.
    if (Justification == 1)
        X = X2 - X1 < XL ? 0.f : (X2 - X1 - XL) * 0.5f;
    else if (Justification == 2)
        X = X2 - X1 - XL;
    // Text that fits its box is not clipped; text that overflows is cut to it.
    const INT bClip = XL + X1 > X2 || YL + Y1 > Y2;
    // Underlining is off here as in the measure above, so both take a hot-key marker as a plain
    // character and the widths agree.
    DrawTrueType(Canvas, INT(X1 + X), INT(Y1 + Y), Text, DrawColourPlane(Canvas), bClip, INT(X1), INT(Y1),
                 INT(X2), INT(Y2), 0, Z, bCode);
}

// Runs Draw in another font, the current one made current again after.
template <class FSelect, class FDraw> void InFont(UCanvas& Canvas, FSelect Select, FDraw Draw)
{
    // The saved pointer is the interface's WideFontData. Select's result is not looked at: if it
    // sets no font, Draw runs in the one already current.
    FTTFont_FontData* Saved = Canvas.TTFont_GetFontData();
    Select();
    Draw();
    Canvas.TTFont_SetFontData(Saved);
}
} // namespace

FTTFont_FontData* UCanvas::TTFont_GetNewFontData(const FTTFont_FontType& Type)
{
    guard(UCanvas::TTFont_GetNewFontData);
    return HasInterface() ? GTTFontInterface->GetNewFontData(Type) : nullptr;
    unguard;
}

FTTFont_FontData* UCanvas::TTFont_GetFontData()
{
    guard(UCanvas::TTFont_GetFontData);
    return HasInterface() ? GTTFontInterface->WideFontData : nullptr;
    unguard;
}

INT UCanvas::TTFont_SetFontDataByID(BYTE FontID)
{
    guard(UCanvas::TTFont_SetFontDataByID);
    return HasInterface() && GTTFontInterface->SetFontDataByID(FontID) ? 1 : 0;
    unguard;
}

INT UCanvas::TTFont_SetFontData(FTTFont_FontData* InFont)
{
    guard(UCanvas::TTFont_SetFontData);
    return HasInterface() && GTTFontInterface->SetFontData(InFont) ? 1 : 0;
    unguard;
}

void UCanvas::TTFont_ClippedStrLen(FLOAT& XL, FLOAT& YL, const TCHAR* Text)
{
    guard(UCanvas::TTFont_ClippedStrLen);
    FTTFont_StringInfo Info;
    if (pCanvasUtil)
        pCanvasUtil->TTFont_ClippedStrLen(Info, Text, 0);
    XL = FLOAT(Info.Width);
    YL = FLOAT(Info.Height);
    unguard;
}

void UCanvas::TTFont_ClippedStrLenEX(FLOAT& XL, FLOAT& YL, const TCHAR* Text)
{
    guard(UCanvas::TTFont_ClippedStrLenEX);
    FTTFont_StringInfo Info;
    if (pCanvasUtil)
        pCanvasUtil->TTFont_ClippedStrLenEX(Info, Text, 0);
    XL = FLOAT(Info.Width);
    YL = FLOAT(Info.Height);
    unguard;
}

// X and Y are screen pixels: OrgX and OrgY are not added here, so a caller working from the pen
// adds them first, as TTFont_WrappedPrint does. Returns the width advanced.
INT UCanvas::TTFont_DrawString(INT X, INT Y, const TCHAR* Text, FPlane Colour, INT bClip, INT ClipLeft,
                               INT ClipTop, INT ClipRight, INT ClipBottom, INT bUnderline, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawString);
    return DrawTrueType(*this, X, Y, Text, Colour, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom,
                        bUnderline, InZ, false);
    unguard;
}

INT UCanvas::TTFont_DrawCodeString(INT X, INT Y, const TCHAR* Text, FPlane Colour, INT bClip, INT ClipLeft,
                                   INT ClipTop, INT ClipRight, INT ClipBottom, INT bUnderline, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawCodeString);
    return DrawTrueType(*this, X, Y, Text, Colour, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom,
                        bUnderline, InZ, true);
    unguard;
}

void UCanvas::TTFont_DrawTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                             const TCHAR* Text, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawTextJustifiedCheckZ);
    Justified(*this, Justification, X1, Y1, X2, Y2, Text, InZ, false);
    unguard;
}

void UCanvas::TTFont_DrawCodeTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                                 const TCHAR* Text, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawCodeTextJustifiedCheckZ);
    Justified(*this, Justification, X1, Y1, X2, Y2, Text, InZ, true);
    unguard;
}

void UCanvas::TTFont_DrawTextJustified(const FTTFont_FontType& Type, BYTE Justification, FLOAT X1, FLOAT Y1,
                                       FLOAT X2, FLOAT Y2, const TCHAR* Text, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawTextJustified);
    // The font is set before the justified call measures, so the position in the box follows from
    // the requested font's sizes.
    InFont(
        *this, [&] { return TTFont_SetFontData(TTFont_GetNewFontData(Type)); },
        [&] { TTFont_DrawTextJustifiedCheckZ(Justification, X1, Y1, X2, Y2, Text, InZ); });
    unguard;
}

void UCanvas::TTFont_DrawTextJustifiedByID(BYTE FontID, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2,
                                           FLOAT Y2, const TCHAR* Text, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawTextJustifiedByID);
    InFont(
        *this, [&] { return TTFont_SetFontDataByID(FontID); },
        [&] { TTFont_DrawTextJustifiedCheckZ(Justification, X1, Y1, X2, Y2, Text, InZ); });
    unguard;
}

void UCanvas::TTFont_DrawCodeTextJustifiedByID(BYTE FontID, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2,
                                               FLOAT Y2, const TCHAR* Text, FLOAT InZ)
{
    guard(UCanvas::TTFont_DrawCodeTextJustifiedByID);
    InFont(
        *this, [&] { return TTFont_SetFontDataByID(FontID); },
        [&] { TTFont_DrawCodeTextJustifiedCheckZ(Justification, X1, Y1, X2, Y2, Text, InZ); });
    unguard;
}
