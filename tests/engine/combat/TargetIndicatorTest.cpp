// The target indicator: aiming finds the target's actor and joins its
// watchers; a target that goes resets everything aiming at it.
#include "../GameRig.h"

#include "Pawn.h"
#include "combat/FTargetIndicator.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// Sets up NPCs, players, devices and totems that the game's managers can look up, then aims
// FTargetIndicator objects at them. Every link has two sides: the aiming indicator keeps the
// target's actor and indicator, and the target's indicator lists the aiming one in Watchers.
// SetTarget makes and breaks both sides, and the target's removal breaks them from the other end.
// Roles therefore have to be registered with their manager before something aims at them, or the
// lookup comes back empty.
class TargetIndicatorTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
    }
    FZkNpc* AddNpc(DWORD ID)
    {
        auto* Npc = new FZkNpc();
        Npc->RoleID = ID;
        Npc->Pawn = Spawn<APawn>();
        Mgr->m_FZkNpcMgr->AddNpc(Npc);
        return Npc;
    }
    FZkPlayer* AddPlayer(DWORD ID)
    {
        auto* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = Spawn<APawn>();
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    // Checks kind, ID and both pointers, because a reset that left one pointer set would still
    // refer to a target that may be gone. SetTarget(0, 0) and the loss of the target must both end
    // in this state.
    static bool Idle(const FTargetIndicator& T)
    {
        return T.Kind == 0 && T.ID == 0 && !T.TargetActor && !T.TargetIndicator;
    }
};

TEST_F(TargetIndicatorTest, AimingFindsTheTargetAndJoinsItsWatchers)
{
    FZkNpc* Npc = AddNpc(100);
    FZkPlayer* Player = AddPlayer(7);
    auto* Device = new FZkDevice(30, 0);
    Device->Pawn = Spawn<AZkDevicePawn>();
    Mgr->m_FZkDeviceMgr->AddDevice(Device);
    auto* Totem = new FTotem();
    // The ID is 16 bits wide here, while the table below aims at 0xABCD1234. The lookup must match
    // on 0x1234, yet Aim.ID keeps the full value.
    Totem->TotemID = 0x1234;
    Totem->Pawn = Spawn<ATotem>();
    Mgr->m_FTotemMgr->AddTotem(Totem);

    const struct
    {
        BYTE Kind;
        DWORD ID;
        AActor* Actor;
        FTargetIndicator* Indicator;
    } Cases[] = {
        {FTargetIndicator::TARGET_Npc, 100, Npc->Pawn, &Npc->Target},
        {FTargetIndicator::TARGET_Player, 7, Player->Pawn, &Player->Target},
        {FTargetIndicator::TARGET_Device, 30, Device->Pawn, &Device->Target},
        {FTargetIndicator::TARGET_Totem, 0xABCD1234, Totem->Pawn, &Totem->Target}, // the low 16 bits
        {FTargetIndicator::TARGET_GroundPoint, 100, nullptr, nullptr},             // never registers
        {FTargetIndicator::TARGET_Npc, 999, nullptr, nullptr},                     // no such NPC
        {9, 100, nullptr, nullptr},
    };
    // One indicator runs through all the rows, so each step also tests leaving the target of the
    // row before. The rows that find nothing must still keep the kind and ID they were given.
    FTargetIndicator Aim;
    for (const auto& C : Cases)
    {
        Aim.SetTarget(C.Kind, C.ID);
        EXPECT_EQ(Aim.Kind, C.Kind);
        EXPECT_EQ(Aim.ID, C.ID);
        EXPECT_EQ(Aim.TargetActor, C.Actor) << INT(C.Kind);
        EXPECT_EQ(Aim.TargetIndicator, C.Indicator) << INT(C.Kind);
        // Only the current target lists it: retargeting left the previous one.
        for (FTargetIndicator* Other : {&Npc->Target, &Player->Target, &Device->Target, &Totem->Target})
            EXPECT_EQ(Other->Watchers.ContainsItem(&Aim), Other == C.Indicator) << INT(C.Kind);
    }
    Aim.SetTarget(0, 0);
    EXPECT_TRUE(Idle(Aim));
}

TEST_F(TargetIndicatorTest, TheSameTargetIsNotLookedUpAgain)
{
    // NPC 100 does not exist yet, so the first aim stores the kind and ID with no actor. Adding
    // the NPC afterwards does not repair that.
    FTargetIndicator Aim;
    Aim.SetTarget(FTargetIndicator::TARGET_Npc, 100);
    EXPECT_EQ(Aim.TargetActor, nullptr);
    FZkNpc* Npc = AddNpc(100);
    Aim.SetTarget(FTargetIndicator::TARGET_Npc, 100);
    EXPECT_EQ(Aim.TargetActor, nullptr) << "the same values do not look again";
    EXPECT_EQ(Npc->Target.Watchers.Num(), 0);
    // Going through (0, 0) changes the stored values, which makes the next SetTarget look the NPC
    // up again.
    Aim.SetTarget(0, 0);
    Aim.SetTarget(FTargetIndicator::TARGET_Npc, 100);
    EXPECT_EQ(Aim.TargetActor, Npc->Pawn);
    EXPECT_EQ(Npc->Target.Watchers.Num(), 1);
}

TEST_F(TargetIndicatorTest, ATargetThatGoesResetsEveryoneAimingAtIt)
{
    AddNpc(100);
    FZkPlayer* A = AddPlayer(1);
    FZkPlayer* B = AddPlayer(2);
    A->Target.SetTarget(FTargetIndicator::TARGET_Npc, 100);
    B->Target.SetTarget(FTargetIndicator::TARGET_Npc, 100);
    FZkNpc* Npc = Mgr->m_FZkNpcMgr->GetNpcbyID(100);
    ASSERT_NE(Npc, nullptr);
    EXPECT_EQ(Npc->Target.Watchers.Num(), 2);
    // The NPC now aims at player 1 while both players aim at it. Its removal has to clear links in
    // both directions.
    Npc->Target.SetTarget(FTargetIndicator::TARGET_Player, 1);
    EXPECT_EQ(A->Target.Watchers.Num(), 1);

    ASSERT_TRUE(Mgr->m_FZkNpcMgr->RemoveNpc(100));
    EXPECT_TRUE(Idle(A->Target));
    EXPECT_TRUE(Idle(B->Target));
    EXPECT_EQ(A->Target.Watchers.Num(), 0) << "the NPC left the player's watchers too";

    // A watcher whose fields were written to (0, 0) directly is still let go.
    auto* Target = new FTargetIndicator();
    // Both sides are linked by hand, without SetTarget, so letting go cannot depend on a kind or
    // ID. The target is on the heap so that it can be destroyed while the watcher still lives.
    FTargetIndicator Watcher;
    Watcher.TargetIndicator = Target;
    Target->Watchers.AddItem(&Watcher);
    delete Target;
    EXPECT_EQ(Watcher.TargetIndicator, nullptr);
}
} // namespace
