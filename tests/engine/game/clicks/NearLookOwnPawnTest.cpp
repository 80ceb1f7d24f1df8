// What the near look does to the own pawn: a moving pawn holds its place
// while the camera closes in, and the end shows it again unless the
// engine's flag 0x1000 keeps it as it is.
#include "../../GameRig.h"
#include "../GameStandIns.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"

namespace
{
class NearLookOwnPawnTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        AddViewport();
        Own = new FZkPlayer();
        Own->RoleID = 1;
        Own->Pawn = Spawn<APawn>(FVector(40, 50, 0));
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        Npc = new FZkNpc();
        Npc->RoleID = Npc->NpcID = 7;
        Npc->LayoutIndex = 300;
        Npc->LayoutMember = 2;
        Npc->Pawn = Spawn<APawn>(FVector(300, 0, 0));
        Mgr->m_FZkNpcMgr->AddNpc(Npc);
    }
    void TearDown() override
    {
        Mgr->SetNearlookTarget(nullptr);
        GameRig::TearDown();
    }
    FZkPlayer* Own = nullptr;
    FZkNpc* Npc = nullptr;
};

TEST_F(NearLookOwnPawnTest, AMovingOwnPawnHoldsItsPlace)
{
    Own->Pawn->bZkMoving = 1;
    Mgr->SetNearlookTarget(Npc->Pawn);
    EXPECT_EQ(Own->Pawn->HeldPosition, FVector(40, 50, 0));
}

TEST_F(NearLookOwnPawnTest, AStandingOwnPawnKeepsItsHeldPosition)
{
    Own->Pawn->HeldPosition = FVector(1, 2, 3);
    Mgr->SetNearlookTarget(Npc->Pawn);
    EXPECT_EQ(Own->Pawn->HeldPosition, FVector(1, 2, 3));
}

TEST_F(NearLookOwnPawnTest, TheEndShowsTheOwnPawnUnlessFlagged)
{
    Mgr->SetNearlookTarget(Npc->Pawn);
    Own->Pawn->bHidden = 1;
    Own->Pawn->SetFlags(0x1000);
    Mgr->SetNearlookTarget(nullptr);
    EXPECT_TRUE(Own->Pawn->bHidden);
    Own->Pawn->ClearFlags(0x1000);
    Mgr->SetNearlookTarget(nullptr);
    EXPECT_FALSE(Own->Pawn->bHidden);
}
} // namespace

namespace
{
// The own weapon display actor hides while the camera is close; the end
// shows it again only when the player shows it, and leaves it alone under
// the pawn's flag 0x1000.
TEST_F(NearLookOwnPawnTest, TheDisplayActorHidesDuringTheNearLook)
{
    Own->WeaponDisplayActor = Spawn<AActor>(FVector(40, 50, 0));
    struct
    {
        BYTE Display;
        bool bKeepFlag;
        bool bHiddenAfter;
    } const Cases[] = {
        {1, false, false},
        {0, false, true},
        {2, false, true},
        {1, true, true}, // the flag keeps what the start did
    };
    for (const auto& C : Cases)
    {
        Own->WeaponDisplay = C.Display;
        Own->WeaponDisplayActor->bHidden = 0;
        Mgr->SetNearlookTarget(Npc->Pawn);
        EXPECT_TRUE(Own->WeaponDisplayActor->bHidden) << "display " << int(C.Display);
        if (C.bKeepFlag)
            Own->Pawn->SetFlags(0x1000);
        Mgr->SetNearlookTarget(nullptr);
        Own->Pawn->ClearFlags(0x1000);
        EXPECT_EQ(Own->WeaponDisplayActor->bHidden != 0, C.bHiddenAfter)
            << "display " << int(C.Display) << " flag " << C.bKeepFlag;
    }
}
} // namespace
