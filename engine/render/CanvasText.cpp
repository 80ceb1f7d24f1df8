// The canvas's text cores (plain text and code text), its justified text
// operations and the measures of plain and code text.
#include "render/CanvasTextCodes.h"

#include "Material.h"
#include "RenderDevice.h"

#include <cstdarg>

using namespace CanvasText;

namespace
{
const INT FormatChars = 4096;

// What stays the same for the glyphs of one text. SX and SY already hold the font's own scale, and
// DrawX and DrawY count from the canvas's origin.
struct FTextPass
{
    UCanvas& Canvas;
    UFont* Font;
    FLOAT SX, SY;
    INT DrawX, DrawY;
    FLOAT Z;
    bool bClip;
};

// One glyph tile, cut to the clip when asked; false when it lies outside.
void DrawGlyph(const FTextPass& Pass, UMaterial* Texture, const FFontCharacter& Glyph, INT LineX, INT W,
               const FPlane& Colour)
{
    UCanvas& C = Pass.Canvas;
    FLOAT X = FLOAT(LineX + Pass.DrawX), Y = FLOAT(Pass.DrawY);
    FLOAT U = FLOAT(Glyph.StartU), V = FLOAT(Glyph.StartV), UL = FLOAT(W), VL = FLOAT(Glyph.VSize);
    if (Pass.bClip)
    {
        if (X + Pass.SX * UL <= 0.f || X > C.ClipX || Y + Pass.SY * VL <= 0.f || Y > C.ClipY)
            return;
        // What sticks out on the left or top is taken off the texels too, so the rest of the glyph
        // keeps its place: at scale 1, X = -3 moves U on by 3 and shortens UL by 3.
        if (X < 0.f)
            U -= X, UL += X, X = 0.f;
        if (Y < 0.f)
            V -= Y, VL += Y, Y = 0.f;
        // The room left is in pixels and is divided back into texels. With ClipX 100, X 90 and a
        // scale of 2, a glyph of 16 texels is cut to 10 / 2 = 5.
        if (X + Pass.SX * UL > C.ClipX)
            UL = FLOAT(INT(C.ClipX - X)) / Pass.SX;
        if (Y + Pass.SY * VL > C.ClipY)
            VL = FLOAT(INT(C.ClipY - Y)) / Pass.SY;
    }
    // Rounded to whole pixels with the origin included, as an origin may itself be fractional; it
    // is then taken off again for PaintTile. X 10.3 with OrgX 5.4 lands on pixel 16.
    const FLOAT ScreenX = FLOAT(appFloor(X + C.OrgX + 0.5f)), ScreenY = FLOAT(appFloor(Y + C.OrgY + 0.5f));
    const FLOAT SavedZ = C.Z;
    C.Z = Pass.Z;
    C.PaintTile(Texture, ScreenX - C.OrgX, ScreenY - C.OrgY, Pass.SX * UL, Pass.SY * VL, U, V, UL, VL,
                Colour);
    C.Z = SavedZ;
}

// Calls Measure for each character of a text that takes room: a colour
// code takes none, and one cut short ends the text. Measure steps P past
// the characters it took with the one at P.
template <class FMeasure> void ForEachMeasured(const TCHAR* Text, FMeasure&& Measure)
{
    // Measure must leave P on the last character it took, since the loop steps once more; past the
    // terminator the loop would run on.
    for (const TCHAR* P = Text; *P; P++)
    {
        if (*P == ColourCode)
        {
            if (!IsWholeColourCode(P))
                break;
            P += 3;
            continue;
        }
        Measure(P);
    }
}

// Both cores: code text honours embedded codes and makes colour codes opaque.
INT RunTextCore(UCanvas& Canvas, UFont* Font, const TCHAR* Text, FLOAT ScaleX, FLOAT ScaleY, INT DrawX,
                INT DrawY, INT CodeSpacing, FPlane Colour, bool bClip, bool bUnderline, FLOAT Z, bool bCode)
{
    if (!Canvas.pCanvasUtil || !Font || !Text)
        return 0;
    // The scales are multiplied by the given font's Scale once, and they also apply to glyphs that
    // come from another font.
    const FTextPass Pass{Canvas, Font, ScaleX * Font->Scale, ScaleY * Font->Scale, DrawX, DrawY, Z, bClip};
    INT LineX = 0;
    for (const TCHAR* P = Text; *P; P++)
    {
        const TCHAR C = *P;
        if (C == IgnoredA || C == IgnoredB)
            continue;
        if (C == ColourCode)
        {
            if (!IsWholeColourCode(P))
                break;
            // Colour is this call's own copy, so a code colours the text up to the next code or
            // the end and does not reach the caller. Plain text keeps the caller's alpha.
            ApplyColourCode(P, Colour);
            if (bCode)
                Colour.W = 1.f;
            // The code is four characters long: three are skipped here and the loop steps over the
            // last.
            P += 3;
            continue;
        }
        UFont* F = DrawingFont(Canvas, C, Font);
        INT Glyph = GlyphIndex(F, C);
        // Nothing is drawn for an embedded code; the pen only moves on by its room, which is not
        // scaled. GetCodeSize also serves ClippedStrLenEX, so drawn and measured text must go on
        // agreeing about it.
        if (bCode && IsCodeAt(P))
        {
            INT W = 0, H = 0;
            GetCodeSize(Canvas, Font, P[1], ReadCode(P + 1), W, H);
            LineX += Font->Kerning + W + CodeSpacing;
            P += CodeDigits;
            continue;
        }
        bool bUnderlineThis = false;
        if (bUnderline && C == HotKey)
        {
            // The marker takes no room: the character behind it is drawn
            // with an underscore over it.
            if (!P[1])
                break;
            // A doubled marker therefore draws the second one as an underlined character.
            P++;
            Glyph = F->RemapChar(*P);
            bUnderlineThis = true;
        }
        INT Page;
        const FFontCharacter* Character = GlyphOf(F, Glyph, Page);
        // A character without a glyph draws nothing and takes no room.
        if (!Character)
            continue;
        const INT W = Character->USize;
        DrawGlyph(Pass, F->Pages(Page).Texture, *Character, LineX, W, Colour);
        if (bUnderlineThis)
        {
            const INT UnderlineWidth = INT(Pass.SX * FLOAT(W));
            // This lookup overwrites Page, so the character itself has to be drawn before it.
            if (const FFontCharacter* Bar = GlyphOf(F, F->RemapChar('_'), Page))
                DrawGlyph(Pass, F->Pages(Page).Texture, *Bar, LineX, Min(UnderlineWidth, Bar->USize), Colour);
            LineX += INT(Pass.SX * FLOAT(F->Kerning + Canvas.SpaceX + UnderlineWidth));
        }
        else
            LineX += INT(Pass.SX * FLOAT(F->Kerning + Canvas.SpaceX + W));
    }
    // The distance from DrawX to the pen, with the spacing after the last character included.
    return LineX;
}

// Formats into a text of at most FormatChars characters.
FString Formatted(const TCHAR* Format, va_list Args)
{
    TCHAR Text[FormatChars];
    // Ended in advance, so that a null Format gives an empty text.
    Text[0] = 0;
    if (Format)
        appVsnprintf(Text, FormatChars, Format, Args);
    // A formatter that cuts a long text may leave it without a terminator; at most 4095 characters
    // survive.
    Text[FormatChars - 1] = 0;
    return FString(Text);
}

// Runs Draw with clip and origin on the box; the pen is left where it
// started the text.
template <class FDraw> void InBox(UCanvas& Canvas, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FDraw Draw)
{
    // Inside Draw, positions count from the box's corner and the clip is the box's size.
    const FLOAT SavedClipX = Canvas.ClipX, SavedClipY = Canvas.ClipY;
    const FLOAT SavedOrgX = Canvas.OrgX, SavedOrgY = Canvas.OrgY;
    Canvas.SetClip(X2 - X1, Y2 - Y1);
    Canvas.SetOrigin(X1, Y1);
    Draw();
    Canvas.SetClip(SavedClipX, SavedClipY);
    Canvas.SetOrigin(SavedOrgX, SavedOrgY);
}

// The pen for a text of XL x YL justified in the box.
void PlaceJustified(UCanvas& Canvas, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT XL,
                    FLOAT YL)
{
    // Any justification but 1 and 2 stays at the left edge. In a box 100 wide, a text of 60 starts
    // at 20 when centred and at 40 when set right. One of 120 starts at 0 when centred, but at -20
    // when set right, which cuts its beginning.
    Canvas.SetPos(0.f, 0.f);
    Canvas.CurY = (Y2 - Y1) * 0.5f - YL * 0.5f;
    if (Justification == 1)
        Canvas.CurX = XL <= X2 - X1 ? (X2 - X1) * 0.5f - XL * 0.5f : 0.f;
    else if (Justification == 2)
        Canvas.CurX = (X2 - X1) - XL;
}

// Measures Text in the canvas's font and sets the pen for it in the box.
void PlaceText(UCanvas& Canvas, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, const TCHAR* Text)
{
    // The pen set here is relative to the box, so the drawing has to follow in InBox with the same
    // corners.
    INT XL = 0, YL = 0;
    Canvas.ClippedStrLen(Canvas.Font, 1.f, 1.f, XL, YL, Text);
    PlaceJustified(Canvas, Justification, X1, Y1, X2, Y2, FLOAT(XL), FLOAT(YL));
}
} // namespace

INT UCanvas::GameDrawText(UFont* InFont, const TCHAR* Text, FLOAT ScaleX, FLOAT ScaleY, INT DrawX, INT DrawY,
                          FPlane Colour, UBOOL bClip, UBOOL bUnderline, FLOAT InZ)
{
    return RunTextCore(*this, InFont, Text, ScaleX, ScaleY, DrawX, DrawY, 0, Colour, bClip, bUnderline, InZ,
                       false);
}

// Text is taken as it stands, so a percent sign in it is not read as a format.
void UCanvas::ZK_DrawText(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, const TCHAR* Text)
{
    if (!Text)
        return;
    PlaceText(*this, Justification, X1, Y1, X2, Y2, Text);
    InBox(*this, X1, Y1, X2, Y2, [&] { DrawTextClipped(CurX, CurY, Text); });
}

void UCanvas::DrawText_ClipL(FLOAT StartX, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, const TCHAR* Format, ...)
{
    guard(UCanvas::DrawText_ClipL);
    va_list Args;
    va_start(Args, Format);
    const FString Text = Formatted(Format, Args);
    va_end(Args);
    PlaceText(*this, 0, X1, Y1, X2, Y2, *Text);
    // PlaceText served only for the vertical middle. StartX counts from X1 and may be negative:
    // with X1 50 and StartX -10 the text begins at 40 and shows from 50 on.
    CurX = StartX;
    InBox(*this, X1, Y1, X2, Y2, [&] { DrawTextClipped(CurX, CurY, *Text); });
    unguard;
}

void UCanvas::DrawTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT InZ,
                                      const TCHAR* Format, ...)
{
    guard(UCanvas::DrawTextJustifiedCheckZ);
    va_list Args;
    va_start(Args, Format);
    const FString Text = Formatted(Format, Args);
    va_end(Args);
    PlaceText(*this, Justification, X1, Y1, X2, Y2, *Text);
    // The text is recorded whole; its glyphs are drawn at the depth.
    const FLOAT SavedZ = Z;
    // DrawTextClipped takes no depth, so it is handed over in the canvas's Z and put back after.
    Z = InZ;
    InBox(*this, X1, Y1, X2, Y2, [&] { DrawTextClipped(FLOAT(INT(CurX)), FLOAT(INT(CurY)), *Text); });
    Z = SavedZ;
    unguard;
}

void UCanvas::DrawCodeTextJustified(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                    const TCHAR* Text)
{
    guard(UCanvas::DrawCodeTextJustified);
    if (!Text)
        return;
    FLOAT XL = 0.f, YL = 0.f;
    // Measured with the version that knows embedded codes, so that the justification counts the
    // room the core leaves for them.
    ClippedStrLenEX(Font, 1.f, 1.f, XL, YL, Text);
    PlaceJustified(*this, Justification, X1, Y1, X2, Y2, XL, YL);
    InBox(*this, X1, Y1, X2, Y2,
          [&]
          {
              FCanvasItem Item;
              Item.Kind = FCanvasItem::Text;
              Item.Font = Font;
              Item.String = Text;
              // OrgX and OrgY are the box's corner here, which makes the recorded position
              // absolute.
              Item.X = OrgX + CurX, Item.Y = OrgY + CurY, Item.XL = XL, Item.YL = YL;
              Item.Color = DrawColor;
              Item.Style = Style;
              Record(Item);
              // The item above holds the raw text with its codes; this call paints the glyphs,
              // with the pen cut to whole pixels.
              RunTextCore(*this, Font, Text, 1.f, 1.f, INT(CurX), INT(CurY), INT(SpaceX),
                          ColorPlane(DrawColor), true, false, 0.f, true);
          });
    unguard;
}

// Adds up unscaled widths and scales the sum once by the measuring font. Without a text or a font,
// XL and YL are left as they were.
void UCanvas::ClippedStrLenEX(UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, FLOAT& XL, FLOAT& YL,
                              const TCHAR* Text)
{
    guard(UCanvas::ClippedStrLenEX);
    UFont* Measure = InFont ? InFont : Font;
    if (!Text || !Measure)
        return;
    const FLOAT SX = ScaleX * Measure->Scale, SY = ScaleY * Measure->Scale;
    const INT Spacing = INT(SpaceX) + Measure->Kerning;
    INT Width = 0, Height = 0;
    ForEachMeasured(Text,
                    [&](const TCHAR*& P)
                    {
                        UFont* F = *P <= 255 && SingleByteFont ? SingleByteFont : Measure;
                        INT W = 0, H = 0;
                        if (IsCodeAt(P))
                        {
                            // The code 00350 reads as 350 and takes a width of 32; the step over
                            // its digits leaves P on the last one.
                            GetCodeSize(*this, Measure, P[1], ReadCode(P + 1), W, H);
                            P += CodeDigits;
                        }
                        else
                            GetGlyphSize(F, *P, W, H);
                        // Looks behind the whole code when one was just taken, so the last item
                        // gets no spacing.
                        if (P[1])
                            W += Spacing;
                        Width += W;
                        Height = Max(Height, H);
                    });
    XL = FLOAT(Width) * SX;
    YL = FLOAT(Height) * SY;
    unguard;
}

void UCanvas::GameClippedStrLen(UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, INT& XL, INT& YL,
                                const TCHAR* Text)
{
    // Cleared first, so a missing font or text measures as nothing.
    XL = YL = 0;
    if (!InFont || !Text)
        return;
    // Each character in the font that draws it; the letter spacing and the
    // font's kerning come between characters.
    FLOAT Width = 0.f;
    ForEachMeasured(Text,
                    [&](const TCHAR*& P)
                    {
                        UFont* F = DrawingFont(*this, *P, InFont);
                        INT W = 0, H = 0;
                        GetGlyphSize(F, *P, W, H);
                        const FLOAT Spacing = P[1] ? SpaceX + FLOAT(F->Kerning) : 0.f;
                        // The sum stays fractional and is rounded once at the end: three advances
                        // of 10.4 give 31, where rounding each would give 30.
                        Width += (FLOAT(W) + Spacing) * ScaleX * F->Scale;
                        YL = Max(YL, appRound(FLOAT(H) * ScaleY * F->Scale));
                    });
    XL = appRound(Width);
}
