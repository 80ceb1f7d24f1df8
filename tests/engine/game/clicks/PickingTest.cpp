// Picking through a stand-in camera: the screen/world conversions, what the
// actor under the mouse lights up and which cursor it shows, the showed-pawn
// list, and the cursor rules of NPCs, devices and pets.
#include "../ClickFixture.h"
#include "Emitter.h"
#include "CursorTable.h"
#include "combat/FZkFightMgr.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"

#include <cmath>

namespace
{
class PickingTest : public ClickTest
{
protected:
    void SetUp() override
    {
        ClickTest::SetUp();
        // The camera 1000 units behind the origin, looking along +X.
        Camera->SetLocation(FVector(-1000, 0, 0));
        Viewport->SizeX = 800;
        Viewport->SizeY = 600;
        Mgr->PawnBrightness = 0.2f; // base glow 51
        appSetCursor(1);
    }
    void MouseAt(INT X, INT Y) { Viewport->WindowsMouseX = X, Viewport->WindowsMouseY = Y; }
    void Pick() { Mgr->UpdateHitActor(Camera); }
    template <class T> T* Pickable(FVector At)
    {
        T* Actor = Spawn<T>(At);
        Actor->SetCollision(1, 0, 0);
        Actor->SetCollisionSize(40, 40);
        return Actor;
    }
    FZkNpc* AddNpc(BYTE Service, BYTE AttackMode, BYTE Camp = 0)
    {
        auto* Npc = new FZkNpc();
        Npc->RoleID = ++NpcIDs;
        Npc->ServiceType = Service;
        Npc->AttackMode = AttackMode;
        Npc->Camp = Camp;
        Npc->Pawn = Spawn<AZkNpcPawn>(FVector(0, 300, 0));
        Cast<AZkNpcPawn>(Npc->Pawn)->OwnerRole = Npc;
        Mgr->m_FZkNpcMgr->AddNpc(Npc);
        return Npc;
    }
    DWORD NpcIDs = 100;
};

TEST_F(PickingTest, ScreenAndWorldPointsConvertThroughTheControllersCamera)
{
    const FVector Centre = Mgr->WorldToScreenPos(FVector(0, 0, 0), Viewport);
    EXPECT_NEAR(Centre.X, 400, 0.01);
    EXPECT_NEAR(Centre.Y, 300, 0.01);
    EXPECT_NEAR(Centre.Z, 1000, 0.01);
    // 90 degrees across 800 pixels: 1000 units right at 1000 ahead is the
    // right edge.
    const FVector Edge = Mgr->WorldToScreenPos(FVector(0, 1000, 500));
    EXPECT_NEAR(Edge.X, 800, 0.01);
    EXPECT_NEAR(Edge.Y, 100, 0.01);
    const FVector Back = Mgr->ScreenToWorldPos(FVector(800, 100, 0), 1500.f);
    EXPECT_NEAR(Back.X, 0, 0.5);
    EXPECT_NEAR(Back.Y, 1000, 0.5);
    EXPECT_NEAR(Back.Z, 500, 0.5);
    EXPECT_EQ(Mgr->WorldToScreenPos(FVector(0, 0, 0), nullptr), FVector(0, 0, 0));
    Viewport->Actor = nullptr;
    EXPECT_EQ(Mgr->ScreenToWorldPos(FVector(1, 2, 0), 10.f), FVector(0, 0, 0));
}

TEST_F(PickingTest, TheActorUnderTheMouseIsLitAndGivesItsGlowBackWhenLeft)
{
    AZkPickUp* Item = Pickable<AZkPickUp>(FVector(0, 0, 0));
    Item->ItemID = 1;
    MouseAt(400, 300);
    // Ground items are hit by the traces that carry the pick-up flag.
    FCheckResult Hit;
    Camera->HitActor(Hit, TRACE_Others | 0x10000);
    ASSERT_EQ(Hit.Actor, Item);
    Item->ItemID = 0; // untraceable from here on
    // The pick itself traces pawns: a pawn under the mouse lights up with
    // its attachments and shows its cursor.
    FZkNpc* Npc = AddNpc(14, 1);
    Npc->Pawn->SetCollision(1, 0, 0);
    Npc->Pawn->SetLocation(FVector(0, 0, 0));
    AActor* Attached = Spawn<AActor>();
    Npc->Pawn->Attached.AddItem(Attached);
    Pick();
    EXPECT_EQ(Mgr->GetHitActor(), Npc->Pawn);
    EXPECT_EQ(Mgr->GetHitActorType(), 1);
    EXPECT_EQ(Npc->Pawn->AmbientGlow, 101);
    EXPECT_EQ(Attached->AmbientGlow, 101);
    EXPECT_EQ(Mgr->HoveredActor, Npc->Pawn);
    EXPECT_FLOAT_EQ(Mgr->HoverTime, 5.f);
    EXPECT_EQ(appGetCursorIndex(), 7);
    EXPECT_EQ(Npc->Pawn->ZkCursor, 7);
    // Moving to empty ground gives the base glow back and cursor 1.
    MouseAt(0, 0);
    Pick();
    EXPECT_EQ(Mgr->GetHitActor(), nullptr);
    EXPECT_EQ(Npc->Pawn->AmbientGlow, 51);
    EXPECT_EQ(Attached->AmbientGlow, 51);
    EXPECT_EQ(appGetCursorIndex(), 1);
}

TEST_F(PickingTest, Cursor21AndTheNearLookKeepTheCursor)
{
    // Cursor 21 stays over empty ground.
    MouseAt(0, 0);
    appSetCursor(21);
    Pick();
    EXPECT_EQ(appGetCursorIndex(), 21);
    // With the near look on, hovering never changes the cursor.
    FZkNpc* Npc = AddNpc(14, 1);
    Npc->Pawn->SetCollision(1, 0, 0);
    Npc->Pawn->SetLocation(FVector(0, 0, 0));
    Camera->NearLookPawn = Npc->Pawn;
    appSetCursor(4);
    MouseAt(400, 300);
    Pick();
    EXPECT_EQ(Mgr->GetHitActor(), Npc->Pawn);
    EXPECT_EQ(appGetCursorIndex(), 4);
    Camera->NearLookPawn = nullptr;
}

TEST_F(PickingTest, CursorRules)
{
    struct Case
    {
        BYTE Service, AttackMode, Camp, OwnCamp, OwnPK;
        INT Cursor;
    };
    const Case Cases[] = {
        {14, 0, 0, 0, 0, 7}, {15, 3, 0, 0, 0, 0}, {29, 0, 0, 0, 0, 22}, {30, 0, 0, 0, 1, 5},
        {36, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 6},  {0, 2, 0, 0, 0, 6},   {0, 3, 0, 0, 0, 5},
        {0, 7, 2, 3, 0, 5},  {0, 4, 2, 2, 0, 0},  {0, 6, 0, 0, 0, 0},
    };
    for (const Case& C : Cases)
    {
        FZkNpc* Npc = AddNpc(C.Service, C.AttackMode, C.Camp);
        Own->Camp = C.OwnCamp;
        // The PK marker under the feet is the PK state.
        Own->PKEmitter =
            C.OwnPK && !Own->PKEmitter ? Spawn<AEmitter>() : (C.OwnPK ? Own->PKEmitter : nullptr);
        EXPECT_EQ(Mgr->CheckHitActorCursor(Npc->Pawn, 1), C.Cursor)
            << "service " << int(C.Service) << " attack mode " << int(C.AttackMode);
    }
    auto* Device = new FZkDevice(0, 0);
    Device->AttackMode = 2;
    Device->Pawn = Spawn<AZkDevicePawn>();
    Device->Pawn->OwnerRole = Device;
    Mgr->m_FZkDeviceMgr->AddDevice(Device);
    EXPECT_EQ(Mgr->CheckHitActorCursor(Device->Pawn, 4), 6);
    EXPECT_EQ(Mgr->CheckHitActorCursor(Spawn<AZkPickUp>(), 2), 8);
    // A pet whose master is not loaded shows 28.
    auto* Pet = new FTzPet();
    Pet->Pawn = Spawn<AZkPetPawn>();
    Pet->Pawn->Pet = Pet;
    Mgr->m_FTzPetMgr->GetPetList().AddItem(Pet);
    EXPECT_EQ(Mgr->CheckHitActorCursor(Pet->Pawn, 1), 28);
    // Without a scene record nothing has a cursor of its own.
    Mgr->m_SceneAttr = nullptr;
    EXPECT_EQ(Mgr->CheckHitActorCursor(Pet->Pawn, 1), 0);
}

TEST_F(PickingTest, PlayerCursorFollowsTheScene)
{
    FZkPlayer* Other = AddPlayer(2, FVector(0, 300, 0));
    EXPECT_EQ(Mgr->CheckHitActorCursor(Own->Pawn, 1), 0);
    EXPECT_EQ(Mgr->CheckHitActorCursor(Other->Pawn, 1), 0);
    Mgr->m_SceneNo = 5005;
    EXPECT_EQ(Mgr->CheckHitActorCursor(Other->Pawn, 1), 28);
    Scene.NoPK = 1;
    EXPECT_EQ(Mgr->CheckHitActorCursor(Other->Pawn, 1), 0);
    Scene.NoPK = 0;
    Mgr->m_SceneNo = 1;
    Own->Camp = 1;
    Other->Camp = 2;
    EXPECT_EQ(Mgr->CheckHitActorCursor(Other->Pawn, 1), 28);
    Mgr->m_FZkFightMgr->TeamMembers[0].RoleID = 2;
    Mgr->m_FZkFightMgr->PartyMemberCount = 1;
    EXPECT_EQ(Mgr->CheckHitActorCursor(Other->Pawn, 1), 0);
    Mgr->m_FZkFightMgr->PartyMemberCount = 0;
    Own->Camp = Other->Camp = 0;
    Own->PKEmitter = Spawn<AEmitter>();
    Other->PKColorIndex = 9;
    EXPECT_EQ(Mgr->CheckHitActorCursor(Other->Pawn, 1), 28);
}

TEST_F(PickingTest, ShowedPawnListDropsThe501stAndEmptiesAfterDrawing)
{
    APawn* Pawn = Spawn<APawn>();
    for (INT i = 0; i < 501; i++)
        Mgr->AddShowedPawn(Pawn);
    EXPECT_EQ(Mgr->ShowedPawnCount, 500);
    Mgr->DeleteShowedPawn(Pawn);
    EXPECT_EQ(Mgr->ShowedPawns[0], nullptr);
    EXPECT_EQ(Mgr->ShowedPawnCount, 500);
    Mgr->ShowedPawnInfo(nullptr);
    EXPECT_EQ(Mgr->ShowedPawnCount, 0);
    EXPECT_EQ(Mgr->ShowedPawns[1], nullptr);
}
} // namespace
