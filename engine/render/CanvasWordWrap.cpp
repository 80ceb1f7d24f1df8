// The canvas's wrap at spaces: each character measured in the font that
// draws it, colour codes and the ignored characters taking no room.
#include "render/CanvasTextCodes.h"

using namespace CanvasText;

namespace
{
// The room of the character at P, and how many characters it spans.
INT CharRoom(UCanvas& Canvas, UFont* Measure, const TCHAR* P, INT& Span)
{
    Span = 1;
    if (IsWholeColourCode(P))
    {
        Span = 4;
        return 0;
    }
    if (*P == IgnoredA || *P == IgnoredB)
        return 0;
    UFont* F = *P <= 255 && Canvas.SingleByteFont ? Canvas.SingleByteFont : Measure;
    INT W = 0, H = 0;
    GetGlyphSize(F, *P, W, H);
    return INT(FLOAT(F ? F->Kerning : 0) + Canvas.SpaceX + (F ? FLOAT(W) * F->Scale : FLOAT(W)));
}
} // namespace

void UCanvas::WrapStringToArray(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width, UFont* InFont,
                                TCHAR EOL)
{
    if (!Text || !OutArray)
        return;
    UFont* Measure = InFont ? InFont : Font;
    const TCHAR* P = Text;
    while (*P)
    {
        INT Room = 0, Count = 0, LastBreak = 0;
        while (P[Count] && P[Count] != EOL)
        {
            if (P[Count] == ' ')
                LastBreak = Count;
            INT Span = 1;
            Room += CharRoom(*this, Measure, P + Count, Span);
            if (FLOAT(Room) > Width && LastBreak > 0)
                break;
            Count += Span;
        }
        const bool bWhole = !P[Count] || P[Count] == EOL;
        const INT Take = bWhole || LastBreak == 0 ? Count : LastBreak;
        OutArray->AddItem(FString(Take, P));
        P += Take;
        if (*P == EOL)
            P++;
        else
            while (*P == ' ')
                P++;
    }
}
