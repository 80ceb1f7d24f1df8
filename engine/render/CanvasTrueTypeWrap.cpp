// TrueType text wrapped into a width: drawn line by line under the pen, or
// split into lines. A line breaks at a space (when spaces are handled), an
// end of line or a change between wide and single-byte characters; a run
// too long for a line of its own is cut where the font says it fits.
#include "Canvas.h"
#include "RenderDevice.h"

namespace
{
namespace CanvasTrueTypeWrapLocal
{
const TCHAR ColourCode = 27;
} // namespace CanvasTrueTypeWrapLocal
namespace CanvasTrueTypeWrapLocal
{
const FLOAT ByteStep = 0.003921569f;
} // namespace CanvasTrueTypeWrapLocal

struct FWrapLine
{
    FString Prefix; // the colour code the line starts in
    const TCHAR* Start = nullptr;
    INT Len = 0;     // characters of the line
    INT End = 0;     // its width in pixels
    INT Height = 0;  // its tallest run
    INT Skipped = 0; // characters of a cut colour code behind it
};

FTTFont_FontData* FontOf(TCHAR C)
{
    return C > 255 ? GTTFontInterface->WideFontData : GTTFontInterface->ByteFontData;
}

// Scans one line from Start; Colour holds the last colour code seen.
FWrapLine ScanLine(const TCHAR* Start, TCHAR (&Colour)[5], TCHAR EOL, bool bSpaces, INT StartX,
                   FLOAT WrapWidth)
{
    FWrapLine Line;
    Line.Prefix = Colour;
    Line.Start = Start;
    INT Count = 0, X = StartX, Tallest = 0;
    bool bBreakSeen = false;
    for (;;)
    {
        const TCHAR* P = Start + Count;
        if (!*P || *P == EOL)
            break;
        bool bAtEnd = false;
        if (*P == CanvasTrueTypeWrapLocal::ColourCode)
        {
            if (!P[1] || !P[2] || !P[3])
            {
                // A cut code ends the line; its characters are passed over.
                Line.Len = Count, Line.End = X, Line.Height = Tallest;
                Line.Skipped = 1 + (P[1] != 0) + (P[1] && P[2]);
                return Line;
            }
            for (INT i = 0; i < 4; i++)
                Colour[i] = P[i];
            Count += 4;
        }
        else
        {
            const TCHAR* R = P;
            if (bSpaces)
                while (*R == ' ')
                    R++;
            const bool bWide = *R > 255;
            while (*R && *R != EOL && !(bSpaces && *R == ' ') && *R != CanvasTrueTypeWrapLocal::ColourCode &&
                   (*R > 255) == bWide)
                R++;
            bAtEnd = !*R || *R == EOL || (bSpaces && *R == ' ');
            const INT RunLen = INT(R - P);
            if (RunLen > 0)
            {
                FTTFont_FontData* Font = FontOf(R > P ? R[-1] : *P);
                INT W = 0, H = 0;
                Font->MeasureText(P, RunLen, &W, &H);
                if (FLOAT(X + W) > WrapWidth)
                {
                    if (bBreakSeen)
                        return Line;
                    const INT Fit = Font->FitText(P, RunLen, INT(WrapWidth) - X);
                    const INT Taken = Fit ? Fit : 1;
                    INT TW = 0, TH = 0;
                    Font->MeasureText(P, Taken, &TW, &TH);
                    Line.Len = Count + Taken;
                    Line.End += TW;
                    Line.Height = Max(Line.Height, TH);
                    return Line;
                }
                X += W;
                Count += RunLen;
                Tallest = Max(Tallest, H);
            }
        }
        if (bAtEnd || !bBreakSeen)
        {
            Line.Len = Count, Line.End = X, Line.Height = Tallest;
            bBreakSeen = bBreakSeen || bAtEnd;
        }
    }
    return Line;
}

// Each line of the text, in order; Next gives where the next one starts.
template <class FOnLine>
void WrapLines(const TCHAR* Text, TCHAR EOL, bool bSpaces, INT StartX, FLOAT WrapWidth, FOnLine OnLine)
{
    TCHAR Colour[5] = {};
    const TCHAR* P = Text;
    INT X = StartX;
    while (*P)
    {
        const FWrapLine Line = ScanLine(P, Colour, EOL, bSpaces, X, WrapWidth);
        OnLine(Line);
        const TCHAR* Next = P + Line.Len + Line.Skipped;
        if (bSpaces)
            while (*Next == ' ')
                Next++;
        if (*Next == EOL && *Next)
            Next++;
        // Every line takes at least one character, so the wrap ends.
        P = Next > P ? Next : P + 1;
        X = 0;
    }
    GTTFontInterface->SetFontData(GTTFontInterface->WideFontData);
}
} // namespace

void UCanvas::TTFont_WrappedPrint(BYTE InStyle, INT& XL, INT& YL, INT bCenterLines, const TCHAR* Text)
{
    guard(UCanvas::TTFont_WrappedPrint);
    if (!Text || ClipX < 0.f || ClipY < 0.f || !GTTFontInterface || !GTTFontInterface->CheckFont())
        return;
    const FColor& C = DrawColor;
    const FPlane Colour(C.R * CanvasTrueTypeWrapLocal::ByteStep, C.G * CanvasTrueTypeWrapLocal::ByteStep,
                        C.B * CanvasTrueTypeWrapLocal::ByteStep, C.A * CanvasTrueTypeWrapLocal::ByteStep);
    WrapLines(Text, '\n', true, INT(CurX), FLOAT(INT(ClipX)),
              [&](const FWrapLine& Line)
              {
                  const FLOAT ScreenY = OrgY + CurY;
                  const INT ViewHeight = SizeY;
                  if (InStyle != 0 && ScreenY < FLOAT(ViewHeight) && ScreenY + FLOAT(Line.Height) > 0.f)
                  {
                      const FLOAT LineX = bCenterLines ? CurX + (ClipX - FLOAT(Line.End)) * 0.5f : CurX;
                      const FString Shown = Line.Prefix + FString(Line.Len, Line.Start);
                      TTFont_DrawString(INT(FLOAT(INT(LineX)) + OrgX), INT(ScreenY), *Shown, Colour, 0,
                                        INT(OrgX), INT(OrgY), INT(OrgX + ClipX), INT(OrgY + ClipY), 0, 0.f);
                  }
                  CurX = 0.f;
                  CurY += FLOAT(Line.Height);
                  XL = Max(XL, Line.End);
                  YL += Line.Height;
              });
    unguard;
}

void UCanvas::TTFont_WrapStringToArray(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width, TCHAR EOL,
                                       INT bHandleWhiteSpace)
{
    guard(UCanvas::TTFont_WrapStringToArray);
    if (!Text || !OutArray || !GTTFontInterface || !GTTFontInterface->CheckFont())
        return;
    WrapLines(Text, EOL, bHandleWhiteSpace != 0, 0, Width,
              [&](const FWrapLine& Line)
              { OutArray->AddItem(Line.Len ? Line.Prefix + FString(Line.Len, Line.Start) : FString()); });
    unguard;
}
