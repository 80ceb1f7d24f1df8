// The grid path finder on small hand-made grids: the diagonal rule, straight
// lines, run merging and shortcuts, failed searches and their paths, and the
// straight mode.
#include "ReferencePathFinding.h"

#include "world/CI_PathFinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using ZkTest::FPathGrid;

namespace
{
using FCells = std::vector<std::pair<INT, INT>>;

class PathFindingTest : public testing::Test
{
protected:
    // A grid of free cells with the listed ones blocked.
    void UseGrid(INT Width, INT Height, const FCells& Blocked = {})
    {
        Grid = std::make_unique<FPathGrid>(Width, Height);
        for (auto [X, Y] : Blocked)
            Grid->Set(X, Y, true);
        Finder->SetObstacleData(Grid->Bits.data(), Width, Height, true, 0);
    }

    FCells PathCells() const
    {
        FCells Cells;
        FI_PathNode Node;
        for (INT i = 0; Finder->GetPathNode(i, Node); i++)
        {
            EXPECT_EQ(Node.CellIdx, Node.X + Node.Y * Grid->Width);
            Cells.emplace_back(Node.X, Node.Y);
        }
        EXPECT_EQ(INT(Cells.size()), Finder->GetPathNodeCount());
        return Cells;
    }

    std::unique_ptr<CI_PathFinding> Finder = std::make_unique<CI_PathFinding>();
    std::unique_ptr<FPathGrid> Grid;
};

// A diagonal step needs one of the two cells it passes between to be free.
TEST_F(PathFindingTest, DiagonalNeedsOneFreeSide)
{
    struct FCase
    {
        FCells Blocked;
        bool bFound;
        FCells Path;
    };
    const FCase Cases[] = {
        {{}, true, {{0, 0}, {1, 1}}},
        {{{1, 0}}, true, {{0, 0}, {1, 1}}},
        {{{0, 1}}, true, {{0, 0}, {1, 1}}},
        {{{1, 0}, {0, 1}}, false, {{0, 0}}},
    };
    for (const FCase& C : Cases)
    {
        UseGrid(2, 2, C.Blocked);
        EXPECT_EQ(Finder->PathFinding(0, 0, 1, 1, false), C.bFound);
        EXPECT_EQ(PathCells(), C.Path);
    }
}

// The end cell is taken and closed after the expansion that found it, so the
// row of 600 cells is a chain of 600 nodes; runs are cut where their length
// reaches 4500 units (282 steps of 16), and no gap is short enough to skip.
TEST_F(PathFindingTest, LongRowIsCutEvery4500Units)
{
    UseGrid(600, 2);
    ASSERT_TRUE(Finder->PathFinding(0, 0, 599, 0, false));
    EXPECT_EQ(Finder->GetClosedCount(), 600);
    EXPECT_EQ(PathCells(), (FCells{{0, 0}, {282, 0}, {564, 0}, {599, 0}}));
}

// A detour around a wall is thinned to the corners in straight sight.
TEST_F(PathFindingTest, DetourKeepsOnlyTheCornersInSight)
{
    FCells Wall;
    for (INT Y = 0; Y < 8; Y++)
        Wall.emplace_back(5, Y);
    UseGrid(12, 10, Wall);
    ASSERT_TRUE(Finder->PathFinding(1, 1, 10, 1, false));
    const FCells Path = PathCells();
    ASSERT_GE(Path.size(), 3u);
    EXPECT_EQ(Path.front(), (std::pair<INT, INT>{1, 1}));
    EXPECT_EQ(Path.back(), (std::pair<INT, INT>{10, 1}));
    for (size_t i = 1; i < Path.size(); i++)
    {
        INT HitX, HitY;
        EXPECT_TRUE(Finder->StraightTest(Path[i - 1].first, Path[i - 1].second, Path[i].first, Path[i].second,
                                         HitX, HitY, true))
            << "segment " << i;
    }
    EXPECT_LE(Path.size(), 4u);
}

// Start on the end: the end is closed from the start, no neighbour has key 0
// and the search fails once the open list runs dry; the path is the start.
TEST_F(PathFindingTest, StartOnEndFails)
{
    UseGrid(6, 6);
    EXPECT_FALSE(Finder->PathFinding(3, 3, 3, 3, false));
    EXPECT_EQ(Finder->GetClosedCount(), 36);
    EXPECT_EQ(PathCells(), (FCells{{3, 3}}));
}

// An end shut in by walls: the search fails and the path leads to the node
// nearest to the end, cut there.
TEST_F(PathFindingTest, UnreachableEndLeadsToNearestNode)
{
    FCells Ring;
    for (INT i = 7; i <= 13; i++)
    {
        Ring.insert(Ring.end(), {{i, 7}, {i, 13}, {7, i}, {13, i}});
    }
    UseGrid(20, 20, Ring);
    EXPECT_FALSE(Finder->PathFinding(0, 10, 10, 10, false));
    const FCells Path = PathCells();
    ASSERT_GE(Path.size(), 2u);
    EXPECT_EQ(Path.front(), (std::pair<INT, INT>{0, 10}));
    // The last point is outside the ring, nearer to the end than the start.
    FI_PathNode Last;
    ASSERT_TRUE(Finder->GetPathNode(Finder->GetPathNodeCount() - 1, Last));
    EXPECT_LT(Last.Key, 10);
    EXPECT_TRUE(Last.X < 7 || Last.X > 13 || Last.Y < 7 || Last.Y > 13);
}

// A chain longer than 5,000 nodes is dropped: empty path, false.
TEST_F(PathFindingTest, OverlongPathIsDropped)
{
    // A serpentine of 40 corridors of 200 cells.
    FCells Walls;
    for (INT Row = 1; Row < 80; Row += 2)
    {
        for (INT X = 0; X < 200; X++)
        {
            if (X != ((Row / 2) % 2 ? 0 : 199))
                Walls.emplace_back(X, Row);
        }
    }
    UseGrid(200, 80, Walls);
    EXPECT_FALSE(Finder->PathFinding(0, 0, 0, 79, false));
    EXPECT_EQ(Finder->GetPathNodeCount(), 0);
    FI_PathNode Node;
    EXPECT_FALSE(Finder->GetPathNode(0, Node));
}

// Straight mode: the start and the end clamped into the grid; a start
// outside the grid gives nothing.
TEST_F(PathFindingTest, StraightModeClampsTheEnd)
{
    UseGrid(10, 10, {{5, 5}});
    ASSERT_TRUE(Finder->PathFinding(1, 2, 40, -3, true));
    EXPECT_EQ(PathCells(), (FCells{{1, 2}, {9, 0}}));
    EXPECT_FALSE(Finder->PathFinding(-1, 2, 4, 4, true));
    EXPECT_EQ(Finder->GetPathNodeCount(), 0);
    // A search from outside the grid is refused too.
    EXPECT_FALSE(Finder->PathFinding(10, 0, 4, 4, false));
    EXPECT_EQ(Finder->GetPathNodeCount(), 0);
}

TEST_F(PathFindingTest, NoGridNoSearch)
{
    INT HitX = 1, HitY = 1;
    EXPECT_FALSE(Finder->PathFinding(0, 0, 1, 1, false));
    EXPECT_FALSE(Finder->StraightTest(0, 0, 1, 1, HitX, HitY, true));
    EXPECT_EQ(HitX, 0);
    EXPECT_EQ(HitY, 0);
}

// Axis lines run from the smaller coordinate up whichever end starts; other
// lines run from the start; both end cells count.
TEST_F(PathFindingTest, StraightTestReportsTheFirstCellHit)
{
    struct FCase
    {
        FCells Blocked;
        INT X0, Y0, X1, Y1;
        bool bWantFree, bResult;
        INT HitX, HitY;
    };
    const FCase Cases[] = {
        {{{5, 7}, {5, 4}}, 5, 9, 5, 2, true, false, 5, 4},
        {{{7, 3}, {2, 3}}, 8, 3, 1, 3, true, false, 2, 3},
        {{}, 5, 9, 5, 2, true, true, 0, 0},
        {{{0, 0}}, 0, 0, 3, 3, true, false, 0, 0},
        {{{3, 3}}, 0, 0, 3, 3, true, false, 3, 3},
        {{{1, 0}, {2, 1}, {0, 1}}, 0, 0, 3, 3, true, true, 0, 0},
        // y-major, right to left and upwards: (8, 8) -> (5, 1).
        {{{6, 5}}, 8, 8, 5, 1, true, true, 0, 0},
        {{{7, 5}}, 8, 8, 5, 1, true, false, 7, 5},
        // Cells outside the grid are blocked.
        {{}, 8, 8, 12, 9, true, false, 10, 9},
    };
    for (const FCase& C : Cases)
    {
        UseGrid(10, 10, C.Blocked);
        INT HitX = -1, HitY = -1;
        EXPECT_EQ(Finder->StraightTest(C.X0, C.Y0, C.X1, C.Y1, HitX, HitY, C.bWantFree), C.bResult)
            << C.X0 << "," << C.Y0 << " -> " << C.X1 << "," << C.Y1;
        EXPECT_EQ(HitX, C.HitX);
        EXPECT_EQ(HitY, C.HitY);
    }
}

// The diagonal from (0, 0) to (3, 3) visits exactly the diagonal cells: with
// every other cell blocked it is all free, and asking for all blocked stops
// at its first cell.
TEST_F(PathFindingTest, DiagonalLineVisitsTheDiagonal)
{
    FCells AllButDiagonal;
    for (INT Y = 0; Y < 4; Y++)
    {
        for (INT X = 0; X < 4; X++)
        {
            if (X != Y)
                AllButDiagonal.emplace_back(X, Y);
        }
    }
    UseGrid(4, 4, AllButDiagonal);
    INT HitX, HitY;
    EXPECT_TRUE(Finder->StraightTest(0, 0, 3, 3, HitX, HitY, true));
    EXPECT_TRUE(Finder->StraightTest(3, 3, 0, 0, HitX, HitY, true));
    EXPECT_TRUE(Finder->StraightTest(1, 0, 3, 2, HitX, HitY, false));
    EXPECT_FALSE(Finder->StraightTest(1, 0, 1, 3, HitX, HitY, false));
    EXPECT_EQ(HitX, 1);
    EXPECT_EQ(HitY, 1);
}

// The tables follow the grid: a larger grid after a small one, and the given
// stride, are honoured.
TEST_F(PathFindingTest, WiderStrideAndGrowingGrid)
{
    UseGrid(5, 5);
    ASSERT_TRUE(Finder->PathFinding(0, 0, 4, 4, false));
    // A 20 x 3 grid stored with 8 bytes a row; a wall at x = 10 with a gap
    // at y = 2.
    std::vector<BYTE> Bits(8 * 3, 0);
    Bits[0 * 8 + 1] |= 1 << 2;
    Bits[1 * 8 + 1] |= 1 << 2;
    Finder->SetObstacleData(Bits.data(), 20, 3, true, 8);
    ASSERT_TRUE(Finder->PathFinding(0, 0, 19, 0, false));
    FI_PathNode Node;
    bool bBelowWall = false;
    for (INT i = 0; Finder->GetPathNode(i, Node); i++)
    {
        EXPECT_FALSE(Node.X == 10 && Node.Y < 2);
        bBelowWall |= Node.Y == 2;
    }
    EXPECT_TRUE(bBelowWall);
}
} // namespace
