// TrueType text in the drawing utility: a text measured into pieces (runs of
// one character class behind an optional colour code, hot-key marker or
// embedded code), and the pieces drawn with the current fonts.
#include "RenderDevice.h"
#include "widen/TTFontInterface.h"

namespace
{
// Measures a text into a list of pieces and later draws it from that list. Measure walks the
// characters once and records for each piece its kind, run length and size; DrawPass walks the
// same text again and trusts those records to know how far to step. The text must therefore be
// unchanged between the two, and both must step by the same amounts: four characters for a colour
// code, one for a hot-key marker, six for an embedded code. Runs are measured and drawn in the
// interface's current fonts, so these must not change in between either.
enum : TCHAR
{
    HotKey = 4,
    ColourCode = 27,
    EmbeddedCode = 28,
};

bool IsWide(TCHAR C)
{
    return C > 255;
}

bool Usable()
{
    return GTTFontInterface && GTTFontInterface->CheckFont();
}

namespace CanvasUtilTrueTypeLocal
{
FTTFont_FontData* FontOf(TCHAR First)
{
    return IsWide(First) ? GTTFontInterface->WideFontData : GTTFontInterface->ByteFontData;
}
} // namespace CanvasUtilTrueTypeLocal

// Stops at the first zero, so it does not read past the end of a text that is cut short.
bool AllSet(const TCHAR* P, INT Count)
{
    for (INT i = 0; i < Count; i++)
        if (!P[i])
            return false;
    return true;
}

void Measure(FCanvasUtil& Util, FTTFont_StringInfo& Info, const TCHAR* Text, INT bUnderline, bool bCode)
{
    // Pieces are appended to Info and never cleared here, so it has to come in fresh. Without text
    // or a usable font it gets no pieces, and drawing it then advances by nothing.
    Info.Text = Text;
    Info.bUnderline = bUnderline;
    if (!Text || !Usable())
        return;
    DOUBLE W = 0.0;
    INT H = 0;
    const TCHAR* P = Text;
    while (*P)
    {
        FTTFont_StringSize Size;
        if (*P == ColourCode)
        {
            // A code with a zero character ends the measure where it stands.
            if (!AllSet(P + 1, 3))
                break;
            Size.Kind = FTTFont_StringSize::KIND_Colour;
            P += 4;
        }
        else if (bUnderline && *P == HotKey)
        {
            Size.Kind = FTTFont_StringSize::KIND_HotKey;
            P++;
        }
        else if (bCode && *P == EmbeddedCode)
        {
            // A code cut short ends the measure; as no piece is recorded for it, the drawing stops
            // at the same place.
            if (!AllSet(P + 1, 5))
                break;
            Size.Kind = FTTFont_StringSize::KIND_Code;
            Util.TTFont_GetCodeStringSize(Size.Width, Size.Height, P);
            W += Size.Width;
            H = Max(H, Size.Height);
            Info.Sizes.AddItem(Size);
            P += 6;
            continue;
        }
        const TCHAR* Run = P;
        const bool bWide = IsWide(*P);
        // A marker ends the run only when its handling is on; otherwise it is measured as a plain
        // character. For "ab", a colour code and "cd" this gives two pieces: a run of 2, then a
        // colour piece with a run of 2.
        while (*P && *P != ColourCode && !(bUnderline && *P == HotKey) && !(bCode && *P == EmbeddedCode) &&
               IsWide(*P) == bWide)
            P++;
        if (P > Run)
        {
            // A marker with no run behind it skips this but is still recorded, so that DrawPass
            // steps over it and a colour still takes effect.
            Size.Count = INT(P - Run);
            CanvasUtilTrueTypeLocal::FontOf(*Run)->MeasureText(Run, Size.Count, &Size.Width, &Size.Height);
            W += Size.Width;
            H = Max(H, Size.Height);
        }
        Info.Sizes.AddItem(Size);
    }
    Info.Width = INT(W);
    Info.Height = H;
}

struct FClipBox
{
    bool bClip;
    INT Left, Top, Right, Bottom;
    // A box partly inside is drawn whole.
    bool Shows(INT X, INT Y, INT W, INT H) const
    {
        // The left and top tests are strict, the right and bottom ones inclusive: with Left at 10,
        // a box from 0 that is 10 wide is left out, while one starting exactly at Right is drawn.
        return !bClip || (X + W > Left && X <= Right && Y + H > Top && Y <= Bottom);
    }
};

// One pass over the pieces at (X, Y); the main pass takes the colour codes.
INT DrawPass(const FTTFont_StringInfo& Info, INT X, INT Y, FColor Colour, bool bMain, const FClipBox& Clip)
{
    INT Advance = 0;
    const TCHAR* P = Info.Text;
    for (const FTTFont_StringSize& Size : Info.Sizes)
    {
        bool bUnderlined = false;
        if (Size.Kind == FTTFont_StringSize::KIND_Colour)
        {
            // The shadow pass steps over the code but keeps its one colour. In the main pass the
            // new colour holds for the following pieces and keeps the alpha passed in.
            if (bMain)
                Colour = FColor(BYTE(P[1]), BYTE(P[2]), BYTE(P[3]), Colour.A);
            P += 4;
        }
        else if (Size.Kind == FTTFont_StringSize::KIND_HotKey)
        {
            bUnderlined = Info.bUnderline != 0;
            P++;
        }
        else if (Size.Kind == FTTFont_StringSize::KIND_Code)
        {
            Advance += Size.Width;
            P += 6;
            continue;
        }
        const INT Start = Advance;
        if (Size.Count)
        {
            if (Clip.Shows(X + Advance, Y, Size.Width, Size.Height))
                CanvasUtilTrueTypeLocal::FontOf(*P)->RenderText(X + Advance, Y, P, Size.Count, Colour);
            Advance += Size.Width;
            P += Size.Count;
        }
        if (bUnderlined)
        {
            // One underscore in the single-byte font, placed where the run behind the marker
            // starts. It adds nothing to Advance, so the text's width is the same with or without
            // it.
            static const TCHAR Bar[] = {'_', 0};
            FTTFont_FontData* Byte = GTTFontInterface->ByteFontData;
            INT BW = 0, BH = 0;
            Byte->MeasureText(Bar, 1, &BW, &BH);
            if (Clip.Shows(X + Start, Y, BW, BH))
                Byte->RenderText(X + Start, Y, Bar, 1, Colour);
        }
    }
    return Advance;
}

INT DrawMeasured(FCanvasUtil& Util, FTTFont_StringInfo& Info, INT X, INT Y, FColor Colour, INT bClip,
                 INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom, FLOAT Z, BYTE bShadow,
                 FColor ShadowColour)
{
    // What was queued before lies under the text.
    Util.Flush();
    // End is called only after Begin has succeeded; leaving here returns a width of 0.
    if (!Usable() || !Info.Text ||
        !GTTFontInterface->Begin(Z, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom))
        return 0;
    const FClipBox Clip{bClip != 0, ClipLeft, ClipTop, ClipRight, ClipBottom};
    // The shadow goes first so that the text covers it. Its offset of one pixel is not part of the
    // returned width.
    if (bShadow)
        DrawPass(Info, X + 1, Y + 1, ShadowColour, false, Clip);
    const INT Width = DrawPass(Info, X, Y, Colour, true, Clip);
    GTTFontInterface->End();
    return Width;
}
} // namespace

void FCanvasUtil::TTFont_ClippedStrLen(FTTFont_StringInfo& Info, const TCHAR* Text, INT bUnderline)
{
    guard(FCanvasUtil::TTFont_ClippedStrLen);
    Measure(*this, Info, Text, bUnderline, false);
    unguard;
}

void FCanvasUtil::TTFont_ClippedStrLenEX(FTTFont_StringInfo& Info, const TCHAR* Text, INT bUnderline)
{
    guard(FCanvasUtil::TTFont_ClippedStrLenEX);
    Measure(*this, Info, Text, bUnderline, true);
    unguard;
}

void FCanvasUtil::TTFont_GetCodeStringSize(INT&, INT&, const TCHAR*) {}

INT FCanvasUtil::TTFont_DrawString(FTTFont_StringInfo& Info, INT X, INT Y, FColor Colour, INT bClip,
                                   INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom, FLOAT Z,
                                   BYTE bShadow, FColor ShadowColour)
{
    guard(FCanvasUtil::TTFont_DrawString);
    return DrawMeasured(*this, Info, X, Y, Colour, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom, Z,
                        bShadow, ShadowColour);
    unguard;
}

INT FCanvasUtil::TTFont_DrawCodeString(FTTFont_StringInfo& Info, INT X, INT Y, FColor Colour, INT bClip,
                                       INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom, FLOAT Z,
                                       BYTE bShadow, FColor ShadowColour)
{
    guard(FCanvasUtil::TTFont_DrawCodeString);
    return DrawMeasured(*this, Info, X, Y, Colour, bClip, ClipLeft, ClipTop, ClipRight, ClipBottom, Z,
                        bShadow, ShadowColour);
    unguard;
}
