// The selection and its ring, the clean-up of a destroyed actor, the
// destination mark, and the target key's choice (yaw differences wrap round
// the turn).
#include "../ClickFixture.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"

#include <cmath>

namespace
{
// Checks what the manager selects, marks and forgets, on pawns spawned into a fresh world. SetUp
// hands the manager its three marks and the destination actor; the tests then call a manager
// method and read back LClickActor, the mark's attachment or an NPC's bAutoSelected. Npc places
// candidates by polar coordinates round the origin, and moving the camera decides which of them
// lie in front.
class TargetTest : public ClickTest
{
protected:
    void SetUp() override
    {
        ClickTest::SetUp();
        Mgr->SelectMark = Spawn<AZKDynamicProjector>();
        Mgr->SpellMark = Spawn<AZKDynamicProjector>();
        Mgr->DestMark = Spawn<AZKDynamicProjector>();
        Mgr->DestActor = Spawn<AActor>();
    }
    // An attackable NPC at a distance and angle (radians) from the own pawn.
    FZkNpc* Npc(FLOAT Distance, FLOAT Angle)
    {
        auto* N = new FZkNpc();
        // The increment comes first, so the first NPC of a test gets id 501 and no two share one.
        N->RoleID = ++IDs;
        N->AttackMode = 3;
        // The angle runs from the X axis round the origin: Npc(250, 0.01f) stands at about (250,
        // 2.5, 0).
        N->Pawn = Spawn<AZkNpcPawn>(FVector(Distance * std::cos(Angle), Distance * std::sin(Angle), 0));
        Cast<AZkNpcPawn>(N->Pawn)->OwnerRole = N;
        Mgr->m_FZkNpcMgr->AddNpc(N);
        return N;
    }
    DWORD IDs = 500;
};

TEST_F(TargetTest, SelectingMovesTheRingUnlessTheSpellRingIsThere)
{
    APawn* A = Spawn<AZkBasePawn>();
    A->SetCollisionSize(50, 40);
    Mgr->UpdateLClickMark(A, 1);
    EXPECT_EQ(Mgr->LClickActor, A);
    EXPECT_EQ(Mgr->SelectMark->AttachActor, A);
    EXPECT_FLOAT_EQ(Mgr->SelectMark->MarkScale, 0.5f);
    APawn* B = Spawn<AZkBasePawn>();
    // The spell mark is already on B, so selecting B changes LClickActor while the selection ring
    // stays behind on A.
    Mgr->SpellMark->AttachActor = B;
    Mgr->UpdateLClickMark(B, 1);
    EXPECT_EQ(Mgr->LClickActor, B);
    EXPECT_EQ(Mgr->SelectMark->AttachActor, A);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, B);
}

TEST_F(TargetTest, ADestroyedSelectionIsForgottenAndTheMarksReset)
{
    FZkNpc* N = Npc(100, 0);
    FZkNpc* Other = Npc(200, 0);
    // The flag is set on an NPC that is not the destroyed one, to show that the purge clears it
    // there too.
    Other->bAutoSelected = 1;
    Mgr->UpdateLClickMark(N->Pawn, 1);
    Mgr->UpdateTargetActor(N->Pawn, 1);
    Mgr->HitActor = N->Pawn;
    Mgr->PurgeSelectActor(N->Pawn);
    EXPECT_EQ(Mgr->LClickActor, nullptr);
    EXPECT_EQ(Mgr->GetTargetActor(), nullptr);
    EXPECT_EQ(Mgr->HitActor, nullptr);
    EXPECT_EQ(Mgr->SelectMark->AttachActor, nullptr);
    EXPECT_EQ(Other->bAutoSelected, 0);
}

TEST_F(TargetTest, TheDestinationMarkStandsAboveThePoint)
{
    Mgr->DestMark->ZkFlags = AZKDynamicProjector::FLAG_Hidden;
    Mgr->UpdateDestMark(FVector(10, 20, 30));
    // The mark is raised by 40 over the point, 30 + 40 = 70, while DestActor stays on the point
    // itself.
    EXPECT_EQ(Mgr->DestMark->Location, FVector(10, 20, 70));
    EXPECT_EQ(Mgr->DestMark->ZkFlags, AZKDynamicProjector::FLAG_Shown);
    EXPECT_EQ(Mgr->DestActor->Location, FVector(10, 20, 30));
    Mgr->DestMark->ZkFlags = 0;
    Mgr->UpdateDestMark(FVector(0, 0, -40));
    EXPECT_EQ(Mgr->DestMark->ZkFlags, 0u);
}

TEST_F(TargetTest, ACandidateJustAcrossTheWrapPointIsInFront)
{
    // The camera looks at the own pawn along a yaw just below the full turn.
    const FLOAT Facing = -0.01f;
    // The camera stands 450 behind the origin, at about (-450, 4.5, 0). The candidate at 0.01 is
    // then only 0.02 radians off the view, but a plain subtraction of wrapped yaws would give
    // nearly a full turn.
    Camera->SetLocation(FVector(-450 * std::cos(Facing), -450 * std::sin(Facing), 0));
    FZkNpc* Ahead = Npc(250, 0.01f); // yaw just above 0: in front
    Npc(200, 3.14f);                 // nearer, but behind
    Mgr->AutoSelectTarget();
    EXPECT_EQ(Mgr->LClickActor, Ahead->Pawn);
    EXPECT_EQ(Ahead->bAutoSelected, 1);
    EXPECT_EQ(Ahead->Pawn->ZkCursor, 5);
}

TEST_F(TargetTest, TheTargetKeyGoesThroughEveryCandidateBeforeStartingOver)
{
    Camera->SetLocation(FVector(-450, 0, 0));
    APawn* Pawns[] = {Npc(150, 0)->Pawn, Npc(250, 0)->Pawn, Npc(350, 0)->Pawn};
    std::vector<APawn*> Chosen;
    // Three candidates and four presses: the fourth has to come back to the nearest one.
    for (INT i = 0; i < 4; i++)
    {
        Mgr->AutoSelectTarget();
        Chosen.push_back(Mgr->LClickActor->GetAPawn());
    }
    EXPECT_EQ(Chosen, (std::vector<APawn*>{Pawns[0], Pawns[1], Pawns[2], Pawns[0]}));
}

TEST_F(TargetTest, NoPlayerInRangeWarnsWithTabOrderTwo)
{
    Mgr->UserSetting.TABOrder = 2;
    // This NPC would be a candidate in the other tests; with TABOrder 2 it is passed over and the
    // warning appears.
    Npc(100, 0);
    Mgr->AutoSelectTarget();
    EXPECT_EQ(Mgr->LClickActor, nullptr);
    EXPECT_EQ(GameTest::JournalOf("gui.HUDLatest"),
              (std::vector<std::string>{U8(u8"gui.HUDLatest 選擇範圍內無可攻擊的玩家 5.000000")}));
}
} // namespace
