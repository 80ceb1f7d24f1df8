// The canvas's wrap that breaks at any character: each line carries the
// last colour code of the lines before it.
#include "render/CanvasTextCodes.h"

using namespace CanvasText;

// Lines are appended to OutArray, which is not emptied first; null or empty text adds none. Break
// characters at the start of a line give one empty string each, and the one that ends a line is
// skipped: with '|' as EOL, "a||b" gives "a", "", "b", and "a|" gives just "a".
void UCanvas::WrapStringToArray_NotHandleWhiteSpace(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width,
                                                    UFont* InFont, TCHAR EOL)
{
    if (!Text || !OutArray || !*Text)
        return;
    UFont* Measure = InFont ? InFont : Font;
    // Four characters and a terminating zero that is not overwritten, so the array can be turned
    // into a string directly.
    TCHAR Colour[5] = {};
    bool bHasColour = false;
    const TCHAR* P = Text;
    while (*P)
    {
        for (; *P == EOL; P++)
            OutArray->AddItem(FString());
        if (!*P)
            break;
        FString Line = bHasColour ? FString(Colour) : FString();
        INT Count = 0, Last = 0, TestXL = 0, ColourLeft = 0;
        bool bBreakSeen = false;
        for (TCHAR C = P[0]; C && C != EOL; C = P[Count])
        {
            // A colour code is four characters long, this one and the next three. They stay in the
            // line but add no width.
            if (C == CanvasText::ColourCode)
                ColourLeft = 4;
            if (ColourLeft > 0)
            {
                Colour[4 - ColourLeft] = C;
                bHasColour = true;
                ColourLeft--;
            }
            else if (C != IgnoredA && C != IgnoredB)
            {
                UFont* F = C <= 255 && SingleByteFont ? SingleByteFont : Measure;
                INT W = 0, H = 0;
                GetGlyphSize(F, C, W, H);
                W = F ? INT(FLOAT(W) * F->Scale) : W;
                // The running width is cut to a whole number after each glyph. A line exactly as
                // wide as Width still fits.
                TestXL = INT(FLOAT(F ? F->Kerning : 0) + SpaceX + FLOAT(W) + FLOAT(TestXL));
                if (FLOAT(TestXL) > Width)
                    break;
            }
            Count++;
            if (!P[Count] || P[Count] == EOL)
                Last = Count, bBreakSeen = true;
            else if (!bBreakSeen)
                Last = Count;
        }
        if (Last == 0)
        {
            // Not even the first character fits: the rest goes whole, and
            // the next line starts one character further.
            OutArray->AddItem(Line + P);
            // Without this step P would stay on the same character and the loop would not end.
            P++;
        }
        else
        {
            OutArray->AddItem(Line + FString(Last, P));
            P += Last;
        }
        if (*P == EOL)
            P++;
    }
}

void UCanvas::XQ_AppWrapStringToArray(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width,
                                      UFont* InFont, TCHAR EOL)
{
    WrapStringToArray_NotHandleWhiteSpace(Text, OutArray, Width, InFont, EOL);
}
