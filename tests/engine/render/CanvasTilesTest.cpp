// Stretched, scaled, rotated and free-form tiles: the nine-slice's pieces on
// the pixels and in the record, turned textures and turned geometry.
#include "CanvasFixture.h"

#include <cmath>

namespace CanvasTilesTestLocal
{
// A 64 x 32 texture: red, green, blue and white quadrants.
UTexture* Quadrants()
{
    UTexture* T = RenderTest::SolidTexture(64, 32);
    for (INT V = 0; V < 32; V++)
        for (INT U = 0; U < 64; U++)
        {
            const FColor C = V < 16 ? (U < 32 ? FColor(255, 0, 0) : FColor(0, 255, 0))
                                    : (U < 32 ? FColor(0, 0, 255) : FColor(255, 255, 255));
            // Four bytes a texel, in rows of 64: the first white texel, U = 32 and V = 16, starts
            // at (16 * 64 + 32) * 4 = 4224.
            BYTE* P = &T->Mips(0).DataArray((V * 64 + U) * 4);
            // The bytes lie blue, green, red, alpha.
            P[0] = C.B, P[1] = C.G, P[2] = C.R, P[3] = 255;
        }
    return T;
}

const FColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), White(255, 255, 255);

class CanvasTiles : public CanvasFixture
{
protected:
    INT Colour(INT X, INT Y, INT W, INT H, FColor C)
    {
        // Tiles wait in the utility's queue, so they must be flushed before pixels are counted.
        // This empties Pending, so a test of the queue has to come first.
        Canvas->pCanvasUtil->Flush();
        return Canvas->Pixels.CountColour(X, Y, W, H, C);
    }
    // The recorded tile drawn at (X, Y), if any.
    const FCanvasItem* TileAt(FLOAT X, FLOAT Y) const
    {
        // The first match wins and positions are compared exactly. The pointer leads into the
        // record, so use it before drawing again or starting a new frame.
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Tile && Item.X == X && Item.Y == Y)
                return &Item;
        return nullptr;
    }
};

TEST_F(CanvasTiles, ANineSliceKeepsTheCornersAndStretchesTheMiddle)
{
    // The same pieces from the whole texture, at depth 0 or at a depth.
    for (const bool bAtDepth : {false, true})
    {
        // Empties the record; otherwise the second pass would count the first pass's nine tiles
        // too.
        NewFrame();
        if (bAtDepth)
            Canvas->DrawTileStretchedCheckZ(Quadrants(), 0, 0, 200, 100, 0.5f);
        else
            Canvas->DrawTileStretchedULVL(Quadrants(), 0, 0, 200, 100, 0, 0);
        ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Tile), 9) << bAtDepth;
        // Corners of 32 x 16 in the texture's colours, one to one.
        EXPECT_EQ(Colour(0, 0, 32, 16, Red), 32 * 16);
        // The right corners start at 200 - 32 = 168, the lower ones at 100 - 16 = 84.
        EXPECT_EQ(Colour(168, 0, 32, 16, Green), 32 * 16);
        EXPECT_EQ(Colour(0, 84, 32, 16, Blue), 32 * 16);
        EXPECT_EQ(Colour(168, 84, 32, 16, White), 32 * 16);
        // The top span is 136 wide, the sides 68 high: one-texel strips.
        const FCanvasItem* Span = TileAt(32, 0);
        ASSERT_NE(Span, nullptr);
        EXPECT_EQ(Span->XL, 136.f);
        EXPECT_EQ(Span->UL, 1.f);
        const FCanvasItem* Side = TileAt(0, 16);
        ASSERT_NE(Side, nullptr);
        EXPECT_EQ(Side->YL, 68.f);
        // The strip is cut at U = 32, the first green column, hence green and not red.
        EXPECT_EQ(Colour(32, 0, 136, 16, Green), 136 * 16) << "the span stretches the texel at the middle";
        EXPECT_EQ(Colour(0, 16, 32, 68, Blue), 32 * 68);
    }
    // No drawing style, or no material: nothing.
    NewFrame();
    Canvas->DrawTileStretchedCheckZ(nullptr, 0, 0, 200, 100, 0.5f);
    Canvas->Style = STY_None;
    Canvas->DrawTileStretchedCheckZ(Quadrants(), 0, 0, 200, 100, 0.5f);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
}

TEST_F(CanvasTiles, ABoxSmallerThanTheTextureHasOnlyCorners)
{
    // Cut from the texture's corners, or scaled from its quadrants.
    Canvas->DrawTileStretchedULVL(Quadrants(), 10, 10, 40, 20, 0, 0);
    // The box is smaller than 64 x 32 both ways, so no middle is left: four pieces of 20 x 10
    // meet.
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Tile), 4);
    const FCanvasItem* TopRight = TileAt(30, 10);
    ASSERT_NE(TopRight, nullptr);
    EXPECT_EQ(TopRight->XL, 20.f);
    EXPECT_EQ(TopRight->YL, 10.f);
    // Measured back from the texture's right edge: 64 - 20 = 44.
    EXPECT_EQ(TopRight->U, 44.f);
    EXPECT_EQ(TopRight->UL, 20.f);
    EXPECT_EQ(Colour(30, 10, 20, 10, Green), 200);

    NewFrame();
    Canvas->DrawTileStretchedOrScaled(Quadrants(), 10, 10, 40, 20, 0, 0);
    const FCanvasItem* Scaled = TileAt(30, 10);
    ASSERT_NE(Scaled, nullptr);
    EXPECT_EQ(Scaled->U, 32.f);
    EXPECT_EQ(Scaled->UL, 32.f) << "the whole quadrant, scaled down";
    EXPECT_EQ(Colour(30, 10, 20, 10, Green), 200);
    EXPECT_EQ(Colour(10, 20, 20, 10, Blue), 200);
}

TEST_F(CanvasTiles, APartOfTheTextureIsUsedOnlyWhenItLiesInside)
{
    // 0 and 100 both fall back on the full width of 64: one is no size, the other reaches past the
    // edge. 32 lies inside, so the corners become 16 wide.
    struct FCase
    {
        FLOAT UL;
        FLOAT ExpectedSpanU;
    } Cases[] = {{0.f, 32.f}, {100.f, 32.f}, {64.f, 32.f}, {32.f, 16.f}};
    for (const FCase& C : Cases)
    {
        NewFrame();
        Canvas->DrawTileStretchedULVL(Quadrants(), 0, 0, 200, 100, C.UL, 0);
        // The box starts at 0 and its left corner is drawn one to one, so the span's X equals its
        // U and one expected number serves for both.
        const FCanvasItem* Span = TileAt(C.ExpectedSpanU, 0);
        ASSERT_NE(Span, nullptr) << C.UL;
        EXPECT_EQ(Span->U, C.ExpectedSpanU) << C.UL;
    }
    NewFrame();
    Canvas->Style = STY_None;
    Canvas->DrawTileStretchedULVL(Quadrants(), 0, 0, 200, 100, 0, 0);
    Canvas->DrawTileStretchedULVL(nullptr, 0, 0, 200, 100, 0, 0);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
}

TEST_F(CanvasTiles, RotatedTilesTurnTheirTextureOrTheirCorners)
{
    FCanvasUtil& Util = *Canvas->pCanvasUtil;
    UTexture* Texture = Quadrants();
    const auto UVs = [&](FLOAT Angle)
    {
        Util.Vertices.Empty();
        Util.DrawTileRotateClockwise(0, 0, 10, 10, 0, 0, 64, 32, 0, Texture, White, Angle);
        std::vector<std::pair<FLOAT, FLOAT>> Out;
        // Two triangles make six vertices; these four are the distinct corners, clockwise from the
        // top-left.
        for (INT i : {0, 1, 2, 5})
            Out.push_back({Util.Vertices(i).U, Util.Vertices(i).V});
        return Out;
    };
    using UV = std::vector<std::pair<FLOAT, FLOAT>>;
    EXPECT_EQ(UVs(0), (UV{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // The corners stay and the UVs move round by one: a clockwise quarter turn brings the
    // texture's bottom-left, (0, 1), to the top-left.
    EXPECT_EQ(UVs(90), (UV{{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(UVs(180), (UV{{1, 1}, {0, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(UVs(270), (UV{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(UVs(450), UVs(90)) << "reduced by whole turns";

    // Any other angle turns the corners about the centre.
    Util.Vertices.Empty();
    const INT Before = Util.NumTriangles;
    Util.DrawTileRotateClockwise(0, 0, 10, 10, 0, 0, 64, 32, 0, Texture, White, 45);
    EXPECT_EQ(Util.NumTriangles, Before + 2);
    ASSERT_EQ(Util.Vertices.Num(), 6);
    EXPECT_NEAR(Util.Vertices(0).Position.X, 5.f, 1e-4);
    // The corner lies 5 * sqrt(2), about 7.07, from the centre (5, 5), so it ends near Y = -2.07.
    EXPECT_NEAR(Util.Vertices(0).Position.Y, 5.f - 5.f * std::sqrt(2.f), 1e-4)
        << "top-left turned to the top";
    EXPECT_EQ(Util.Vertices(0).U, 0.f);
}

TEST_F(CanvasTiles, AQuadTurnsAboutItsFirstPoint)
{
    FCanvasUtil& Util = *Canvas->pCanvasUtil;
    struct FCase
    {
        FLOAT Angle;
        // Where B ends, having started 10 to the right of A. Y grows downwards, so 90 puts it
        // below A.
        FVector Expected;
    } Cases[] = {{90, FVector(50, 60, 0)}, {-90, FVector(50, 40, 0)}, {450, FVector(50, 60, 0)}};
    for (const FCase& C : Cases)
    {
        // Declared inside the loop because the call changes the points in place. A starts with Z =
        // 3 to show that its Z is flattened to 0.
        FVector A(50, 50, 3), B(60, 50, 0), Cc(60, 60, 0), D(50, 60, 0);
        Util.GetCanvasRotQuad(A, B, Cc, D, C.Angle);
        EXPECT_NEAR(B.X, C.Expected.X, 1e-4) << C.Angle;
        EXPECT_NEAR(B.Y, C.Expected.Y, 1e-4) << C.Angle;
        EXPECT_EQ(A, FVector(50, 50, 0));
    }
}

TEST_F(CanvasTiles, ATurnedNineSliceAndTheFreeFormPrimitivesReachThePixels)
{
    FCanvasUtil& Util = *Canvas->pCanvasUtil;
    UTexture* Texture = Quadrants();
    // A quarter turn about the top-left corner: the box hangs left of it.
    FCanvasUtil::StretchQuadInfo Info = Util.GetStretchRotInfo(Texture, 80, 40, 90);
    // Each piece has four points, so this is point 1 of piece 2. Unturned it is (80, 0); the
    // quarter turn takes it to (0, 80).
    EXPECT_NEAR(Info.Points[2 * 4 + 1].X, 0.f, 1e-3) << "top-right corner piece's top-right point";
    EXPECT_NEAR(Info.Points[2 * 4 + 1].Y, 80.f, 1e-3);
    Util.DrawRotStretched(Info, Texture, 100, 10, 80, 40, White);
    // The turned box covers X from 60 to 100 and Y from 10 to 90; both strips lie outside it.
    EXPECT_EQ(Colour(100, 10, 100, 90, Red) + Colour(0, 0, 60, 100, Red), 0) << "nothing right of the pivot";
    EXPECT_EQ(Colour(61, 11, 38, 78, Red) > 0 && Colour(61, 11, 38, 78, Blue) > 0, true);

    NewFrame();
    TArray<FVector> Points{FVector(0, 0, 0), FVector(40, 0, 0), FVector(0, 40, 0)};
    TArray<FVector> Texels{FVector(0, 0, 0), FVector(31, 0, 0), FVector(0, 15, 0)};
    Util.DrawTriangle(Points, Texels, Texture, White);
    // The texels stay in the red quadrant, so about 40 * 40 / 2 = 800 pixels are red; the slack is
    // for the slanted edge.
    EXPECT_NEAR(Colour(0, 0, 40, 40, Red), 800, 60);
    // Texels keeps its three entries, so the number of points alone must stop the draw.
    Points.Remove(2);
    const INT Triangles = Util.NumTriangles;
    Util.DrawTriangle(Points, Texels, Texture, White);
    EXPECT_EQ(Util.NumTriangles, Triangles) << "fewer than three points draw nothing";

    NewFrame();
    Util.DrawQuadrangle(FVector(0, 0, 0), FVector(20, 0, 0), FVector(20, 20, 0), FVector(0, 20, 0),
                        FVector(32, 16, 0), FVector(64, 16, 0), FVector(64, 32, 0), FVector(32, 32, 0),
                        Texture, White);
    EXPECT_EQ(Colour(0, 0, 20, 20, White), 400);
}

TEST_F(CanvasTiles, TheUtilitysNineSliceQueuesItsPiecesInItsColour)
{
    FCanvasUtil& Util = *Canvas->pCanvasUtil;
    Util.DrawTileStretched(Quadrants(), 0, 0, 200, 100, FColor(128, 128, 128));
    EXPECT_EQ(Util.Pending.Num(), 9);
    // The colour multiplies the texel: 255 * 128 / 255 = 128 in red, and zero stays zero.
    EXPECT_EQ(Colour(0, 0, 32, 16, FColor(128, 0, 0)), 32 * 16);
    Util.DrawTileStretched(nullptr, 0, 0, 200, 100, White);
    EXPECT_EQ(Util.Pending.Num(), 0);
}
} // namespace CanvasTilesTestLocal
