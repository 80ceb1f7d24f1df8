// The editor grid: its layout, sectors, queries and box updates.
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapGridLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace
{
const FColor Yellow(255, 255, 0);

// Width and Height are the requested extents; the grid rounds them up to whole cells, so 100 units
// at cell 16 become 7 cells. Cell serves both axes, and every vertex starts at height 0.
CI_ZKMapData MakeGrid(FLOAT Width, FLOAT Height, EPrimitiveType Type = PT_LineList, int Cell = 16)
{
    return CI_ZKMapData(Type, FVector(0, 0, 0), FVector(Width, Height, 0), Cell, Cell, 1, Yellow, 0.f);
}

// Expected layout for one width. The column counts are of vertices, not cells, LastSectorColumns
// included, so a sector one cell wide counts 2.
struct FLayoutCase
{
    FLOAT Width;
    int Cells, VertexColumns, SectorColumns, LastSectorColumns;
};

class MapGridLayoutTest : public ::testing::TestWithParam<FLayoutCase>
{
};

TEST_P(MapGridLayoutTest, CutsTheWidthIntoCellsAndSectors)
{
    const FLayoutCase& C = GetParam();
    FMapGridLayout L;
    // The corners come in opposite order along X and in rising order along Y, so neither order may
    // matter. The 32 units along Y give 2 cells and therefore 3 vertex rows.
    ASSERT_TRUE(MakeMapGridLayout(FVector(C.Width, 0, 0), FVector(0, 32, 0), 16, 16, L));
    EXPECT_EQ(L.CellsX, C.Cells);
    EXPECT_EQ(L.VertexColumns, C.VertexColumns);
    EXPECT_EQ(L.SectorColumns, C.SectorColumns);
    EXPECT_EQ(L.SectorVertexColumns(L.SectorColumns - 1), C.LastSectorColumns);
    EXPECT_EQ(L.VertexRows, 3);
}

// Cells round up and vertices are one more: 15 units make 1 cell and 2 columns. A sector holds 16
// cells, so 256 still fits in one, while 272 has a 17th cell that opens a second sector with 2
// columns. Neighbouring sectors share their border column, which is why 512 has 33 columns but 17
// in its last sector.
INSTANTIATE_TEST_SUITE_P(Widths, MapGridLayoutTest,
                         ::testing::Values(FLayoutCase{15, 1, 2, 1, 2}, FLayoutCase{100, 7, 8, 1, 8},
                                           FLayoutCase{100.9f, 7, 8, 1, 8}, FLayoutCase{256, 16, 17, 1, 17},
                                           FLayoutCase{272, 17, 18, 2, 2}, FLayoutCase{512, 32, 33, 2, 17}));

// One axis without a cell is enough to fail; the 100 units along Y do not help.
TEST(MapGridLayout, FailsWithoutAWholeUnitAlongAnAxis)
{
    FMapGridLayout L;
    EXPECT_FALSE(MakeMapGridLayout(FVector(5, 0, 0), FVector(5, 100, 0), 16, 16, L));
    // The difference is truncated first: 0.9 units wide is no cell.
    EXPECT_FALSE(MakeMapGridLayout(FVector(0, 0, 0), FVector(0.9f, 100, 0), 16, 16, L));
}

// 100 x 20 units make 7 x 2 cells and 8 x 3 vertices, the last at (112, 32). The stored end is one
// further cell out, 8 * 16 = 128 and 3 * 16 = 48, and the inside tests depend on it.
TEST(MapGrid, BuildPlacesVerticesAndMovesTheEndACellBeyondTheLast)
{
    CI_ZKMapData Grid = MakeGrid(100, 20);
    int Columns, Rows, SC, SR;
    Grid.GetQuad(Columns, Rows);
    Grid.GetXYCount(SC, SR);
    EXPECT_EQ(Columns, 8);
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(SC, 1);
    EXPECT_EQ(SR, 1);
    FVector Start, End;
    Grid.GetStartEnd(Start, End);
    EXPECT_EQ(End.X, 128.f);
    EXPECT_EQ(End.Y, 48.f);
    EXPECT_EQ(Grid.GetVertex(7, 2).Position.X, 112.f);
    EXPECT_EQ(Grid.GetVertex(7, 2).Position.Y, 32.f);
    EXPECT_EQ(Grid.GetStride(), 16);
    EXPECT_EQ(Grid.GetSize(), 8 * 3 * 16);
}

TEST(MapGrid, CornersWithEqualXGiveNoGrid)
{
    CI_ZKMapData Grid = MakeGrid(0, 100);
    EXPECT_TRUE(Grid.GetVertices().empty());
    EXPECT_TRUE(Grid.GetSectors().empty());
    EXPECT_FALSE(Grid.BuildMeshes(FVector(3, 0, 0), FVector(3, 50, 0)));
}

// At 300 units, 19 cells a side, a line list would be cut into 2 x 2 sectors; here a single sector
// without indices is left.
TEST(MapGrid, AnUnknownPrimitiveTypeKeepsTheVerticesAndOneEmptySector)
{
    CI_ZKMapData Grid = MakeGrid(300, 300, PT_TriangleFan);
    EXPECT_FALSE(Grid.GetVertices().empty());
    ASSERT_EQ(Grid.GetSectors().size(), 1u);
    EXPECT_TRUE(Grid.GetSectors()[0].Indices.empty());
}

TEST(MapGrid, CacheIdsComeFromTheCounterOnTheVertexBase)
{
    CI_ZKMapData A = MakeGrid(32, 32), B = MakeGrid(32, 32);
    // The low byte of an ID is fixed and the counter moves in steps of 256, so IDs are compared in
    // those units.
    EXPECT_EQ(A.GetCacheId() % 256, 225u);
    // Each grid takes one ID for itself and one for its single sector.
    EXPECT_EQ(B.GetCacheId() - A.GetCacheId(), 2u * 256);
}

// Every cell edge of a line-list sector is drawn exactly once; a triangle
// list covers every cell with two triangles.
TEST(MapGridSector, LineListDrawsEveryEdgeOnce)
{
    // 272 units make 17 cells, so the four sectors come in different sizes: 16 or 1 cells along
    // each axis.
    CI_ZKMapData Grid = MakeGrid(272, 272);
    ASSERT_EQ(Grid.GetSectors().size(), 4u);
    const int W = 18;
    for (const CI_ZKMapSector& S : Grid.GetSectors())
    {
        const int U = S.Columns, V = S.Rows;
        // V rows of U - 1 edges plus U columns of V - 1 edges add up to 2UV - U - V.
        EXPECT_EQ(S.PrimitiveCount, 2 * U * V - U - V);
        ASSERT_EQ(S.Indices.size(), static_cast<size_t>(2 * S.PrimitiveCount));
        std::set<std::pair<int, int>> Edges;
        for (size_t k = 0; k < S.Indices.size(); k += 2)
        {
            // Ordering the ends makes an edge drawn in either direction the same set entry, so a
            // repeat shows up as a smaller set.
            const int A = std::min(S.Indices[k], S.Indices[k + 1]),
                      B = std::max(S.Indices[k], S.Indices[k + 1]);
            // Indices are relative to the sector's first vertex but step through the whole grid's
            // vertex rows: 1 is the next column, W the next row.
            EXPECT_TRUE(B - A == 1 || B - A == W) << A << "-" << B;
            EXPECT_LE(B, S.MaxIndex);
            EXPECT_LT(A % W, U);
            Edges.insert({A, B});
        }
        // With no repeats and the count already matched to the formula, no edge can be missing.
        EXPECT_EQ(Edges.size(), S.Indices.size() / 2);
    }
    const CI_ZKMapSector& Full = Grid.GetSectors()[0];
    EXPECT_EQ(Full.PrimitiveCount, 544);
    const CI_ZKMapSector& Corner = Grid.GetSectors()[3];
    EXPECT_EQ(Corner.Columns, 2);
    EXPECT_EQ(Corner.Rows, 2);
    // The corner sector is a single cell starting at vertex column 16, row 16; its far vertex is
    // one row and one column on, W + 1.
    EXPECT_EQ(Corner.FirstVertex, 16 * W + 16);
    EXPECT_EQ(Corner.MaxIndex, W + 1);
}

TEST(MapGridSector, TriangleListCoversEveryCell)
{
    CI_ZKMapData Grid = MakeGrid(256, 256, PT_TriangleList);
    ASSERT_EQ(Grid.GetSectors().size(), 1u);
    const CI_ZKMapSector& S = Grid.GetSectors()[0];
    EXPECT_EQ(S.PrimitiveCount, 512);
    ASSERT_EQ(S.Indices.size(), 512u * 3);
    std::set<int> Corners;
    // A cell takes six consecutive indices. The first of each six must differ from cell to cell,
    // so 256 distinct values stand for 16 x 16 cells.
    for (size_t k = 0; k < S.Indices.size(); k += 6)
        Corners.insert(S.Indices[k]);
    EXPECT_EQ(Corners.size(), 256u);
    EXPECT_EQ(S.Box.Min.X, 0.f);
    EXPECT_EQ(S.Box.Max.X, 256.f);
}

// bIndex is the expected return of GetXYIndex. IX and IY are checked for every inside point, even
// when that return is false.
struct FQueryCase
{
    FLOAT X, Y;
    bool bOutside, bIndex;
    int IX, IY;
};

class MapGridQueryTest : public ::testing::TestWithParam<FQueryCase>
{
};

// The grid of 100 x 20 units: 8 x 3 vertices, its end at (128, 48).
TEST_P(MapGridQueryTest, InsideTestsUseTheMovedEnd)
{
    const FQueryCase& C = GetParam();
    CI_ZKMapData Grid = MakeGrid(100, 20);
    const FVector P(C.X, C.Y, 0);
    EXPECT_EQ(Grid.IsOutSide(P), C.bOutside);
    // -7 is no possible index, so it reveals whether the outputs were written.
    int X = -7, Y = -7;
    EXPECT_EQ(Grid.GetXYIndex(P, X, Y), C.bIndex);
    if (C.bOutside)
    {
        EXPECT_EQ(X, -7); // untouched
        EXPECT_EQ(Grid.GetHeight(P), 0.f);
    }
    else
    {
        EXPECT_EQ(X, C.IX);
        EXPECT_EQ(Y, C.IY);
    }
}

// The end is inclusive: 128 is inside, 128.01 is not. X 120 lies past the last vertex at 112 yet
// still gives column 7, since 120 / 16 = 7.5 is truncated.
INSTANTIATE_TEST_SUITE_P(
    Points, MapGridQueryTest,
    ::testing::Values(FQueryCase{0, 0, false, true, 0, 0}, FQueryCase{120, 5, false, true, 7, 0},
                      FQueryCase{127.9f, 40, false, true, 7, 2},
                      // On the end corner: inside, but past the last vertex.
                      FQueryCase{128, 48, false, false, 8, 3}, FQueryCase{128.01f, 10, true, false, 0, 0},
                      FQueryCase{10, 48.01f, true, false, 0, 0}, FQueryCase{-0.01f, 10, true, false, 0, 0}));

// Columns add at most 70 and rows add hundreds, so a wrong height shows which axis went wrong.
class MapGridHeightTest : public ::testing::Test
{
protected:
    // Heights 10 x column + 100 x row.
    void SetUp() override
    {
        int Columns, Rows;
        Grid.GetQuad(Columns, Rows);
        for (int j = 0; j < Rows; j++)
            for (int i = 0; i < Columns; i++)
                Grid.GetVertex(i, j).Position.Z = 10.f * i + 100.f * j;
    }
    CI_ZKMapData Grid = MakeGrid(100, 20);
};

TEST_F(MapGridHeightTest, InterpolatesAndHoldsTheLastColumnAndRow)
{
    EXPECT_FLOAT_EQ(Grid.GetHeight(FVector(0, 0, 0)), 0.f);
    // Column 1.5 gives 15 and row 0.5 gives 50.
    EXPECT_FLOAT_EQ(Grid.GetHeight(FVector(24, 8, 0)), 15.f + 50.f);
    // Past the last vertex column only Y interpolates.
    EXPECT_FLOAT_EQ(Grid.GetHeight(FVector(120, 8, 0)), 70.f + 50.f);
    EXPECT_FLOAT_EQ(Grid.GetHeight(FVector(8, 40, 0)), 5.f + 200.f);
    // GetXYIndex refuses this end corner, but the height is still answered, from the last vertex
    // (7, 2).
    EXPECT_FLOAT_EQ(Grid.GetHeight(FVector(128, 48, 0)), 70.f + 200.f);
}

// The point (120, 40) is past the last vertex on both axes, so the square falls back to cell (6,
// 1). A and C are opposite corners and D shares A's X and C's Y.
TEST_F(MapGridHeightTest, VertexSquareIsClampedToTheLastCell)
{
    FVector A, B, C, D;
    ASSERT_TRUE(Grid.GetVertexSquare(FVector(120, 40, 0), A, B, C, D));
    EXPECT_EQ(A.X, 96.f);
    EXPECT_EQ(A.Y, 16.f);
    EXPECT_EQ(C.X, 112.f);
    EXPECT_EQ(C.Y, 32.f);
    EXPECT_EQ(C.Z, 270.f);
    EXPECT_EQ(D.X, 96.f);
    EXPECT_EQ(D.Y, 32.f);
    EXPECT_FALSE(Grid.GetVertexSquare(FVector(130, 0, 0), A, B, C, D));
}

TEST(MapGrid, VertexIndexRoundsToTheNearestVertex)
{
    CI_ZKMapData Grid = MakeGrid(100, 20);
    EXPECT_EQ(Grid.GetVertexIndex(FVector(7.9f, 0, 0)), 0);
    EXPECT_EQ(Grid.GetVertexIndex(FVector(8, 0, 0)), 1);
    // 24 / 16 = 1.5 rounds up to 2 on both axes; the index is column + row * 8.
    EXPECT_EQ(Grid.GetVertexIndex(FVector(24, 24, 0)), 2 + 2 * 8);
    // Rounding alone would give vertex 0 here, but a point outside is refused first.
    EXPECT_EQ(Grid.GetVertexIndex(FVector(-1, -1, 0)), -1);
}

TEST(MapGrid, InitSetsEveryHeightAndTheBoxesZ)
{
    CI_ZKMapData Grid = MakeGrid(300, 300);
    const int Revision = Grid.GetRevision();
    Grid.Init(42.f);
    // ASSERT stops at the first wrong vertex instead of reporting up to 400 of them.
    for (const FI_HIVertex& V : Grid.GetVertices())
        ASSERT_EQ(V.Position.Z, 42.f);
    for (const CI_ZKMapSector& S : Grid.GetSectors())
    {
        // Min.Z must rise from 0 as well, so the boxes are set anew and not merely grown.
        EXPECT_EQ(S.Box.Min.Z, 42.f);
        EXPECT_EQ(S.Box.Max.Z, 42.f);
    }
    EXPECT_GT(Grid.GetRevision(), Revision);
}

// bResult is what UpdateSectorBoundingBox should return; Grown lists sector indices, row by row.
struct FBoxCase
{
    FLOAT X, Y;
    bool bResult;
    std::vector<int> Grown; // sectors whose box reaches Z 77
};

class MapGridSectorBoxTest : public ::testing::TestWithParam<FBoxCase>
{
};

// A 512 x 512 grid of 16-unit cells: 2 x 2 sectors of 256 units.
TEST_P(MapGridSectorBoxTest, BorderVerticesGrowTheNeighboursToo)
{
    const FBoxCase& C = GetParam();
    // A fresh flat grid per case, so Z 77 can only come from this one update.
    CI_ZKMapData Grid = MakeGrid(512, 512);
    FVector V(C.X, C.Y, 77.f);
    EXPECT_EQ(Grid.UpdateSectorBoundingBox(V), C.bResult);
    for (int i = 0; i < 4; i++)
    {
        const bool bGrown = Grid.GetSectors()[i].Box.Max.Z == 77.f;
        const bool bExpected = std::find(C.Grown.begin(), C.Grown.end(), i) != C.Grown.end();
        EXPECT_EQ(bGrown, bExpected) << "sector " << i;
    }
}

// X 256 is vertex column 16, shared by sectors 0 and 1, and (256, 256) is shared by all four. X
// 512 is the grid's last vertex column, yet it returns false and grows no box.
INSTANTIATE_TEST_SUITE_P(Vertices, MapGridSectorBoxTest,
                         ::testing::Values(FBoxCase{100, 100, true, {0}}, FBoxCase{256, 100, true, {0, 1}},
                                           FBoxCase{100, 256, true, {0, 2}},
                                           FBoxCase{256, 256, true, {0, 1, 2, 3}}, FBoxCase{0, 0, true, {0}},
                                           FBoxCase{512, 100, false, {}}, FBoxCase{-10, 100, false, {}}));

TEST(MapGridSector, ResetBoundingBoxSpansTheCornerVertices)
{
    CI_ZKMapData Grid = MakeGrid(272, 272);
    // Works on a copy, so the grid's own sector keeps its box and indices.
    CI_ZKMapSector S = Grid.GetSectors()[1];
    S.Box = FBox();
    S.ResetBoundingBox(&Grid);
    EXPECT_EQ(S.Box.Min.X, 256.f);
    EXPECT_EQ(S.Box.Max.X, 272.f);
    EXPECT_EQ(S.Box.Max.Y, 256.f);
    // The box is valid from the first call, so without indices the reset has to clear it, not
    // leave it as it was.
    S.Indices.clear();
    S.ResetBoundingBox(&Grid);
    EXPECT_FALSE(S.Box.IsValid);
}

// Collects what an archive is given.
class FByteSink : public FArchive
{
public:
    std::vector<BYTE> Bytes;
    void Serialize(void* V, INT Length) override
    {
        Bytes.insert(Bytes.end(), static_cast<BYTE*>(V), static_cast<BYTE*>(V) + Length);
    }
};

TEST(MapGridVertex, SerializesPositionThenColourAsRGBA)
{
    FI_HIVertex V{FVector(1, 2, 3), FColor(10, 20, 30, 40)};
    FByteSink Ar;
    Ar << V;
    // Three 4-byte floats and four colour bytes. The check must stop the test, as the reads below
    // index into the bytes.
    ASSERT_EQ(Ar.Bytes.size(), 16u);
    FLOAT Y;
    // Y is the second float, at offset 4; memcpy reads it from the byte buffer without an aliasing
    // cast.
    std::memcpy(&Y, &Ar.Bytes[4], 4);
    EXPECT_EQ(Y, 2.f);
    EXPECT_EQ(std::vector<BYTE>(Ar.Bytes.begin() + 12, Ar.Bytes.end()), (std::vector<BYTE>{10, 20, 30, 40}));
}
} // namespace
