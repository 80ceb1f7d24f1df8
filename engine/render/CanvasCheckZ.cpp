// The canvas's plate drawing at a depth, and the measure of code text.
#include "Canvas.h"
#include "Font.h"
#include "Material.h"

#include <cstdarg>

namespace
{
// A colour code is followed by three characters, an embedded code by CodeDigits of them.
const TCHAR ColourCode = 27;
const TCHAR EmbeddedCode = 28;
const INT CodeDigits = 5;

// Runs Draw with the canvas's depth at InZ, putting it back after.
template <class FDraw> void AtDepth(UCanvas& Canvas, FLOAT InZ, FDraw Draw)
{
    const FLOAT Saved = Canvas.Z;
    Canvas.Z = InZ;
    Draw();
    Canvas.Z = Saved;
}

// Stops at the first terminator, so it does not read past the end of a short text. It does not
// test that the characters are digits.
bool IsCodeAt(const TCHAR* P)
{
    if (*P != EmbeddedCode)
        return false;
    for (INT i = 1; i <= CodeDigits; i++)
        if (!P[i])
            return false;
    return true;
}
} // namespace

// Stretches the whole material over the box. A null material gives a texture extent of 0 by 0, and
// the tile is still passed on.
void UCanvas::DrawTileStretchedCheckZ(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT InZ)
{
    const FLOAT U = Material ? FLOAT(Material->MaterialUSize()) : 0.f;
    const FLOAT V = Material ? FLOAT(Material->MaterialVSize()) : 0.f;
    DrawTile(Material, X, Y, XL, YL, 0.f, 0.f, U, V, InZ, ColorPlane(DrawColor), FPlane());
}

void UCanvas::DrawTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT InZ,
                                      const TCHAR* Format, ...)
{
    TCHAR Text[4096];
    va_list Args;
    va_start(Args, Format);
    appVsnprintf(Text, ARRAY_COUNT(Text), Format, Args);
    va_end(Args);
    AtDepth(*this, InZ, [&] { DrawTextJustified(Text, Justification, X1, Y1, X2, Y2); });
}

// XL and YL keep the caller's values when there is no text or no font.
void UCanvas::ClippedStrLenEX(UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, FLOAT& XL, FLOAT& YL,
                              const TCHAR* Text)
{
    UFont* Measure = InFont ? InFont : Font;
    if (!Text || !Measure)
        return;
    INT Width = 0, Height = 0;
    for (const TCHAR* P = Text; *P; P++)
    {
        if (*P == ColourCode)
        {
            // A colour code cut short by the end of the text stops on its last character, so the
            // loop's own step lands on the terminator.
            for (INT i = 0; i < 3 && P[1]; i++)
                P++;
            continue;
        }
        INT W = 0, H = 0;
        // A code takes the room of its six characters in the font.
        const INT Characters = IsCodeAt(P) ? CodeDigits + 1 : 1;
        for (INT i = 0; i < Characters; i++)
        {
            INT CW, CH;
            Measure->GetCharSize(P[i], CW, CH);
            W += CW;
            H = Max(H, CH);
        }
        P += Characters - 1;
        // Kerning comes only between characters: widths 8 and 6 with a kerning of 1 measure 8 + 1
        // + 6 = 15.
        if (P[1])
            W += Measure->Kerning;
        Width += W;
        Height = Max(Height, H);
    }
    XL = FLOAT(Width) * ScaleX * Measure->Scale;
    YL = FLOAT(Height) * ScaleY * Measure->Scale;
}
