// The movement and mount messages on real roles in a flat scene: routes from
// wire points, the own echo against the pending point, stops, caps and
// bounds, and mount actions.
#include "../GameRig.h"
#include "../ManagerTables.h"
#include "MapPackBuilder.h"
#include "Pawn.h"
#include "RecordingGUI.h"
#include "WireBytes.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "items/ItemDataType.h"
#include "net/NetCodes.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleFixture.h"
#include "roles/RoleLookData.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>

namespace NetRcvMoveTestLocal
{
using Wire::Le;
using Wire::Packet;

// A path of sub id 1 or 13 with Steps points (X = 100 + k, Y = 200 + k),
// the count byte saying Declared.
std::string Path(DWORD Role, BYTE Speed, INT Declared, INT Steps)
{
    std::string P = Le(Role, 4) + Le(Speed, 1) + Le(0, 2) + Le(0, 2) + Le(0, 4) + Le(Declared, 1);
    for (INT k = 0; k < Steps; k++)
        P += Le(100 + k, 2) + Le(200 + k, 2) + Le(0, 4);
    return P;
}

// A role ID and a stop point on the terrain.
std::string StopAt(DWORD Role, WORD X, WORD Y)
{
    return Le(Role, 4) + Le(X, 2) + Le(Y, 2) + Le(0, 1);
}

// A flat scene of 40 x 30 cells from (1000, 2000) as the engine's map data,
// the own player 7 and another player 8 standing in it.
class NetRcvMoveTest : public GameRig
{
protected:
    static constexpr FLOAT OriginX = 1000.f, OriginY = 2000.f;
    enum : DWORD
    {
        OWN = 7,
        OTHER = 8,
        UNKNOWN = 99,
    };

    void SetUp() override
    {
        GameRig::SetUp();
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        const auto Scene = ZkTest::FMapSceneSpec::Grid(OriginX, OriginY, 40, 30, [](int, int) { return 0; });
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(Scene)}}));
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Engine->MapDataManager->Load(100));
        WriteMountItem();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Own = Insert(OWN, 160, 160);
        Other = Insert(OTHER, 320, 240);
        ASSERT_TRUE(Own && Own->Pawn && Other && Other->Pawn);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }
    // "Object.dat" with the mount 4100 (kind 49) that the mount messages name.
    static void WriteMountItem()
    {
        _ZK_ItemDataType Horse{};
        Horse.ItemID = 4100;
        Horse.ItemType = 49;
        Horse.LifeSkill = 100;
        std::string Bytes(4, '\0');
        Bytes[2] = 1;
        Bytes.append(reinterpret_cast<const char*>(&Horse), sizeof(Horse));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    FZkPlayer* Insert(DWORD RoleID, WORD X, WORD Y)
    {
        _ZK_RoleLookData L{};
        L.RoleID = RoleID;
        L.X = X;
        L.Y = Y;
        return Mgr->m_FZkRoleMgr->InsertPlayer(&L);
    }
    void Move(EMoveSub Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_Move, static_cast<BYTE>(Sub), Payload);
        FZKNetRcv().RCV_Move(P);
    }
    void Mount(BYTE Action, DWORD Role, const std::string& Rest = "")
    {
        FSMessagePacket P = Packet(ZKMSG_ItemMisc, 1, Le(3, 1) + Le(Action, 1) + Le(Role, 4) + Rest);
        FZKNetRcv().RCV_Mount(P);
    }
    static FLOAT AnimSpeedOf(BYTE Index) { return 2.f * FZkPathMove::SpeedOf(Index); }
    // The role walks its route to the end: each step the pawn stands on its
    // target and the follower goes on.
    static void WalkToTheEnd(FZkPlayer& Player)
    {
        for (INT i = 0; i < 100 && Player.Pawn->bZkMoving; i++)
        {
            Player.Pawn->SetLocation(Player.Pawn->ZkMoveTarget);
            Player.PathMove.CheckMove(0.05f);
        }
        ASSERT_FALSE(Player.Pawn->bZkMoving);
    }

    URecordingGUI* GUI = nullptr;
    FZkPlayer* Own = nullptr;
    FZkPlayer* Other = nullptr;
    std::u16string SavedBase;
};

TEST_F(NetRcvMoveTest, AnOtherPlayersPathTakesTenStepsAtMostAtTheCappedSpeed)
{
    Move(EMoveSub::Path, Path(OTHER, 75, 12, 12));
    ASSERT_EQ(Other->PathMove.GetTurnCount(), 11);
    EXPECT_FLOAT_EQ(Other->PathMove.GetTurn(10).Loc.X, OriginX + 109.f);
    EXPECT_FLOAT_EQ(Other->PathMove.GetTurn(10).Loc.Y, OriginY + 209.f);
    EXPECT_FLOAT_EQ(Other->Pawn->ZkAnimSpeed, AnimSpeedOf(59));
    EXPECT_FALSE(Other->bKnockBack);
}

TEST_F(NetRcvMoveTest, StepsBeyondThePayloadChangeNothing)
{
    const INT Turns = Other->PathMove.GetTurnCount();
    const FVector Where = Other->Pawn->Location;
    Move(EMoveSub::Path, Path(OTHER, 4, 5, 4));
    Move(EMoveSub::FloorPath, Le(OTHER, 4) + Le(4, 1) + Le(1, 2) + Le(1, 2) + Le(0, 1) + Le(0, 4) + Le(3, 1));
    Move(EMoveSub::StopInPlace, StopAt(OTHER, 200, 100).substr(0, 7));
    EXPECT_EQ(Other->PathMove.GetTurnCount(), Turns);
    EXPECT_EQ(Other->Pawn->Location, Where);
}

TEST_F(NetRcvMoveTest, TheOwnEchoMustEndOnThePendingPoint)
{
    const INT Turns = Own->PathMove.GetTurnCount();
    Mgr->PendingDestX = 102;
    Mgr->PendingDestY = 202;
    Move(EMoveSub::Path, Path(OWN, 4, 2, 2)); // ends on (101, 201)
    EXPECT_EQ(Own->PathMove.GetTurnCount(), Turns) << "dropped: the pawn keeps its own route";
    EXPECT_FLOAT_EQ(Own->Pawn->ZkAnimSpeed, AnimSpeedOf(4));
    EXPECT_EQ(Mgr->PendingDestX, 102);
    Move(EMoveSub::Path, Path(OWN, 4, 3, 3)); // ends on (102, 202)
    EXPECT_EQ(Own->PathMove.GetTurnCount(), 4);
    EXPECT_EQ(Mgr->PendingDestX, 0);
    EXPECT_EQ(Mgr->PendingDestY, 0);
    Mgr->PendingDestX = 500;
    Move(EMoveSub::KnockBackPath, Path(OWN, 4, 1, 1)); // no comparison
    EXPECT_TRUE(Own->bKnockBack);
    EXPECT_EQ(Own->PathMove.GetTurnCount(), 2);
}

TEST_F(NetRcvMoveTest, ForcedMovesHoldThePathsBack)
{
    const INT Turns = Other->PathMove.GetTurnCount();
    Mgr->bForcedMove = 1;
    Move(EMoveSub::KnockBackPath, Path(OTHER, 4, 1, 1));
    EXPECT_EQ(Other->PathMove.GetTurnCount(), Turns);
    EXPECT_FALSE(Other->bKnockBack);
}

TEST_F(NetRcvMoveTest, StopsByKind)
{
    const FVector Point = Engine->MapDataManager->GetZKWorldPos(200, 100, Other->Pawn, 0);
    // The own role's stop of sub 4 only ends its knock-back.
    Own->bKnockBack = true;
    const FVector OwnTarget = Own->Pawn->ZkMoveTarget;
    Move(EMoveSub::KnockBackEnd, StopAt(OWN, 200, 100));
    EXPECT_FALSE(Own->bKnockBack);
    EXPECT_EQ(Own->Pawn->ZkMoveTarget, OwnTarget);
    // Another role stops there; in place, it stands there at once.
    Move(EMoveSub::KnockBackEnd, StopAt(OTHER, 200, 100));
    EXPECT_EQ(Other->Pawn->ZkMoveTarget, Point);
    Other->Pawn->SetLocation(FVector(OriginX + 320.f, OriginY + 240.f, Other->Pawn->Location.Z));
    Move(EMoveSub::StopInPlace, StopAt(OTHER, 200, 100));
    EXPECT_EQ(Other->Pawn->Location, Point);
    // A lunge turns the pawn to the point first.
    Other->Pawn->SetLocation(FVector(OriginX + 320.f, OriginY + 100.f, Other->Pawn->Location.Z));
    Move(EMoveSub::LungeStop, StopAt(OTHER, 200, 100));
    EXPECT_EQ(Other->Pawn->Location, Point);
    EXPECT_EQ(Other->Pawn->DesiredRotation.Yaw, 32768) << "facing -X";
    EXPECT_FLOAT_EQ(Other->WrapTime, 1.f);
    // An unknown role stops nothing.
    Move(EMoveSub::Stop, StopAt(UNKNOWN, 1, 1));
}

TEST_F(NetRcvMoveTest, RoleBytesAndTheUiFlag)
{
    Move(EMoveSub::Fly, Le(OTHER, 4) + Le(1, 1));
    EXPECT_TRUE(Other->bFlying);
    Move(EMoveSub::Speed, Le(OTHER, 4) + Le(200, 1));
    EXPECT_FLOAT_EQ(Other->Pawn->ZkAnimSpeed, AnimSpeedOf(59));
    Other->Mount(4100); // the mount has two forms only while ridden
    Move(EMoveSub::MountTransform, Le(OTHER, 4) + Le(1, 1));
    EXPECT_TRUE(Other->bMountTransformed);
    Move(EMoveSub::MoveFlag, Le(3, 1));
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->MoveFlag, 3);
    FSMessagePacket P = Packet(ZKMSG_Move, 6, Le(OTHER, 4) + Le(0, 1)); // no case
    FZKNetRcv().RCV_Move(P);
    EXPECT_TRUE(Other->bFlying);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvMoveTest, MountActions)
{
    const FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    Mount(1, OWN, Le(0, 2) + Le(2, 1));
    EXPECT_EQ(Own->RoleState, FZkPlayer::STATE_MountSummon);
    EXPECT_EQ(Fight.GetBarState(), 1);
    EXPECT_EQ(GUI->Of("hud").size(), 1u);
    Mount(2, OWN, Le(4100, 2) + Le(1, 1));
    EXPECT_TRUE(Own->IsMounting());
    EXPECT_EQ(Own->GetMountID(), 4100);
    EXPECT_EQ(Own->RoleState, 0);
    EXPECT_TRUE(Fight.bBarClosing) << "the bar fades out";
    EXPECT_EQ(GUI->Of("update"), (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 613"}));
    GUI->Log.clear();
    Mount(4, OTHER); // not riding
    Mount(5, OWN);
    Mount(0, OWN);
    Mount(2, OWN, Le(1, 1)); // too short for its item and riding value
    EXPECT_TRUE(Own->IsMounting());
    EXPECT_TRUE(GUI->Log.empty());
    Mount(4, OWN);
    EXPECT_FALSE(Own->IsMounting());
    EXPECT_EQ(GUI->Of("update"), (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 614"}));
}

// The riding byte follows the own player's mount actions only, and getting
// off puts the own follower back to the walking speed.
TEST_F(NetRcvMoveTest, MountRidingByteAndSavedSpeed)
{
    struct
    {
        BYTE Action;
        DWORD Role;
        std::string Rest;
        BYTE Riding;
    } const Cases[] = {
        {1, OWN, Le(0, 2) + Le(7, 1), 7},    // summoning takes the value
        {1, OTHER, Le(0, 2) + Le(9, 1), 7},  // another role's does not
        {3, OWN, "", 0},                     // cancelled
        {2, OWN, Le(4100, 2) + Le(5, 1), 5}, // mounted
        {4, OWN, "", 0},                     // got off
    };
    for (const auto& C : Cases)
    {
        Mount(C.Action, C.Role, C.Rest);
        EXPECT_EQ(GUI->MountSlot, C.Riding) << "action " << int(C.Action) << " role " << C.Role;
    }
    Mount(2, OWN, Le(4100, 2) + Le(5, 1));
    Own->PathMove.UpdateSpeednAnim(59);
    ASSERT_NE(Own->PathMove.GetSavedMoveSpeed(), 216.f);
    Mount(4, OWN);
    EXPECT_FLOAT_EQ(Own->PathMove.GetSavedMoveSpeed(), 216.f);
    Other->Mount(4100);
    Other->PathMove.UpdateSpeednAnim(59);
    Mount(4, OTHER);
    EXPECT_NE(Other->PathMove.GetSavedMoveSpeed(), 216.f) << "another role's follower keeps its speed";
}

// A push walks the role along a found route, dazed and with its effect; the
// arrival ends both.
TEST_F(NetRcvMoveTest, APushDazesTheRoleUntilItArrives)
{
    RoleTest::RegisterEffect(TEXT("L7706z"));
    Move(EMoveSub::Pushed, Le(OTHER, 4) + Le(75, 1) + Le(0, 2) + Le(0, 2) + Le(200, 2) + Le(100, 2));
    EXPECT_TRUE(Other->IsDazing());
    ASSERT_EQ(Other->BodyEffectEmitters.Num(), 1);
    EXPECT_EQ(Other->BodyEffectEmitters(0)->Tag, FName(TEXT("L7706z")));
    EXPECT_FLOAT_EQ(Other->Pawn->ZkAnimSpeed, AnimSpeedOf(59));
    const auto& End = Other->PathMove.GetTurn(Other->PathMove.GetTurnCount() - 1);
    // The route ends in the point's cell.
    EXPECT_NEAR(End.Loc.X, OriginX + 200.f, 8.f);
    EXPECT_NEAR(End.Loc.Y, OriginY + 100.f, 8.f);
    WalkToTheEnd(*Other);
    EXPECT_FALSE(Other->IsDazing());
    EXPECT_EQ(Other->BodyEffectEmitters.Num(), 0);
}

// The server walks a role straight to a point at speed index 4; the own
// role's forced move holds the paths back until the own pawn arrives.
TEST_F(NetRcvMoveTest, AForcedMoveOfTheOwnRoleEndsOnArrival)
{
    Move(EMoveSub::ForcedMove, Le(OWN, 4) + Le(200, 2) + Le(100, 2) + Le(0, 1));
    EXPECT_EQ(Mgr->bForcedMove, 1);
    EXPECT_EQ(Own->Pawn->ZkMoveTarget, Engine->MapDataManager->GetZKWorldPos(200, 100, Own->Pawn, 0));
    EXPECT_FLOAT_EQ(Own->Pawn->ZkAnimSpeed, AnimSpeedOf(4));
    WalkToTheEnd(*Own);
    EXPECT_EQ(Mgr->bForcedMove, 0);
    Move(EMoveSub::ForcedMove, Le(OTHER, 4) + Le(200, 2) + Le(100, 2) + Le(0, 1));
    EXPECT_EQ(Mgr->bForcedMove, 0) << "another role's forced move holds nothing back";
    EXPECT_TRUE(Other->Pawn->bZkMoving);
}

// A slide sends the pawn straight to the point at the speed it has.
TEST_F(NetRcvMoveTest, ASlideKeepsThePawnsSpeed)
{
    Other->Pawn->GroundSpeed = 150.f;
    Move(EMoveSub::Slide, Le(OTHER, 4) + Le(0, 1) + Le(200, 2) + Le(100, 2) + Le(0, 2));
    EXPECT_TRUE(Other->Pawn->bZkMoving);
    EXPECT_EQ(Other->Pawn->ZkMoveTarget, Engine->MapDataManager->GetZKWorldPos(200, 100, Other->Pawn, 0));
    EXPECT_FLOAT_EQ(Other->Pawn->GroundSpeed, 150.f);
}

// The answer to a stuck own player counts only for the pending point: the
// pawn steps aside from a server position near it, without telling the
// server, and the click is planned again.
TEST_F(NetRcvMoveTest, AStuckAnswerStepsAsideAndClicksAgain)
{
    Mgr->PendingDestX = 200;
    Mgr->PendingDestY = 100;
    const INT Turns = Own->PathMove.GetTurnCount();
    Move(EMoveSub::StuckAnswer, Le(165, 2) + Le(160, 2) + Le(201, 2) + Le(100, 2));
    EXPECT_EQ(Own->PathMove.GetTurnCount(), Turns) << "an answer to another point";
    EXPECT_TRUE(Net->Calls.empty());
    Move(EMoveSub::StuckAnswer, Le(165, 2) + Le(160, 2) + Le(200, 2) + Le(100, 2));
    EXPECT_EQ(Mgr->SendSuppressed, 0);
    // Off line, the planned click is walked at once.
    const auto& End = Own->PathMove.GetTurn(Own->PathMove.GetTurnCount() - 1);
    EXPECT_NEAR(End.Loc.X, OriginX + 200.f, 8.f) << "the click is planned again";
    EXPECT_NEAR(End.Loc.Y, OriginY + 100.f, 8.f);
}
} // namespace NetRcvMoveTestLocal
