/*
 * Builds the textures, the boxes font and the small canvas that the canvas tests draw on, and
 * reads the result back from the pixels. SetUp makes the viewport first, as the canvas is tied to
 * it, and then hands the canvas its font. Text drawn by a test waits in a queue until Lit flushes
 * it and counts; LitColumns asks Lit column by column, so it needs no flush of its own.
 */
#include "CanvasFixture.h"

namespace RenderTest
{
UTexture* SolidTexture(INT U, INT V, FColor Colour)
{
    UTexture* T = static_cast<UTexture*>(StaticConstructObject(UTexture::StaticClass()));
    T->Init(U, V);
    T->Clear(Colour);
    return T;
}

UTexture* TextureOf(INT U, INT V, std::initializer_list<FColor> Texels)
{
    UTexture* T = SolidTexture(U, V);
    INT i = 0;
    for (const FColor& C : Texels)
    {
        // A texel is four bytes in the order blue, green, red, alpha. The list may hold fewer than
        // U x V texels, the rest staying white, but not more.
        BYTE* P = &T->Mips(0).DataArray(i++ * 4);
        P[0] = C.B, P[1] = C.G, P[2] = C.R, P[3] = C.A;
    }
    return T;
}

UFont* BoxFont(INT NarrowW, INT WideW, INT Height)
{
    UFont* Font = static_cast<UFont*>(StaticConstructObject(UFont::StaticClass()));
    Font->CharWidth = NarrowW;
    Font->WideWidth = WideW;
    Font->Height = Height;
    Font->CharactersPerPage = 65536;
    // Left: a box lit but for its bottom row; right: lit only there.
    UTexture* Texture = SolidTexture(2 * WideW, Height, FColor(255, 255, 255, 0));
    // Only the alpha byte, the fourth of each texel, is changed: the texture is white throughout
    // and the alpha makes the glyph.
    for (INT U = 0; U < WideW; U++)
        for (INT V = 0; V < Height - 1; V++)
            Texture->Mips(0).DataArray((V * Texture->USize + U) * 4 + 3) = 255;
    for (INT U = WideW; U < 2 * WideW; U++)
        Texture->Mips(0).DataArray(((Height - 1) * Texture->USize + U) * 4 + 3) = 255;
    FFontPage Page;
    Page.Texture = Texture;
    Page.Characters.Add(65536);
    // Every character has the place of its code.
    Font->IsRemapped = 1;
    // The counter is an INT because a 16-bit character would wrap to 0 after 65535 and never end
    // the loop.
    for (INT C = 0; C < 65536; C++)
    {
        // The underscore is cut from the right half, at WideW; other characters share the left
        // box, codes above 255 at its full width.
        Page.Characters(C) = FFontCharacter{C == '_' ? WideW : 0, 0, C > 255 ? WideW : NarrowW, Height};
        Font->CharRemap.Set(TCHAR(C), TCHAR(C));
    }
    Font->Pages.AddItem(Page);
    return Font;
}
} // namespace RenderTest

void CanvasFixture::SetUp()
{
    Viewport = static_cast<UViewport*>(StaticConstructObject(UViewport::StaticClass()));
    Viewport->Resize(200, 100);
    Canvas = static_cast<UCanvas*>(StaticConstructObject(UCanvas::StaticClass()));
    Canvas->Init(Viewport);
    Canvas->Update();
    Font = RenderTest::BoxFont();
    Canvas->Font = Font;
}

void CanvasFixture::TearDown()
{
    Canvas->ConditionalDestroy();
}

INT CanvasFixture::Lit(INT X, INT Y, INT W, INT H, INT MinLevel)
{
    Canvas->pCanvasUtil->Flush();
    return Canvas->Pixels.CountLit(X, Y, W, H, MinLevel);
}

std::pair<INT, INT> CanvasFixture::LitColumns(INT Y, INT H)
{
    INT First = -1, Last = -1;
    for (INT X = 0; X < Canvas->Pixels.GetWidth(); X++)
        if (Lit(X, Y, 1, H) > 0)
        {
            // The first lit column stays and the last moves on, so a gap between glyphs doesn't
            // show in the result.
            First = First < 0 ? X : First;
            Last = X + 1;
        }
    return {First, Last};
}
