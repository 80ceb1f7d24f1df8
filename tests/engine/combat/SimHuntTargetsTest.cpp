// Automatic play's choice of monsters on a real scene: the full scan's
// filters and its kind-4 preference, a walled-in monster skipped as
// unreachable, the walk back to the centre, and what the fight notices do
// to the targets (another player's hit, the own hit, attacks after idling).
#include "SimHuntFixture.h"

#include "roles/managers/NpcRecords.h"

namespace
{
class SimHuntTargetsTest : public SimHuntTest
{
protected:
    // A ring of walls round the cell 20 cells east of the own player's.
    void AddWalls(ZkTest::FMapBits& Bits) override
    {
        const int X = CentreGrid / 16 + WalledCells, Y = CentreGrid / 16;
        Bits.BlockRect(X - 2, Y - 2, X + 2, Y - 2);
        Bits.BlockRect(X - 2, Y + 2, X + 2, Y + 2);
        Bits.BlockRect(X - 2, Y - 1, X - 2, Y + 1);
        Bits.BlockRect(X + 2, Y - 1, X + 2, Y + 1);
    }
    static constexpr int WalledCells = 20;
    // One full scan as Rescan runs it, its countdown run out.
    void Scan()
    {
        Sim->State = SIM_Rescan;
        Sim->FullScanTimer = 0.f;
        Sim->ScanTarget(0.1f);
    }
};

TEST_F(SimHuntTargetsTest, FullScanTakesTheNearestHuntableMonsterInTheSquare)
{
    struct FCase
    {
        const char* What;
        std::function<void(FZkNpc&)> Spoil;
    };
    const std::vector<FCase> Cases = {
        {"kind 5 is not hunted", [](FZkNpc& N) { N.AttackMode = 5; }},
        {"a guard's mode", [](FZkNpc& N) { N.NpcMode = 33; }},
        {"the excluded flag", [](FZkNpc& N) { N.bSimExcluded = 1; }},
        {"dead", [](FZkNpc& N) { N.bDying = 1; }},
        {"outside the square", [this](FZkNpc& N) { N.Pawn->Location.Y += Cond().HalfWidth + 200.f; }},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        FZkNpc* Near = Monster(1, 100.f, 0.f);
        FZkNpc* Far = Monster(2, 300.f, 0.f);
        C.Spoil(*Near);
        Sim->CurrentTarget = nullptr;
        Scan();
        EXPECT_EQ(Sim->CurrentTarget, Far);
        EXPECT_EQ(Sim->State, SIM_Hunt);
        for (BYTE Flag : Sim->OpeningPending)
            EXPECT_EQ(Flag, 1);
        Mgr->m_FZkNpcMgr->RemoveAllNpc();
    }
}

TEST_F(SimHuntTargetsTest, LevelFilterSkipsMonstersTooFarAbove)
{
    Cond().bLevelFilter = 1;
    Cond().LevelFilterGap = 5;
    FZkNpc* Strong = Monster(1, 100.f, 0.f);
    // Level from the type record: 35 is 5 above the own 30.
    static _ZK_NpcClientDataType Type{};
    Type.LevelLow = 35;
    Strong->ClientData = &Type;
    FZkNpc* Fair = Monster(2, 300.f, 0.f);
    Scan();
    EXPECT_EQ(Sim->CurrentTarget, Fair);
    Strong->ClientData = nullptr;
}

TEST_F(SimHuntTargetsTest, KindFourPreferenceWithinSevenHundred)
{
    Cond().bPreferKind4 = 1;
    struct FCase
    {
        FLOAT Kind4At;
        bool bKind4First;
        bool bKind4Wins;
    };
    for (const FCase& C : {FCase{650.f, false, true}, FCase{650.f, true, true}, FCase{900.f, false, false},
                           FCase{900.f, true, false}})
    {
        SCOPED_TRACE(testing::Message() << C.Kind4At << (C.bKind4First ? " kind 4 first" : " kind 3 first"));
        Cond().HalfWidth = 1000.f;
        FZkNpc *Four = nullptr, *Three = nullptr;
        if (C.bKind4First)
            Four = Monster(1, 0.f, C.Kind4At, 4), Three = Monster(2, 0.f, -300.f, 3);
        else
            Three = Monster(1, 0.f, -300.f, 3), Four = Monster(2, 0.f, C.Kind4At, 4);
        Sim->CurrentTarget = nullptr;
        Scan();
        EXPECT_EQ(Sim->CurrentTarget, C.bKind4Wins ? Four : Three);
        Mgr->m_FZkNpcMgr->RemoveAllNpc();
    }
}

TEST_F(SimHuntTargetsTest, WalledInMonsterIsSkippedForTenSecondsAndTheScanEnds)
{
    FZkNpc* Walled = Monster(1, WalledCells * 16.f, 0.f);
    Scan();
    EXPECT_EQ(Sim->CurrentTarget, nullptr);
    EXPECT_EQ(Sim->State, SIM_Rescan); // the scan ended: no walk back either
    ASSERT_EQ(Sim->UnreachableList.Num(), 1);
    EXPECT_EQ(Sim->UnreachableList(0)->Npc, Walled);
    EXPECT_FLOAT_EQ(Sim->UnreachableList(0)->Seconds, 10.f);

    // While listed it is passed over: nothing else is there, so back to the centre.
    FZkNpc* Open = Monster(2, -400.f, 0.f);
    Scan();
    EXPECT_EQ(Sim->CurrentTarget, Open);

    // Once its time is over it is tried again (and listed again).
    Mgr->m_FZkNpcMgr->RemoveNpc(2);
    Sim->CurrentTarget = nullptr;
    Sim->ClearUnreachables();
    Scan();
    EXPECT_EQ(Sim->UnreachableList.Num(), 1);
}

TEST_F(SimHuntTargetsTest, NothingToFightRestsAndAnEmptyScanWalksBackToTheCentre)
{
    Sim->ScanTarget(0.1f);
    EXPECT_EQ(Sim->State, SIM_Rest);

    Scan();
    EXPECT_EQ(Sim->State, SIM_Travel);
    EXPECT_EQ(Sim->StateAfterTravel, SIM_Hunt);
    ASSERT_EQ(Sim->TravelPoints, &Sim->RallyTravel);
    EXPECT_EQ(Sim->RallyTravel.Scene, Scene);
    EXPECT_EQ(Sim->RallyTravel.X, CentreGrid);
    EXPECT_EQ(Sim->RallyTravel.Y, CentreGrid);
}

TEST_F(SimHuntTargetsTest, AnotherPlayersHitDropsTheApproachedMonsterWithAStop)
{
    FZkNpc* Npc = Monster(1, 200.f, 0.f);
    Scan();
    ASSERT_EQ(Sim->CurrentTarget, Npc);
    Net->Calls.clear();
    Sim->CheckPlayerAttackNpc(OTHER, 1, true);
    EXPECT_EQ(Sim->CurrentTarget, nullptr);
    const auto Stops = Sent("Send_Move");
    ASSERT_EQ(Stops.size(), 1u);
    EXPECT_EQ(Stops[0].Args[0], FNetArg(4));

    // The own hit makes it the engaged monster and ends the openings.
    Sim->ChaseTime = 2.f;
    Sim->IdleTime = 3.f;
    Sim->CheckPlayerAttackNpc(OWN, 1, true);
    EXPECT_EQ(Sim->EngagedNpc, Npc);
    EXPECT_EQ(Sim->ChaseTime, 0.f);
    EXPECT_EQ(Sim->IdleTime, 0.f);
    for (BYTE Flag : Sim->OpeningPending)
        EXPECT_EQ(Flag, 0);
}

TEST_F(SimHuntTargetsTest, AttackAfterSevenSecondsOfIdlingWalksBack)
{
    struct FCase
    {
        FLOAT Idle;
        EZkSimState After;
    };
    for (const FCase& C : {FCase{7.f, SIM_Hunt}, FCase{7.5f, SIM_Travel}})
    {
        SCOPED_TRACE(C.Idle);
        Monster(1, 150.f, 0.f);
        Sim->State = SIM_Rest;
        Sim->IdleTime = C.Idle;
        Sim->CheckNpcAttackMe(1);
        EXPECT_EQ(Sim->State, C.After);
        EXPECT_EQ(Sim->AttackerList.Num(), 1);
        EXPECT_EQ(Sim->NearestAggressor, Mgr->m_FZkNpcMgr->GetNpcbyID(1));
        Sim->NearestAggressor = nullptr;
        Sim->ClearAttackers();
        Mgr->m_FZkNpcMgr->RemoveAllNpc();
    }
}

TEST_F(SimHuntTargetsTest, AttackedByAStrongMonsterStartsItsExitUnlessCooling)
{
    Cond().bExitAttackedByStrong = 1;
    Cond().AttackedByStrongRank = 1; // "菁英" and above
    Cond().Exits[SimulatorCondition::EXIT_AttackedByStrong] = {1, 2};
    FZkNpc* Elite = Monster(1, 150.f, 0.f);
    static _ZK_NpcClientDataType EliteType{};
    EliteType.Rank = 2;
    Elite->ClientData = &EliteType;
    Sim->ActionCooldown[3] = 12.f; // action 2's
    Sim->CheckNpcAttackMe(1);
    EXPECT_NE(Sim->State, SIM_HandleExit);

    Sim->ActionCooldown[3] = 0.f;
    Sim->CheckNpcAttackMe(1);
    EXPECT_EQ(Sim->State, SIM_HandleExit);
    EXPECT_EQ(Sim->ExitAction, 2);
    EXPECT_EQ(Sim->GoRallyFirst, 1);
    EXPECT_EQ(Sim->ExitReason, 3);
}
} // namespace
