// Players in the world: built from their look records with a pawn standing
// on their cell, walking routes over frames, moved and stopped by the
// server's messages, and the load queue that builds them a few at a time.
#include "../WorldFixture.h"

#include "MapPackBuilder.h"
#include "Pawn.h"
#include "game/manager/FZkGameMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleLookData.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <string>

namespace PlayersInWorldTestLocal
{
using FTurn = ZkMap::FI_PathTurn;

// A flat scene of 40 x 30 cells from the origin (1000, 2000) loaded as the
// engine's map data, and the game manager with its role manager.
class PlayersInWorld : public WorldFixture
{
protected:
    // World position of the map's corner. Roles are placed by X and Y counted in world units from
    // here, not by cell index: a role at X 160 stands at world X 1160.
    static constexpr FLOAT OriginX = 1000.f, OriginY = 2000.f;

    // The steps depend on each other: the base directory has to point at the test's install before
    // the pack is written and loaded, and the map is handed to the engine before the game manager
    // is made. If Load fails, the ASSERT leaves SetUp early and the test body is skipped, but
    // TearDown still runs. Mgr is then still nullptr, and deleting that does nothing.
    void SetUp() override
    {
        WorldFixture::SetUp();
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        // Each char becomes one UTF-16 unit, so the install path has to be plain ASCII.
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        const auto Scene = ZkTest::FMapSceneSpec::Grid(OriginX, OriginY, 40, 30, [](int, int) { return 0; });
        // The entry's name is the map's ID as text; the Load(100) below asks for the same number.
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(Scene)}}));
        Map = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Map->Load(100));
        Engine->MapDataManager = Map;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Roles = Mgr->m_FZkRoleMgr;
    }
    // Undoes SetUp from the end: the manager is deleted while GZkGameMgr still points at it, and
    // the map once the engine no longer refers to it. The base directory holds for the whole
    // process, so it is put back for the tests that follow.
    void TearDown() override
    {
        delete Mgr;
        GZkGameMgr = nullptr;
        Engine->MapDataManager = nullptr;
        delete Map;
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
        WorldFixture::TearDown();
    }

    // Fields not named here stay zero, which gives Gender 0, no equipment and no camp. WeaponDrawn
    // is set because zero there means a sheathed weapon, and a test that wants that clears it
    // itself.
    static _ZK_RoleLookData Look(DWORD RoleID, WORD X, WORD Y, BYTE State = 0)
    {
        _ZK_RoleLookData L{};
        L.RoleID = RoleID;
        L.X = X;
        L.Y = Y;
        L.State = State;
        L.WeaponDrawn = 1;
        return L;
    }
    // Builds the player at once and returns nullptr when that fails. The record lives on the stack
    // for the length of the call, so the manager may not hold on to its address.
    FZkPlayer* Insert(DWORD RoleID, WORD X, WORD Y, BYTE State = 0)
    {
        _ZK_RoleLookData L = Look(RoleID, X, Y, State);
        return Roles->InsertPlayer(&L);
    }
    // Unlike Insert this makes no player yet: the role waits in the load queue until it is asked
    // for by ID or a tick takes its turn.
    void Queue(DWORD RoleID, WORD X, WORD Y, BYTE State = 0)
    {
        _ZK_RoleLookData L = Look(RoleID, X, Y, State);
        Roles->PutRoletoQue(&L);
    }
    // The own player as the area message makes it.
    FZkPlayer* EnterOwn(DWORD RoleID = 1, WORD X = 160, WORD Y = 160)
    {
        FZkPlayer* Own = Insert(RoleID, X, Y);
        Mgr->SetMyPlayer(Own);
        // The pawn is registered apart from the player. Until it is set, the role manager's tick
        // steps no path mover, not even those of other players.
        Mgr->SetMyPawn(Own ? Own->Pawn : nullptr);
        return Own;
    }
    // The IDs in queue order, front first, so that a test can compare the order as well as the
    // content.
    std::vector<DWORD> QueuedIDs()
    {
        std::vector<DWORD> IDs;
        for (_ZK_RoleLoadQueData* Record : Roles->GetZkRoleLoadQue())
            IDs.push_back(Record->Look.RoleID);
        return IDs;
    }
    // A frame: the engine moves the pawns, the game ticks its players.
    void Frame(FLOAT DeltaSeconds)
    {
        // The engine goes first, so that the role manager's tick sees the positions the pawns have
        // reached in this frame and not those of the frame before.
        Level->Tick(LEVELTICK_All, DeltaSeconds);
        Roles->Tick(DeltaSeconds);
    }
    // Takes map units and adds the origin. The height is left out, as it depends on the pawn's
    // collision size.
    static void ExpectAtCell(const APawn* Pawn, FLOAT X, FLOAT Y)
    {
        EXPECT_NEAR(Pawn->Location.X, OriginX + X, 1e-3);
        EXPECT_NEAR(Pawn->Location.Y, OriginY + Y, 1e-3);
    }

    CI_ZKGameMapDataManager* Map = nullptr;
    FZkGameMgr* Mgr = nullptr;
    // Belongs to Mgr and goes with it; the fixture does not delete it.
    FZkRoleMgr* Roles = nullptr;
    std::u16string SavedBase;
};

TEST_F(PlayersInWorld, AnInsertedPlayerStandsOnItsCellWithItsPawn)
{
    FZkPlayer* Player = Insert(42, 160, 96);
    ASSERT_NE(Player, nullptr);
    EXPECT_TRUE(Player->bPawnReady);
    EXPECT_EQ(Player->RoleID, 42u);
    EXPECT_EQ(Roles->GetPlayerHashbyID(42), Player);
    ASSERT_TRUE(InLevel(Player->Pawn));
    EXPECT_TRUE(Player->Pawn->IsA(AZkBasePawn::StaticClass()));
    EXPECT_EQ(ZkPlayerOf(Player->Pawn), Player);
    EXPECT_EQ(Player->PathMove.GetPawn(), Player->Pawn);
    ExpectAtCell(Player->Pawn, 160, 96);
    // A standing player has a route of one turn, which does not count as moving.
    EXPECT_EQ(Player->PathMove.GetTurnCount(), 1);
    EXPECT_FALSE(Player->Pawn->bZkMoving);

    // A second look of the same role replaces the player and its pawn.
    APawn* OldPawn = Player->Pawn;
    // The second insert deletes the first player, so Player may not be used from here on. Its pawn
    // was noted beforehand to check that it left the level.
    FZkPlayer* Again = Insert(42, 320, 96);
    ASSERT_NE(Again, nullptr);
    EXPECT_FALSE(InLevel(OldPawn));
    // The new player takes the old one's place under the ID; a second entry would leave two
    // players answering to 42.
    EXPECT_EQ(Roles->PlayerHash.Num(), 1);
    ExpectAtCell(Again->Pawn, 320, 96);
}

TEST_F(PlayersInWorld, TheLookRecordGivesStatesAndKeptValues)
{
    // Sitting, death and flight are kept in separate members, so each case checks all three: a
    // dead or flying role must have SitStatus 0, and a seated one must be neither dead nor flying.
    const struct
    {
        BYTE State;
        INT SitStatus;
        bool bDead, bFlying;
    } Cases[] = {
        {0, 0, false, false},
        {_ZK_RoleLookData::STATE_Seated, ZST_Seat1, false, false},
        {_ZK_RoleLookData::STATE_Meditating, ZST_Zazen, false, false},
        {_ZK_RoleLookData::STATE_Dead, 0, true, false},
        {_ZK_RoleLookData::STATE_Flying, 0, false, true},
    };
    // The ID is the same in each round, so each insert replaces the player of the round before and
    // no state is carried over.
    for (const auto& C : Cases)
    {
        // Without the cast the BYTE would be printed as a character.
        SCOPED_TRACE(int(C.State));
        FZkPlayer* Player = Insert(7, 100, 100, C.State);
        ASSERT_NE(Player, nullptr);
        EXPECT_EQ(Player->SitStatus, C.SitStatus);
        EXPECT_EQ(Player->bDead, C.bDead);
        EXPECT_EQ(Player->bFlying, C.bFlying);
    }

    _ZK_RoleLookData L = Look(8, 100, 100);
    L.BaseLook.Gender = 1;
    L.WeaponDrawn = 0;
    L.School = 3;
    L.Camp = 2;
    L.PKColorIndex = 9;
    // A low and a high slot are filled, so that a copy that stops short is noticed.
    L.Equip[0] = 1201;
    L.Equip[15] = 77;
    FZkPlayer* Player = Roles->InsertPlayer(&L);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(Player->Look.Gender, 1);
    EXPECT_TRUE(Player->IsSheathed());
    EXPECT_EQ(Player->School, 3);
    EXPECT_EQ(Player->Camp, 2);
    EXPECT_EQ(Player->PKColorIndex, 9);
    EXPECT_EQ(Player->ServerEquipIDs[0], 1201);
    EXPECT_EQ(Player->ServerEquipIDs[15], 77);
    // Has Gender 0 from the zeroed record. The heights are compared with each other, so the check
    // does not depend on the pawn's default height.
    FZkPlayer* Male = Insert(9, 120, 100);
    ASSERT_NE(Male, nullptr);
    EXPECT_FLOAT_EQ(Player->Pawn->CollisionHeight, Male->Pawn->CollisionHeight - 3.f)
        << "a female body is lower";
}

TEST_F(PlayersInWorld, APlayerWithoutALevelIsNotBuilt)
{
    // There is nowhere to spawn the pawn now. The insert has to give up as a whole: nullptr comes
    // back and no half-built player is left in the hash.
    Engine->GLevel = nullptr;
    EXPECT_EQ(Insert(42, 160, 96), nullptr);
    EXPECT_EQ(Roles->PlayerHash.Num(), 0);
    // Put back for TearDown. The checks above are EXPECTs and not ASSERTs, so that this line is
    // reached even when one fails.
    Engine->GLevel = Level;
}

// The route is made as the game makes one: the player's present turn as the start, the terrain's
// turn at the wanted point as the end, and the path finder between them. Count comes back as the
// number of turns used, so Route[Count - 1] is the goal.
TEST_F(PlayersInWorld, ARouteWalksTheOwnPawnThereOverFrames)
{
    FZkPlayer* Own = EnterOwn(1, 160, 160);
    ASSERT_NE(Own, nullptr);
    FTurn From, To;
    ASSERT_TRUE(Own->PathMove.GetNowPathTurn(From));
    ASSERT_TRUE(Map->GetTerrainPathTurn(FVector(OriginX + 400, OriginY + 240, 0), To));
    FTurn Route[FZkPathMove::MAX_TURNS];
    int Count = 0;
    ASSERT_TRUE(Map->PathFinding(From, To, Route, FZkPathMove::MAX_TURNS, Count));
    Own->PathMove.UpdateSpeednAnim(4);
    Own->PathMove.SetMovePath(Route, Count);
    ASSERT_TRUE(Own->Pawn->bZkMoving);

    int Frames = 0;
    FLOAT Nearest = 1e9f;
    // 400 frames of 0.05 seconds allow 20 seconds of walking. The cap ends the loop when the pawn
    // does not arrive, so that the test fails instead of hanging.
    for (; Frames < 400 && Own->Pawn->bZkMoving; Frames++)
    {
        Frame(0.05f);
        // Size2D leaves the height out, so only the distance over the ground counts.
        Nearest = std::min(Nearest, (Own->Pawn->Location - Route[Count - 1].Loc).Size2D());
    }
    EXPECT_FALSE(Own->Pawn->bZkMoving) << "the walk ends";
    EXPECT_GT(Frames, 10) << "the walk takes frames, not one jump";
    // Compared with the last turn and not with 400 and 240, since the turn's own point is what the
    // mover walks to.
    EXPECT_NEAR(Own->Pawn->Location.X, Route[Count - 1].Loc.X, 1e-3);
    EXPECT_NEAR(Own->Pawn->Location.Y, Route[Count - 1].Loc.Y, 1e-3);
    EXPECT_LT(Nearest, FZkPathMove::ArriveDistance);
}

TEST_F(PlayersInWorld, WithoutTheOwnPawnNoPlayerWalks)
{
    FZkPlayer* Other = Insert(42, 160, 160);
    ASSERT_TRUE(Roles->PlayerSetMove(42, 17, 400, 160));
    // Cleared so that an acceleration seen after a tick can only come from the path mover.
    // Roles->Tick is called without the level's tick for the same reason.
    Other->Pawn->Acceleration = FVector();
    Roles->Tick(0.05f);
    EXPECT_EQ(Other->Pawn->Acceleration, FVector()) << "the path mover did not step";
    EnterOwn();
    Roles->Tick(0.05f);
    // The goal lies at X 400 and the pawn stands at 160, so the mover has to push it towards
    // greater X.
    EXPECT_GT(Other->Pawn->Acceleration.X, 0.f);
}

TEST_F(PlayersInWorld, MoveAndStopReachKnownPlayersOnly)
{
    // The ID is neither among the players nor in the load queue, and both calls report that with
    // false.
    EXPECT_FALSE(Roles->PlayerSetMove(99, 17, 400, 160));
    EXPECT_FALSE(Roles->PlayerSetStop(99, 400, 160, 0, true));

    FZkPlayer* Other = Insert(42, 160, 160);
    ASSERT_TRUE(Roles->PlayerSetMove(42, 17, 400, 160));
    APawn* Pawn = Other->Pawn;
    EXPECT_TRUE(Pawn->bZkMoving);
    EXPECT_NEAR(Pawn->ZkMoveTarget.X, OriginX + 400, 1e-3);
    EXPECT_NEAR(Pawn->ZkMoveTarget.Y, OriginY + 160, 1e-3);
    EXPECT_FLOAT_EQ(Pawn->ZkAnimSpeed, 2.f * FZkPathMove::SpeedOf(17));
    // The ground speed is cut to a whole number by way of WORD, so the expected value is cut in
    // the same way.
    EXPECT_FLOAT_EQ(Pawn->GroundSpeed, WORD(FZkPathMove::VelocityOf(17)));

    // Without force a stop point within two seconds of walking is walked
    // to; one farther off puts the pawn there; force always does.
    const struct
    {
        // Each stop starts from X 160 at a ground speed of 100, so two seconds cover 200 units.
        // 260 is 100 away and is walked to; 460 is 300 away and snaps; 180 is only 20 away, but
        // force snaps it all the same.
        WORD X;
        bool bForce, bSnaps;
    } Cases[] = {{260, false, false}, {460, false, true}, {180, true, true}};
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.X));
        // The case before may have moved the pawn or changed its speed, so both are set again. The
        // height is kept.
        Pawn->SetLocation(FVector(OriginX + 160, OriginY + 160, Pawn->Location.Z));
        Pawn->GroundSpeed = 100.f;
        ASSERT_TRUE(Roles->PlayerSetStop(42, C.X, 160, 0, C.bForce));
        // The target is the stop point whether the pawn walks or is put there.
        EXPECT_NEAR(Pawn->ZkMoveTarget.X, OriginX + C.X, 1e-3);
        EXPECT_NEAR(Pawn->Location.X, OriginX + (C.bSnaps ? C.X : 160), 1e-3);
    }
}

TEST_F(PlayersInWorld, TheOwnPlayerStopsOnTheStopCell)
{
    FZkPlayer* Own = EnterOwn(1, 160, 160);
    Own->PathMove.UpdateSpeednAnim(17);
    ASSERT_TRUE(Roles->PlayerSetMove(1, 17, 400, 160));
    // No frame is run between the move towards 400 and this stop at 200, so the pawn can reach the
    // stop cell only by being put there.
    ASSERT_TRUE(Roles->PlayerSetStop(1, 200, 160, 0, true));
    EXPECT_FALSE(Own->Pawn->bZkMoving) << "a forced stop stands on the stop cell";
    FTurn Stop;
    ASSERT_TRUE(Map->GetTerrainPathTurn(FVector(OriginX + 200, OriginY + 160, 0), Stop));
    EXPECT_NEAR(Own->Pawn->Location.X, Stop.Loc.X, 1e-3);
    EXPECT_NEAR(Own->Pawn->Location.Y, Stop.Loc.Y, 1e-3);
}

TEST_F(PlayersInWorld, AQueuedRoleIsBuiltOnRequestOrOneAFrameInterval)
{
    Queue(11, 100, 100);
    // Of the three queries only GetPlayerbyID may build a queued role, and even that needs the own
    // player first. The other two just look at what is already there.
    EXPECT_EQ(Roles->GetPlayerHashbyID(11), nullptr);
    EXPECT_EQ(Roles->GetPawnbyRoleID(11), nullptr) << "the pawn query does not build";
    EXPECT_EQ(Roles->GetPlayerbyID(11), nullptr) << "nothing is built before the own player";

    EnterOwn();
    FZkPlayer* Built = Roles->GetPlayerbyID(11);
    ASSERT_NE(Built, nullptr) << "a request builds at once";
    EXPECT_TRUE(QueuedIDs().empty());
    ExpectAtCell(Built->Pawn, 100, 100);

    // Gathering roles wait behind the others; one role per 0.6 seconds.
    Queue(21, 100, 120, 21);
    Queue(22, 100, 140, 21);
    Queue(23, 100, 160, 3);
    // No tick has run before, so the timer goes 0.3, then 0.6, and one role is built. It is 23,
    // though queued last, because 21 and 22 are gathering. The next 0.59 falls short of the
    // interval; 0.02 more makes 0.61, and 21 is taken, the older of the two left.
    Roles->Tick(0.3f);
    EXPECT_EQ(QueuedIDs(), (std::vector<DWORD>{21, 22, 23}));
    Roles->Tick(0.3f);
    EXPECT_EQ(QueuedIDs(), (std::vector<DWORD>{21, 22}));
    Roles->Tick(0.59f);
    EXPECT_EQ(QueuedIDs(), (std::vector<DWORD>{21, 22}));
    Roles->Tick(0.02f);
    EXPECT_EQ(QueuedIDs(), (std::vector<DWORD>{22}));
    EXPECT_NE(Roles->GetPlayerHashbyID(21), nullptr);
}

TEST_F(PlayersInWorld, TheQueueWaitsWhileTravelling)
{
    EnterOwn();
    Queue(11, 100, 100);
    Mgr->bTravelling = 1;
    // One second is more than the 0.6 a build needs, so only the travel flag can be holding the
    // queue back. It stops the request by ID as well.
    Roles->Tick(1.f);
    EXPECT_EQ(QueuedIDs(), std::vector<DWORD>{11});
    EXPECT_EQ(Roles->GetPlayerbyID(11), nullptr);
    Mgr->bTravelling = 0;
    Roles->Tick(1.f);
    EXPECT_TRUE(QueuedIDs().empty());
}

TEST_F(PlayersInWorld, ARoleThatFailsToBuildIsRetriedAfterTheOthers)
{
    EnterOwn();
    Queue(11, 100, 100);
    Queue(12, 120, 100);
    // Makes the build fail while the own player exists, so that the request gets as far as trying.
    Engine->GLevel = nullptr;
    EXPECT_EQ(Roles->GetPlayerbyID(11), nullptr);
    // The failed role goes from the front to the back instead of being dropped, so it does not
    // block 12.
    EXPECT_EQ(QueuedIDs(), (std::vector<DWORD>{12, 11}));
    Engine->GLevel = Level;
}

TEST_F(PlayersInWorld, QueuedRolesWalkAndStopInTheirRecords)
{
    EnterOwn();
    Queue(11, 100, 100);
    ASSERT_TRUE(Roles->PlayerSetMove(11, 4, 300, 100));
    // The reference is good only while the role is queued; it may not be read after the build
    // below.
    const _ZK_RoleLoadQueData& Record = *Roles->GetZkRoleLoadQue()(0);
    EXPECT_EQ(Record.SpeedIndex, 4);
    EXPECT_EQ(Record.TargetX, 300);
    // The way from (100, 100) to (300, 100) runs along X alone, so the whole speed is in VelX.
    EXPECT_FLOAT_EQ(Record.VelX, 2.f * FZkPathMove::SpeedOf(4));
    EXPECT_FLOAT_EQ(Record.VelY, 0.f);

    // Half a second at 120 a second, then the role built walks on.
    Roles->Tick(0.5f);
    // The tick of 0.5 is below the 0.6 interval, so it moved the record without building it: 100 +
    // 0.5 * 120 = 160. This request is what builds the player, from the moved position and with
    // the old target.
    FZkPlayer* Built = Roles->GetPlayerbyID(11);
    ASSERT_NE(Built, nullptr);
    ExpectAtCell(Built->Pawn, 160, 100);
    EXPECT_TRUE(Built->Pawn->bZkMoving);
    EXPECT_NEAR(Built->Pawn->ZkMoveTarget.X, OriginX + 300, 1e-3);

    // A stop puts a queued role's position and target on the stop point.
    Queue(12, 100, 100);
    ASSERT_TRUE(Roles->PlayerSetMove(12, 4, 300, 100));
    ASSERT_TRUE(Roles->PlayerSetStop(12, 140, 110, 0, false));
    // Role 11 left the queue when it was built, so 12 is at the front.
    const _ZK_RoleLoadQueData& Stopped = *Roles->GetZkRoleLoadQue()(0);
    EXPECT_EQ(Stopped.SpeedIndex, 0);
    EXPECT_EQ(Stopped.Look.X, 140);
    EXPECT_EQ(Stopped.Look.Y, 110);
    EXPECT_EQ(Stopped.TargetX, 140);
    EXPECT_EQ(Stopped.TargetY, 110);
}

TEST_F(PlayersInWorld, QueueingAPlayerDeletesItAndItsPendingDeath)
{
    EnterOwn();
    FZkPlayer* Other = Insert(42, 160, 96);
    APawn* OldPawn = Other->Pawn;
    // The request is still pending when the same ID is queued again. It was meant for the old
    // player and must not reach the new one.
    Roles->EnqueuePlayerDeath(42);
    Queue(42, 200, 96);
    EXPECT_FALSE(InLevel(OldPawn));
    EXPECT_EQ(Roles->GetPlayerHashbyID(42), nullptr);
    EXPECT_EQ(QueuedIDs(), std::vector<DWORD>{42});
    // Long enough to handle pending deaths, but far below the build interval, so 42 cannot leave
    // the queue by being built.
    Roles->Tick(0.01f);
    EXPECT_EQ(QueuedIDs(), std::vector<DWORD>{42}) << "the death request went with the old player";

    // A death request takes the player at the start of the next tick.
    FZkPlayer* Built = Roles->GetPlayerbyID(42);
    ASSERT_NE(Built, nullptr);
    Roles->EnqueuePlayerDeath(42);
    Roles->Tick(0.01f);
    EXPECT_EQ(Roles->GetPlayerHashbyID(42), nullptr);
}

TEST_F(PlayersInWorld, AfterATravelTheOwnPlayerWaitsUnderTheIDZero)
{
    FZkPlayer* Own = EnterOwn(5);
    Insert(42, 160, 96);
    Queue(43, 100, 100);
    // Takes away player 42 and the queued 43, and files the own player under 0 instead of 5. The
    // object and its pawn stay the same.
    Roles->RemoveOtherPlayer();
    EXPECT_EQ(Roles->PlayerHash.Num(), 1);
    EXPECT_EQ(Roles->GetPlayerHashbyID(0), Own);
    EXPECT_EQ(Own->RoleID, 0u);
    EXPECT_TRUE(QueuedIDs().empty());

    APawn* OwnPawn = Own->Pawn;
    // Removing the own player also clears the game manager's pointers to it and its pawn, which
    // would otherwise outlive them. With the entry gone, the second call returns false.
    EXPECT_TRUE(Roles->RemovePlayer(0));
    EXPECT_FALSE(InLevel(OwnPawn));
    EXPECT_EQ(Mgr->GetMyPlayer(), nullptr);
    EXPECT_EQ(Mgr->GetMyPawn(), nullptr);
    EXPECT_FALSE(Roles->RemovePlayer(0));
}
} // namespace PlayersInWorldTestLocal
