// The client's path finder against the literal one over generated 1024 x 1024
// bit grids: every query must give the same result, the same list counts and
// the same path node for node.
#include "ReferencePathFinding.h"

#include "world/CI_PathFinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using ZkTest::EPathGridKind;
using ZkTest::FPathGrid;
using ZkTest::FReferencePathFinding;

namespace
{
struct FQuery
{
    INT StartX, StartY, EndX, EndY;
};

// Both finders side by side (the client's is large: heap only).
struct FFinders
{
    std::unique_ptr<CI_PathFinding> Client = std::make_unique<CI_PathFinding>();
    std::unique_ptr<FReferencePathFinding> Reference = std::make_unique<FReferencePathFinding>();

    void SetGrid(const FPathGrid& Grid, bool bBitGrid = true)
    {
        const INT Stride = bBitGrid ? Grid.Stride : Grid.Width;
        Client->SetObstacleData(Grid.Bits.data(), Grid.Width, Grid.Height, bBitGrid, Stride);
        Reference->SetObstacleData(Grid.Bits.data(), Grid.Width, Grid.Height, bBitGrid, Stride);
    }

    void ExpectSame(const FQuery& Q, bool bStraight = false)
    {
        SCOPED_TRACE(testing::Message() << "from (" << Q.StartX << ", " << Q.StartY << ") to (" << Q.EndX
                                        << ", " << Q.EndY << ")");
        const bool bClient = Client->PathFinding(Q.StartX, Q.StartY, Q.EndX, Q.EndY, bStraight);
        const bool bReference = Reference->PathFinding(Q.StartX, Q.StartY, Q.EndX, Q.EndY, bStraight);
        ASSERT_EQ(bClient, bReference);
        ASSERT_EQ(Client->GetOpenCount(), Reference->GetOpenCount());
        ASSERT_EQ(Client->GetClosedCount(), Reference->GetClosedCount());
        ASSERT_EQ(Client->GetPathNodeCount(), Reference->GetPathNodeCount());
        for (INT i = 0; i < Client->GetPathNodeCount(); i++)
        {
            FI_PathNode A, B;
            ASSERT_TRUE(Client->GetPathNode(i, A));
            ASSERT_TRUE(Reference->GetPathNode(i, B));
            ASSERT_EQ(A.CellIdx, B.CellIdx) << "node " << i;
            ASSERT_EQ(A.X, B.X) << "node " << i;
            ASSERT_EQ(A.Y, B.Y) << "node " << i;
            ASSERT_EQ(A.Key, B.Key) << "node " << i;
        }
        Found += bClient;
    }

    INT Found = 0;
};

FQuery RandomFreeQuery(const FPathGrid& Grid, std::mt19937& Rng, INT Reach)
{
    const auto Free = [&](INT Cx, INT Cy, INT R, INT& X, INT& Y)
    {
        do
        {
            X = std::clamp(Cx + INT(Rng() % (2 * R + 1)) - R, 0, Grid.Width - 1);
            Y = std::clamp(Cy + INT(Rng() % (2 * R + 1)) - R, 0, Grid.Height - 1);
        } while (Grid.Blocked(X, Y));
    };
    FQuery Q;
    Free(Grid.Width / 2, Grid.Height / 2, Grid.Width / 2, Q.StartX, Q.StartY);
    Free(Q.StartX, Q.StartY, Reach, Q.EndX, Q.EndY);
    return Q;
}

class PathFindingDifferential : public testing::TestWithParam<EPathGridKind>
{
};

// Short and long queries between free cells and a shut-in start, on one grid
// of each kind.
TEST_P(PathFindingDifferential, SamePathsAsTheLiteralFinder)
{
    FPathGrid Grid = ZkTest::MakePathGrid(GetParam(), 9 + unsigned(GetParam()));
    std::mt19937 Rng(77 + unsigned(GetParam()));
    std::vector<FQuery> Queries;
    for (INT i = 0; i < 226; i++)
        Queries.push_back(RandomFreeQuery(Grid, Rng, 96));
    for (INT i = 0; i < 24; i++)
        Queries.push_back(RandomFreeQuery(Grid, Rng, 1023));
    // A start shut in by walls: the open list runs dry.
    FQuery Shut = RandomFreeQuery(Grid, Rng, 300);
    Grid.Enclose(Shut.StartX, Shut.StartY, 3);
    Queries.push_back(Shut);
    FFinders Finders;
    Finders.SetGrid(Grid);
    for (const FQuery& Q : Queries)
        ASSERT_NO_FATAL_FAILURE(Finders.ExpectSame(Q));
    // Most of the queries between free cells must really find a path.
    EXPECT_GT(Finders.Found, 100);
}

INSTANTIATE_TEST_SUITE_P(Grids, PathFindingDifferential,
                         testing::Values(EPathGridKind::Open, EPathGridKind::Blocks10,
                                         EPathGridKind::Blocks20, EPathGridKind::Rooms),
                         [](const testing::TestParamInfo<EPathGridKind>& Info)
                         { return std::string(ZkTest::PathGridName(Info.param)); });

// A byte grid keeps no membership tables, so cells are met again and again
// until a list fills; the client's lists must fill the same way. Ends
// outside the grid are never reached.
TEST(PathFindingDifferentialSmall, ByteGridAndEndsOutside)
{
    FPathGrid Bits = ZkTest::MakePathGrid(EPathGridKind::Blocks10, 5, 64);
    FPathGrid Bytes(64, 64);
    Bytes.Stride = 64;
    Bytes.Bits.assign(64 * 64, 0);
    for (INT Y = 0; Y < 64; Y++)
    {
        for (INT X = 0; X < 64; X++)
            Bytes.Bits[Y * 64 + X] = Bits.Blocked(X, Y) ? 1 : 0;
    }
    FFinders Finders;
    Finders.SetGrid(Bytes, false);
    std::mt19937 Rng(3);
    for (INT i = 0; i < 20; i++)
        ASSERT_NO_FATAL_FAILURE(Finders.ExpectSame(RandomFreeQuery(Bits, Rng, 30)));

    Finders.SetGrid(Bits);
    for (const FQuery& Outside : {FQuery{0, 0, -40, 30}, FQuery{0, 0, 70, -3}, FQuery{0, 0, 100, 200}})
    {
        FQuery Q = RandomFreeQuery(Bits, Rng, 20);
        ASSERT_NO_FATAL_FAILURE(Finders.ExpectSame({Q.StartX, Q.StartY, Outside.EndX, Outside.EndY}));
    }
}

// A serpentine of one-cell corridors over the whole 1024 x 1024 grid: the
// search fills the closed list before it reaches the far end, and the chain
// to the last closed node is too long to keep.
TEST(PathFindingDifferentialSmall, ClosedListFills)
{
    FPathGrid Grid(1024, 1024);
    for (INT Row = 1; Row < 1024; Row += 2)
    {
        for (INT X = 0; X < 1024; X++)
            Grid.Set(X, Row, X != ((Row / 2) % 2 ? 0 : 1023));
    }
    FFinders Finders;
    Finders.SetGrid(Grid);
    ASSERT_NO_FATAL_FAILURE(Finders.ExpectSame({0, 0, 0, 1022}));
    EXPECT_EQ(Finders.Client->GetClosedCount(), CI_PathFinding::MaxClosedNodes);
    EXPECT_EQ(Finders.Client->GetPathNodeCount(), 0);
}
} // namespace
