// The own pet's AI: the enemy list and its memory, the engage modes, the
// long fight, the chase distance, stopping, returning while charging, the
// heal thresholds and the sorting of the configured arts.
#include "PetAIRig.h"

#include "MapPackBuilder.h"

namespace PetAITestLocal
{
using FightDataFiles::Formula;

const WORD HealArt = 301, MasterHealArt = 302, BuffArt = 303, DroppedArt = 304, AttackArt = 305,
           MixedHealArt = 306;
// Numbers of formula records, which an art's MaxDistanceFactor refers to; Far300 stands for a
// reach of 300.
const WORD Zero = 1, Far300 = 2;
const DWORD EnemyID = 33;

// Adds six arts, two statuses and an enemy player to the rig. On the X axis the own player stands
// at 0, the pet at 100 and the enemy at 500, and the expected distances below are counted from
// these places.
class PetAITest : public PetAIRig
{
protected:
    void SetUp() override
    {
        PetAIRig::SetUp();
        std::vector<WogonDataType> Arts = {PetArt(HealArt, 14, true), PetArt(MasterHealArt, 11, true),
                                           PetArt(BuffArt, 14, true), PetArt(DroppedArt, 14, true),
                                           PetArt(AttackArt, 23),     PetArt(MixedHealArt, 14, true)};
        // The types and statuses set here decide the list an art is sorted into: 15 and 68 are
        // heals, a helpful art with a status is a buff, and DroppedArt, helpful with neither, goes
        // nowhere.
        Arts[0].Type = Arts[1].Type = 15;
        Arts[2].ChannelStatusID = 77;
        Arts[4].MaxDistanceFactor = Far300;
        Arts[4].ChannelStatusID = 88;
        Arts[5].Type = 68;
        StatusDataType Buff{}, Mark{};
        Buff.StatusID = 77;
        Mark.StatusID = 88;
        // Has to be written before StartWorld, which makes the manager.
        FightDataFiles::Write("Status.dat", std::vector<StatusDataType>{Buff, Mark});
        // DroppedArt and MixedHealArt are left out of the learned arts, so the sorting test also
        // covers arts the pet has not learned.
        StartWorld(Arts, {Formula(Zero, 1, 0), Formula(Far300, 1, 300)},
                   {HealArt, MasterHealArt, BuffArt, AttackArt});
        Enemy = AddPlayer(EnemyID, FVector(500, 0, 0));
        Tick(0.01f); // the AI takes the own pet and player
    }
    void Tick(FLOAT DeltaTime) { Pets->Tick(DeltaTime); }
    // A fresh fight: no targets, no enemies, the state and mode given.
    void Restart(INT State, INT Mode = FTzPetMgr::AI_Following)
    {
        // The travel check empties the enemy list and the targets, but only while a pet is
        // summoned, so SummonSlot must not be 0 here. State and mode are set after it so that the
        // given values stand, and Clear comes last to drop calls made on the way. The engage mode,
        // statuses and positions stay as they were.
        Pets->CheckTravelMap(0, 0, 0);
        Pets->AIState = State;
        Pets->AIMode = Mode;
        Clear();
    }

    FZkPlayer* Enemy = nullptr;
};

TEST_F(PetAITest, AnEnemyIsForgottenThreeSecondsAfterItsLastAttack)
{
    ASSERT_EQ(Pets->MyPet, Pet);
    ASSERT_EQ(Pets->MasterPlayer, Own);
    // In mode 1 a report does not start a fight, so the pet keeps following and the list merely
    // ages.
    Pets->AIEngageMode = 1;
    Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
    ASSERT_EQ(Pets->EnemyList.Num(), 1);
    Tick(2.f);
    Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
    ASSERT_EQ(Pets->EnemyList.Num(), 1) << "a second attack refreshes the entry";
    // Back to the full 3 seconds, not added to the 1 second left. The next 2.9 seconds leave 0.1,
    // which the 0.2 after them uses up; without the refresh the entry would be gone at the first
    // of these two checks.
    EXPECT_FLOAT_EQ(Pets->EnemyList(0)->TimeLeft, 3.f);
    Tick(2.9f);
    EXPECT_EQ(Pets->EnemyList.Num(), 1);
    Tick(0.2f);
    EXPECT_EQ(Pets->EnemyList.Num(), 0);

    Pets->CheckEnemyAttackUs(ETT_Player, OwnID);
    EXPECT_EQ(Pets->EnemyList.Num(), 0) << "the own player is no enemy";
    Pets->AIState = FTzPetMgr::AI_Returning;
    Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
    Pets->CheckMasterAttackEnemy(ETT_Player, EnemyID);
    EXPECT_EQ(Pets->EnemyList.Num(), 0) << "a returning pet notes nothing";

    // Following again, the master's own attack notes the enemy as well, which gives the two
    // travels below an entry to keep or to clear.
    Pets->AIState = FTzPetMgr::AI_Following;
    Pets->CheckMasterAttackEnemy(ETT_Player, EnemyID);
    Pets->SummonSlot = 0;
    Pets->CheckTravelMap(0, 10, 10);
    EXPECT_EQ(Pets->EnemyList.Num(), 1) << "a travel without a summoned pet changes nothing";
    Pets->SummonSlot = 1;
    Pets->CheckTravelMap(0, 10, 10);
    EXPECT_EQ(Pets->EnemyList.Num(), 0);
    EXPECT_FALSE(Pets->EnemyCandidate.IsSet());
}

TEST_F(PetAITest, OfEnemiesAtEqualDistancesTheFirstAddedIsNearest)
{
    // From the pet at X 100, Near is 50 units away and the other two are exactly 500.
    FZkPlayer* Near = AddPlayer(41, FVector(150, 0, 0));
    FZkPlayer* North = AddPlayer(42, FVector(100, 500, 0));
    FZkPlayer* South = AddPlayer(43, FVector(100, -500, 0));
    Pets->AIEngageMode = 1;
    // Both orders are run so that a tie decided by ID or by direction would fail in one of them.
    for (bool bNorthFirst : {true, false})
    {
        Restart(FTzPetMgr::AI_Following);
        Pets->CheckEnemyAttackUs(ETT_Player, Near->RoleID);
        Pets->CheckEnemyAttackUs(ETT_Player, (bNorthFirst ? North : South)->RoleID);
        Pets->CheckEnemyAttackUs(ETT_Player, (bNorthFirst ? South : North)->RoleID);
        EXPECT_EQ(Pets->EnemyCandidate.GetID(), Near->RoleID)
            << "farther enemies do not replace the candidate";
        // Purging the candidate's pawn drops its entry, three becoming two, and picks a new
        // candidate from the rest, here between two equal distances.
        Pets->PurgeSelectActor(Near->Pawn);
        EXPECT_EQ(Pets->EnemyList.Num(), 2);
        EXPECT_EQ(Pets->EnemyCandidate.GetID(), (bNorthFirst ? North : South)->RoleID);
    }
    // Purging the pet's own pawn makes the manager let go of both pet and pawn. The pet object
    // itself still belongs to the rig, which deletes it in TearDown.
    Pets->PurgeSelectActor(PetPawn);
    EXPECT_EQ(Pets->MyPet, nullptr);
    EXPECT_EQ(Pets->MyPetPawn, nullptr);
}

TEST_F(PetAITest, EngageModesDecideWhoStartsAndEndsAFight)
{
    const struct
    {
        INT Mode;
        bool bJoinsByItself; // an attack report starts the fight
        bool bGoesOnWithCandidate;
    } Cases[] = {{0, true, true}, {1, false, false}, {2, false, true}};
    for (const auto& C : Cases)
    {
        Restart(FTzPetMgr::AI_Following);
        // Set in each round because Restart leaves the engage mode alone.
        Pets->AIEngageMode = C.Mode;
        Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
        EXPECT_EQ(Pets->AIState, C.bJoinsByItself ? FTzPetMgr::AI_Fighting : FTzPetMgr::AI_Following)
            << "mode " << C.Mode;
        Pets->AIState = FTzPetMgr::AI_Fighting; // as the attack command leaves it
        // One step decides how the forced fight goes on. Modes 0 and 2 take the noted attacker as
        // the command target; mode 1 drops back to the AI mode, which Restart set to following.
        Tick(0.01f);
        EXPECT_EQ(Pets->AIState, C.bGoesOnWithCandidate ? FTzPetMgr::AI_Fighting : FTzPetMgr::AI_Following)
            << "mode " << C.Mode;
        EXPECT_EQ(Pets->CommandTarget.IsSet(), C.bGoesOnWithCandidate) << "mode " << C.Mode;
    }
}

TEST_F(PetAITest, AFightLongerThanSevenSecondsFallsBackOnTheNextReport)
{
    const struct
    {
        FLOAT FightTime;
        INT State, FightTimeAfter;
    } Cases[] = {{7.f, FTzPetMgr::AI_Fighting, 7}, {7.01f, FTzPetMgr::AI_StandingBy, 0}};
    for (const auto& C : Cases)
    {
        // With standing by as the mode, the fallback shows that the state returns to the mode and
        // not to a fixed following.
        Restart(FTzPetMgr::AI_Fighting, FTzPetMgr::AI_StandingBy);
        Pets->FightTime = C.FightTime;
        // No tick runs in between: the report itself checks the fight time. Exactly 7 seconds
        // still pass, 7.01 end the fight and reset the clock.
        Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
        EXPECT_EQ(Pets->AIState, C.State) << C.FightTime;
        EXPECT_EQ(INT(Pets->FightTime), C.FightTimeAfter) << C.FightTime;
        EXPECT_EQ(Pets->EnemyList.Num(), 1) << "the attacker is noted either way";
    }
}

TEST_F(PetAITest, TheChaseDistanceIsNeverBelowNinety)
{
    // The radii add up and the target's speed shortens the distance: radii of 200 at speed 0 give
    // 190, radii of 160 at speed 20 give 140. The small radii of the first case and the high speed
    // of the third would end below 90 and are raised to it.
    const struct
    {
        FLOAT TargetRadius, PetRadius, TargetSpeed, ChaseDist;
    } Cases[] = {{25, 25, 0, 90}, {100, 60, 20, 140}, {200, 50, 440, 90}, {100, 100, 0, 190}};
    for (const auto& C : Cases)
    {
        Enemy->Pawn->CollisionRadius = C.TargetRadius;
        Cast<APawn>(Enemy->Pawn)->GroundSpeed = C.TargetSpeed;
        PetPawn->CollisionRadius = C.PetRadius;
        Restart(FTzPetMgr::AI_Fighting);
        Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
        Tick(0.01f); // the candidate becomes the command target and is chased
        EXPECT_FLOAT_EQ(Pets->ChaseDist, C.ChaseDist) << C.TargetRadius << " " << C.PetRadius;
        EXPECT_EQ(Sent("Send_FightCommand"),
                  (std::vector<FNetCall>{{"Send_FightCommand", {12, EnemyID, 1}}}));
    }
    // Measured between the centres: 1300 - 100 is exactly 1200 and still counts. The radii of 100
    // left from the last case above do not help, or 1301 would be in reach too.
    const struct
    {
        FLOAT X; // the pet stands at 100
        bool bAsked;
    } Reach[] = {{1300, true}, {1301, false}};
    for (const auto& R : Reach)
    {
        Enemy->Pawn->SetLocation(FVector(R.X, 0, 0));
        Restart(FTzPetMgr::AI_Fighting);
        Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
        Tick(0.01f);
        EXPECT_EQ(Sent("Send_FightCommand").size(), R.bAsked ? 1u : 0u) << "a fight is asked for within 1200";
    }
}

TEST_F(PetAITest, AStoppingPetStandsByWhereItIsAfterTwoSeconds)
{
    Restart(FTzPetMgr::AI_Stopping, FTzPetMgr::AI_StandingBy);
    // The state is set by hand and not by a stop command, so the waiting time has to be started by
    // hand as well.
    Pets->StopWaitTime = 0.f;
    // Away from where the pet was spawned, so the stand point can match only if it is taken from
    // the pawn when the wait ends.
    PetPawn->SetLocation(FVector(130, 40, 0));
    Tick(1.f);
    Tick(1.f);
    EXPECT_EQ(Pets->AIState, FTzPetMgr::AI_Stopping) << "2.0 seconds are not above 2.0";
    Tick(0.01f);
    EXPECT_EQ(Pets->AIState, FTzPetMgr::AI_StandingBy);
    EXPECT_EQ(Pets->StandPoint, FVector(130, 40, 0));
    EXPECT_TRUE(Pets->IsMyPetStandingBy());
}

TEST_F(PetAITest, AReturningPetThatChargesIsToldToStopOnceASecond)
{
    Restart(FTzPetMgr::AI_Returning);
    EXPECT_TRUE(Pets->IsMyPetReturning());
    Pet->bActivatingInnerKungfu = 1;
    // Five steps of half a second: the first, third and fifth send the stop, the two between them
    // fall within the second and stay silent.
    for (int i = 0; i < 5; i++)
        Tick(0.5f);
    EXPECT_EQ(Sent("Send_KungfuAttack"), (std::vector<FNetCall>(3, {"Send_KungfuAttack", {12, 0, 0, 0, 0}})))
        << "at 0, 1.0 and 2.0 seconds";
    EXPECT_EQ(Pets->AIState, FTzPetMgr::AI_Returning) << "a busy pet is not moved on";
    Pet->bActivatingInnerKungfu = 0;
    Clear();
    // No longer charging, the pet is 100 units from the master at the origin, so one step ends the
    // return.
    Tick(0.5f);
    EXPECT_TRUE(Sent("Send_KungfuAttack").empty());
    EXPECT_EQ(Pets->AIState, FTzPetMgr::AI_Following) << "the master is within 120";
}

TEST_F(PetAITest, HealArtsAreUsedBelowTheirThreshold)
{
    // The two thresholds are kept apart: the pet's own in the pet manager, the master's in the GUI
    // data.
    Pets->AutoHealHPPercent = 50;
    Mgr->m_FZkGUIDataMgr->PetHealMasterHPPercent = 50;
    _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
    // A maximum of 200 tells a percentage from plain HP: 98 is 49 percent and heals, though 98
    // itself is above 50. At 100, exactly 50 percent, nothing is used.
    Role.Lobby.MaxHP = 200;
    const struct
    {
        WORD Art;
        INT Value; // the pet's HP of 100, or the master's of 200
        bool bUsed;
    } Cases[] = {
        {HealArt, 49, true}, {HealArt, 50, false}, {MasterHealArt, 98, true}, {MasterHealArt, 100, false}};
    for (const auto& C : Cases)
    {
        Restart(FTzPetMgr::AI_Following);
        Pets->PetKungfuIDs[0] = C.Art;
        // The AI works from the sorted lists, so a changed setting counts only after this call.
        Pets->NotifyUpdateKungfuIDs();
        // Whichever of the two is not being tested is kept at full HP, so it cannot call for a
        // heal of its own.
        Pets->PetSlots[0].PetHP = C.Art == HealArt ? WORD(C.Value) : 100;
        Role.Attrib.HP = C.Art == MasterHealArt ? DWORD(C.Value) : 200;
        // Makes the art due in this very step, whatever the previous case left on the timer.
        Pets->BuffArtTimer = 0.f;
        Tick(0.01f);
        const std::vector<FNetCall> Use{{"Send_KungfuAttack", {11, C.Art, 0, 0, 0}}};
        EXPECT_EQ(Sent("Send_KungfuAttack"), C.bUsed ? Use : std::vector<FNetCall>{})
            << C.Art << " at " << C.Value;
    }
}

TEST_F(PetAITest, StatusArtsSkipWhoHasTheStatusAndAttackArtsNeedTheirReach)
{
    const struct
    {
        WORD Art;
        FLOAT Distance;  // of the enemy from the pet
        bool bHasStatus; // the art's target (the enemy, or the pet for the buff)
        std::vector<FNetCall> Calls;
    } Cases[] = {
        {AttackArt, 289, false, {{"Send_KungfuAttack", {11, AttackArt, EnemyID, 1, 0}}}},
        {AttackArt, 290, false, {}}, // below 300 + 0 - 10 only
        {AttackArt, 100, true, {}},
        {BuffArt, 100, false, {{"Send_KungfuAttack", {11, BuffArt, 0, 0, 0}}}},
        {BuffArt, 100, true, {}},
    };
    for (const auto& C : Cases)
    {
        Restart(FTzPetMgr::AI_Fighting);
        // Restart does not touch statuses, so those of an earlier case would make this one skip
        // its art.
        Enemy->ClearStatus();
        Pet->FZkStatusArray::ClearStatus();
        if (C.bHasStatus && C.Art == AttackArt)
            Enemy->AddStatus(88, 10.f, 0, 0, 0, 1);
        if (C.bHasStatus && C.Art == BuffArt)
            Pet->FZkStatusArray::AddStatus(77, 10.f, 0, 0, 0, 1);
        // The pet stands at 100, so a distance of 289 puts the enemy at X 389.
        Enemy->Pawn->SetLocation(FVector(100 + C.Distance, 0, 0));
        Pets->PetKungfuIDs[0] = C.Art;
        Pets->NotifyUpdateKungfuIDs();
        // Restart left the AI without a target; this report of the pet's attack gives it the enemy
        // that the attack art is aimed at.
        Pets->CheckPetAttackEnemy(OwnID, ETT_Player, EnemyID, true);
        Pets->AttackArtTimer = Pets->BuffArtTimer = 0.f;
        Tick(0.01f);
        EXPECT_EQ(Sent("Send_KungfuAttack"), C.Calls) << C.Art << " at " << C.Distance;
    }
}

TEST_F(PetAITest, ConfiguredArtsAreSortedIntoTheirLists)
{
    // 999 is no known art and 0 is an empty setting. Both are skipped without ending the scan,
    // since MasterHealArt behind them still has to be found.
    const WORD Configured[] = {AttackArt, HealArt, 999, BuffArt, DroppedArt, MixedHealArt, 0, MasterHealArt};
    std::copy(std::begin(Configured), std::end(Configured), Pets->PetKungfuIDs);
    Pets->NotifyUpdateKungfuIDs();
    // Compares just the counted entries; what lies behind the count does not matter.
    auto List = [](const WORD* IDs, INT Count) { return std::vector<WORD>(IDs, IDs + Count); };
    EXPECT_EQ(List(Pets->AttackKungfuIDs, Pets->AttackKungfuCount), std::vector<WORD>{AttackArt});
    // The order of the settings is kept, so MixedHealArt comes before MasterHealArt although its
    // ID is higher.
    EXPECT_EQ(List(Pets->HealKungfuIDs, Pets->HealKungfuCount),
              (std::vector<WORD>{HealArt, MixedHealArt, MasterHealArt}));
    EXPECT_EQ(List(Pets->BuffKungfuIDs, Pets->BuffKungfuCount), std::vector<WORD>{BuffArt});

    // A value other than zero, so that a reset of the timer would show.
    Pets->FollowPlanTimer = 0.25f;
    Pets->ResetAIData();
    EXPECT_EQ(Pets->HealKungfuCount, 0);
    EXPECT_EQ(Pets->PetKungfuIDs[0], 0) << "the settings are zeroed";
    EXPECT_EQ(Pets->MyPet, nullptr);
    EXPECT_FLOAT_EQ(Pets->FollowPlanTimer, 0.25f) << "the step timers are left alone";
}

// The same world on a flat map from (-320, -320), 120 x 40 cells, through
// which the pet path mover plans the pet's walks.
class PetAIMapTest : public PetAITest
{
protected:
    using FTurn = CI_ZKGameMapDataManager::FI_PathTurn;

    void SetUp() override
    {
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        // Widens byte by byte, which is right for plain ASCII paths only.
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        // Runs after the base directory is switched, so that the world is built under the test's
        // own directory.
        PetAITest::SetUp();
    }
    void TearDown() override
    {
        // Undone in reverse: the world goes first, and the base directory, shared by the whole
        // program, is put back last.
        PetAITest::TearDown();
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }
    // Loads the map, with a wall across rows 15 to 25 of cell column 49
    // (X 464 to 480) when asked for, and stands the pet on it.
    void LoadMap(bool bWall)
    {
        ZkTest::RemovePacks();
        ZkTest::FMapSceneSpec S =
            ZkTest::FMapSceneSpec::Grid(-320.f, -320.f, 120, 40, [](int, int) { return 0; });
        // Cells are 16 units wide, so rows 15 to 25 span Y -80 to 96. That crosses the straight
        // line from the pet at X 100 to the enemy at X 500, both at Y 0.
        if (bWall)
            S.Obstacles.BlockRect(49, 15, 49, 25);
        // The entry's name is the map number that Load is given below.
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(S)}}));
        // A new map manager for each call, so nothing of a map loaded before, with or without the
        // wall, is carried over.
        delete Engine->MapDataManager;
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Engine->MapDataManager->Load(100));
        Mgr->PetPathMove.SetPawn(PetPawn);
    }
    // The map's waypoint of a point, and the last waypoint of the planned walk.
    INT TurnAt(FVector Point) const
    {
        FTurn Turn;
        const FLOAT Reach = 1000.f;
        EXPECT_TRUE(Engine->MapDataManager->LocToPathTurn(Point, Reach, Turn));
        return Turn.ID;
    }
    INT WalkEnd() const
    {
        const FPetPathMove& Mover = Mgr->PetPathMove;
        // Without a planned walk the answer is -1, so a missing walk does not pass for one that
        // ended at a waypoint.
        return Mover.GetTurnCount() > 0 ? Mover.GetTurn(Mover.GetTurnCount() - 1).ID : -1;
    }

    std::u16string SavedBase;
};

TEST_F(PetAIMapTest, TheChaseStopsShortOfTheTargetUnlessTheLineIsBlocked)
{
    const struct
    {
        bool bWall;
        FLOAT ChaseDist;
        FVector WalkTo;
    } Cases[] = {
        {false, 90, FVector(440, 0, 0)}, // 90 - 30 short of the target, on the pet's side
        {true, 10, FVector(500, 0, 0)},  // onto the target
    };
    // Radii of 25 each and no speed give the lowest chase distance, 90, so the open walk ends 60
    // short of X 500, at 440. Behind the wall the distance shrinks to 10 and the walk leads to the
    // target itself.
    Enemy->Pawn->CollisionRadius = PetPawn->CollisionRadius = 25;
    Cast<APawn>(Enemy->Pawn)->GroundSpeed = 0;
    for (const auto& C : Cases)
    {
        LoadMap(C.bWall);
        Restart(FTzPetMgr::AI_Fighting);
        Pets->CheckEnemyAttackUs(ETT_Player, EnemyID);
        Pets->ChaseTimer = 1.f; // only the fight's own chase this frame
        Tick(0.01f);
        EXPECT_FLOAT_EQ(Pets->ChaseDist, C.ChaseDist) << "wall " << C.bWall;
        // Compared as waypoints, because a planned walk ends at one of the map's and not at the
        // exact point.
        EXPECT_EQ(WalkEnd(), TurnAt(C.WalkTo)) << "wall " << C.bWall;
        EXPECT_FALSE(Sent("Send_PetMove").empty());
    }
}

TEST_F(PetAIMapTest, AFarPetIsBroughtBackAndStillPlansItsFollowSpot)
{
    LoadMap(false);
    Restart(FTzPetMgr::AI_Following);
    // 1211 units from the master at the origin, yet still on the map, which reaches to X 1600.
    PetPawn->SetLocation(FVector(1211, 0, 0));
    // The pawn's move target follows it to the new place, so no walk to the old one is pending.
    PetPawn->ZkMoveTarget = PetPawn->Location;
    Mgr->PetPathMove.SetPawn(PetPawn);
    Pets->FollowPlanTimer = 0.f;
    // The mover asks for the pet's return at most once a second, by the
    // clock: a second's wait lets any earlier request of this program pass.
    appSleep(1.01f);
    Tick(0.01f);
    std::vector<long long> Kinds;
    for (const FNetCall& Call : Sent("Send_PetMove"))
        Kinds.push_back(Call.Args[0].Value);
    EXPECT_EQ(Kinds, (std::vector<long long>{15, 11}))
        << "back to the master, then the walk to the follow spot";
}
} // namespace PetAITestLocal
