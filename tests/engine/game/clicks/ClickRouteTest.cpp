// The click's route on a loaded map: the route found is what the map shows,
// a long route leaves in chunks of six points, and the stop report gives
// the own pawn's place from the map's corner.
#include "../ClickFixture.h"
#include "MapPackBuilder.h"

#include <cstring>
#include <vector>

namespace
{
using FMapTurn = ZkMap::FI_PathTurn;

// A flat scene of 64 x 64 cells whose corner lies off the whole units, with
// four walls that leave a gap at alternate ends: a walk from the first
// cells to the last ones winds through all of them.
class ClickRouteTest : public ClickTest
{
protected:
    static constexpr FLOAT CornerX = -1000.75f, CornerY = -500.25f;

    void SetUp() override
    {
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        auto SceneSpec = ZkTest::FMapSceneSpec::Grid(CornerX, CornerY, 64, 64, [](int, int) { return 0; });
        SceneSpec.Obstacles.BlockRect(0, 10, 55, 11);
        SceneSpec.Obstacles.BlockRect(8, 20, 63, 21);
        SceneSpec.Obstacles.BlockRect(0, 30, 55, 31);
        SceneSpec.Obstacles.BlockRect(8, 40, 63, 41);
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(SceneSpec)}}));
        ClickTest::SetUp();
        Map = Engine->MapDataManager;
        ASSERT_TRUE(Map->Load(100));
        Net->ConnectState = UZKNet::CONNECT_Connected;
        Own->Pawn->CollisionHeight = 40.f;
        Own->Pawn->SetLocation(Cell(4, 4));
    }
    void TearDown() override
    {
        ClickTest::TearDown();
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }
    static FVector Cell(int X, int Y) { return FVector(CornerX + X * 16 + 8, CornerY + Y * 16 + 8, 0); }
    FMapTurn TurnAt(const FVector& Loc)
    {
        FMapTurn Turn;
        const FLOAT HeightAllowance = 40.f;
        EXPECT_TRUE(Map->LocToPathTurn(Loc, HeightAllowance, Turn));
        return Turn;
    }
    struct FPoint
    {
        WORD X, Y, FloorID, Contact;
    };
    static std::vector<FPoint> Points(const FNetCall& Call)
    {
        std::vector<FPoint> Out(Call.Args[2].Data.size() / sizeof(FPoint));
        std::memcpy(Out.data(), Call.Args[2].Data.data(), Out.size() * sizeof(FPoint));
        return Out;
    }
    // The chunks of the route sent so far (moves of kinds 1 and 2).
    std::vector<std::vector<FPoint>> Chunks() const
    {
        std::vector<std::vector<FPoint>> Out;
        for (const FNetCall& Call : Net->CallsTo("Send_Move"))
            if (Call.Args[0].Value == 1 || Call.Args[0].Value == 2)
                Out.push_back(Points(Call));
        return Out;
    }
    static FNetCall Stop(WORD X, WORD Y)
    {
        const WORD Point[2] = {X, Y};
        return FNetCall{"Send_Move",
                        {4, 0, std::string(reinterpret_cast<const char*>(Point), sizeof(Point)), 0}};
    }

    CI_ZKGameMapDataManager* Map = nullptr;
    std::u16string SavedBase;
};

TEST_F(ClickRouteTest, TheRouteFoundIsTheMapsDisplayPath)
{
    FMapTurn Dest = TurnAt(Cell(4, 50));
    Mgr->LeftClickMove(Dest, true);
    const INT Shown = Map->GetDisplayPathCount();
    ASSERT_GT(Shown, 6) << "the walls make the route wind";
    EXPECT_EQ(Map->GetDisplayPathTurn(0).Xindex, 4);
    EXPECT_EQ(Map->GetDisplayPathTurn(0).Yindex, 4);
    EXPECT_EQ(Map->GetDisplayPathTurn(Shown - 1).Xindex, 4);
    EXPECT_EQ(Map->GetDisplayPathTurn(Shown - 1).Yindex, 50);
    // The turns past the first chunk wait, starting with its last point.
    EXPECT_EQ(Mgr->QueuedTurnCount, Shown - 5);
    EXPECT_EQ(Mgr->QueuedTurns[0].Loc, Map->GetDisplayPathTurn(5).Loc);

    // A refused click leaves the shown route alone.
    FMapTurn Here = TurnAt(Own->Pawn->Location);
    Mgr->QueuedTurnCount = 0;
    Mgr->LeftClickMove(Here, true);
    EXPECT_EQ(Map->GetDisplayPathCount(), Shown);

    // The map keeps at most a hundred turns of a route.
    const std::vector<FMapTurn> Long(150);
    Map->SetDisplayPath(Long.data(), 150);
    EXPECT_EQ(Map->GetDisplayPathCount(), 100);
}

TEST_F(ClickRouteTest, ALongRouteLeavesInChunksOfSixEachFromTheLastOnesEnd)
{
    FMapTurn Dest = TurnAt(Cell(4, 50));
    Mgr->LeftClickMove(Dest, true);
    const INT Total = Map->GetDisplayPathCount();
    // The server confirms each chunk, and the move answer walks the queue
    // on.
    for (INT Round = 0; Round < 10; Round++)
    {
        Mgr->CheckSendLeftClick(0.5f);
        if (!Mgr->QueuedTurnCount)
            break;
        Mgr->PendingDestX = Mgr->PendingDestY = 0;
        FMapTurn Next = Mgr->QueuedTurns[0];
        Mgr->LeftClickMove(Next, true);
    }
    const auto Chunks = this->Chunks();
    ASSERT_GE(Chunks.size(), 2u);
    INT Sum = 0;
    for (size_t i = 0; i < Chunks.size(); i++)
    {
        if (i + 1 < Chunks.size())
        {
            EXPECT_EQ(Chunks[i].size(), 6u) << i;
        }
        else
        {
            EXPECT_LE(Chunks[i].size(), 6u) << i;
        }
        Sum += static_cast<INT>(Chunks[i].size()) - 1;
    }
    EXPECT_EQ(Sum, Total - 1) << "every leg of the route goes once";
    const FPoint& End = Chunks.back().back();
    EXPECT_EQ(End.X, static_cast<WORD>(4 * 16 + 8));
    EXPECT_EQ(End.Y, static_cast<WORD>(50 * 16 + 8));
}

TEST_F(ClickRouteTest, TheStopReportIsTheOwnPawnsPlaceFromTheWholeCorner)
{
    // From the corner taken as (-1000, -500): X 120.6 rounds up, Y 119.3
    // down (from the corner itself it would be 119.55, rounding up).
    Own->Pawn->SetLocation(FVector(-879.4f, -380.7f, 0.f));
    Mgr->SendStopToServer(4, false);
    EXPECT_EQ(Net->CallsTo("Send_Move"), (std::vector<FNetCall>{Stop(121, 119)}));
    EXPECT_EQ(Own->PathMove.GetTurnCount(), 0) << "the pawn walks on";
}

TEST_F(ClickRouteTest, StoppingLocallyLeavesTheFollowerOnItsCurrentTurn)
{
    FMapTurn Dest = TurnAt(Cell(40, 4));
    Net->ConnectState = 0; // walks at once
    Mgr->LeftClickMove(Dest, true);
    ASSERT_GE(Own->PathMove.GetTurnCount(), 2);
    Own->Pawn->SetLocation(Cell(9, 4) + FVector(3, 2, 0));
    Mgr->SendStopToServer(4, true);
    ASSERT_EQ(Net->CallsTo("Send_Move").size(), 1u);
    EXPECT_EQ(Own->PathMove.GetTurnCount(), 1);
    EXPECT_EQ(Own->PathMove.GetTurn(0).Xindex, 9);
    EXPECT_EQ(Own->PathMove.GetTurn(0).Yindex, 4);
    EXPECT_FALSE(Own->Pawn->bZkMoving);
}

// An arrival while the target pawn walks on plans a new walk to the touch
// distance less 30 before it; a target standing still, or the own pawn's
// no-follow flag, ends the walk there.
TEST_F(ClickRouteTest, AnArrivalFollowsATargetThatMovedOn)
{
    Net->ConnectState = 0; // walks at once
    FZkPlayer* Other = AddPlayer(2, Cell(40, 4));
    Mgr->UpdateTargetActor(Other->Pawn, 1);
    Mgr->TouchPawnDist = 90;
    FZkPathMove& Follower = *Mgr->GetMyPathMove();
    auto ArriveHere = [&]
    {
        const FMapTurn Here = TurnAt(Own->Pawn->Location);
        Follower.SetMovePath(&Here, 1);
    };
    struct Case
    {
        const char* What;
        UBOOL bTargetMoving;
        DWORD OwnFlags;
        bool bFollows;
    };
    const Case Cases[] = {
        {"standing target", 0, 0, false},
        {"no-follow flag", 1, FZkPathMove::PAWNFLAG_NoFollow, false},
        {"moving target", 1, 0, true},
    };
    for (const Case& C : Cases)
    {
        Other->Pawn->bZkMoving = C.bTargetMoving;
        Own->Pawn->ZkPawnFlags = C.OwnFlags;
        ArriveHere();
        EXPECT_EQ(Follower.GetTurnCount() > 1, C.bFollows) << C.What;
    }
    const FVector End = Follower.GetPathDestination();
    EXPECT_NEAR(End.X, Cell(40, 4).X - 60.f, 16.f);
    EXPECT_NEAR(End.Y, Cell(40, 4).Y, 16.f);
}
} // namespace
