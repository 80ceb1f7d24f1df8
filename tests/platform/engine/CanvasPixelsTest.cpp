// The canvas's pixels: tiles scaled, tinted and blended by style, triangles
// filled, coverage laid over, and the counts the tests of drawing use.
#include "CanvasPixels.h"
#include "EngineFixture.h"

namespace
{
// A texture of the given texels, row by row.
UTexture* TextureOf(INT U, INT V, std::initializer_list<FColor> Texels)
{
    UTexture* T = static_cast<UTexture*>(StaticConstructObject(UTexture::StaticClass()));
    // Init comes first because it gives mip 0 the bytes written below; the list should hold U * V
    // texels, as the loop does not check it against the size.
    T->Init(U, V);
    INT i = 0;
    for (const FColor& C : Texels)
    {
        BYTE* P = &T->Mips(0).DataArray(i++ * 4);
        // Texels lie in memory as B, G, R, A, four bytes each, so texel i starts at byte i * 4.
        P[0] = C.B, P[1] = C.G, P[2] = C.R, P[3] = C.A;
    }
    return T;
}

const FColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), White(255, 255, 255);
} // namespace

TEST(CanvasPixels, ATileScalesItsTexelsOverTheBoxAndTintsThem)
{
    FCanvasPixels Pixels;
    Pixels.Resize(8, 8);
    UTexture* Quads = TextureOf(2, 2, {Red, Green, Blue, White});
    // Two texels stretched over four pixels each way make every texel a 2 x 2 block, 16 pixels in
    // all; the white tint leaves the colours as they are.
    Pixels.DrawTile(FTexelSource(Quads), 2, 2, 4, 4, 0, 0, 2, 2, FColor(255, 255, 255), STY_Normal,
                    Pixels.Whole());
    EXPECT_EQ(Pixels.CountColour(2, 2, 2, 2, Red), 4);
    EXPECT_EQ(Pixels.CountColour(4, 2, 2, 2, Green), 4);
    EXPECT_EQ(Pixels.CountColour(2, 4, 2, 2, Blue), 4);
    EXPECT_EQ(Pixels.CountColour(4, 4, 2, 2, White), 4);
    EXPECT_EQ(Pixels.CountLit(0, 0, 8, 8), 16) << "nothing outside the box";

    // Part of the texture, tinted: the white texel in half-grey.
    Pixels.Clear(FColor(0, 0, 0));
    // The texel box starts at (1, 1) and is one texel in size, so only White is read, and 255
    // tinted by 128 gives 128 on all nine pixels.
    Pixels.DrawTile(FTexelSource(Quads), 0, 0, 3, 3, 1, 1, 1, 1, FColor(128, 128, 128), STY_Normal,
                    Pixels.Whole());
    EXPECT_EQ(Pixels.CountColour(0, 0, 3, 3, FColor(128, 128, 128)), 9);
}

TEST(CanvasPixels, StylesBlendAddOrSkip)
{
    // Worked over the background (0, 0, 200): alpha 128 keeps about half of the blue, 128 + 100 =
    // 228; translucent adds, and 200 + 100 stops at 255; STY_None leaves the background untouched.
    struct FCase
    {
        BYTE Style;
        FColor Source;
        FColor Expected;
    } Cases[] = {
        {STY_Alpha, FColor(255, 255, 255, 128), FColor(128, 128, 228)}, // half over (0, 0, 200)
        {STY_Normal, FColor(255, 0, 0, 255), FColor(255, 0, 0)},
        {STY_Translucent, FColor(100, 100, 100, 255), FColor(100, 100, 255)},
        {STY_None, FColor(255, 255, 255, 255), FColor(0, 0, 200)},
    };
    UTexture* White1 = TextureOf(1, 1, {White});
    for (const FCase& C : Cases)
    {
        // A new canvas for each case keeps one style's result from becoming the next one's
        // background.
        FCanvasPixels Pixels;
        Pixels.Resize(2, 2);
        Pixels.Clear(FColor(0, 0, 200));
        Pixels.DrawTile(FTexelSource(White1), 0, 0, 2, 2, 0, 0, 1, 1, C.Source, C.Style, Pixels.Whole());
        EXPECT_EQ(Pixels.Get(1, 1), C.Expected) << int(C.Style);
    }
    // A material without texels draws a dim flat shade of its colour.
    FCanvasPixels Pixels;
    Pixels.Resize(2, 2);
    Pixels.DrawTile(FTexelSource(nullptr), 0, 0, 2, 2, 0, 0, 1, 1, White, STY_Normal, Pixels.Whole());
    // The two thresholds bracket the shade: every pixel is lit at 1, yet none reaches 128.
    EXPECT_EQ(Pixels.CountLit(0, 0, 2, 2, 1), 4);
    EXPECT_EQ(Pixels.CountLit(0, 0, 2, 2, 128), 0);
}

TEST(CanvasPixels, TexelsBlendByTheirAlphaAndClipCutsTheTile)
{
    FCanvasPixels Pixels;
    Pixels.Resize(10, 4);
    UTexture* Half = TextureOf(1, 1, {FColor(255, 255, 255, 128)});
    // The tile spans ten columns but the clip ends after column 4, leaving 5 x 4 = 20 pixels. The
    // opacity comes from the texel alone, as the tint is opaque; white at 128 over black gives
    // 128, with 1 allowed for rounding.
    Pixels.DrawTile(FTexelSource(Half), 0, 0, 10, 4, 0, 0, 1, 1, White, STY_Alpha, FPixelRect{0, 0, 5, 4});
    EXPECT_EQ(Pixels.CountColour(0, 0, 5, 4, FColor(128, 128, 128), 1), 20);
    EXPECT_EQ(Pixels.CountLit(5, 0, 5, 4, 1), 0) << "nothing right of the clip";
}

TEST(CanvasPixels, ATriangleFillsItsHalfOfTheSquare)
{
    FCanvasPixels Pixels;
    Pixels.Resize(20, 20);
    UTexture* Solid = TextureOf(1, 1, {White});
    // The corners enclose the half where x is greater than y: 200 of the 400 pixels. The margin of
    // 20 is the length of the diagonal, whose pixels may fall on either side.
    const FPixelVertex Corners[3] = {{0, 0, 0, 0}, {20, 0, 1, 0}, {20, 20, 1, 1}};
    Pixels.DrawTriangle(FTexelSource(Solid), Corners, Green, STY_Normal, Pixels.Whole());
    const INT Lit = Pixels.CountColour(0, 0, 20, 20, Green);
    EXPECT_NEAR(Lit, 200, 20);
    EXPECT_EQ(Pixels.Get(18, 1), Green) << "above the diagonal";
    EXPECT_EQ(Pixels.Get(1, 18), FColor(0, 0, 0)) << "below it";
}

TEST(CanvasPixels, CoverageIsLaidOverInItsColour)
{
    FCanvasPixels Pixels;
    Pixels.Resize(4, 4);
    // The mask is read row by row, so its two full bytes land on (1, 1) and (2, 2) when it is
    // placed at (1, 1); a zero byte leaves its pixel alone.
    const BYTE Mask[4] = {255, 0, 0, 255};
    Pixels.DrawCoverage(Mask, 2, 2, 1, 1, Red, Pixels.Whole());
    EXPECT_EQ(Pixels.Get(1, 1), Red);
    EXPECT_EQ(Pixels.Get(2, 1), FColor(0, 0, 0));
    EXPECT_EQ(Pixels.Get(2, 2), Red);
    EXPECT_EQ(Pixels.CountLit(0, 0, 4, 4), 2);
}
