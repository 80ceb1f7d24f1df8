// A fight as the recording engine plays it: the own player attacks the
// training dummy three times through the fight manager's relay, each attack
// landing at its animation's hit frame; the server announces the death at
// once, and the dummy dies only after the last hit, fades for three seconds
// and is deleted.
#include "npc/NpcFightFixture.h"

#include "Content.h"
#include "Mesh.h"
#include "combat/FZkFightMgr.h"
#include "roles/pawns/AZkBasePawn.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD DUMMY_ID = 10;

class PlayerFightsNpcTest : public NpcFight::NpcFightWorld
{
protected:
    void SetUp() override
    {
        NpcFightWorld::SetUp();
        // A body with the unarmed attack, its hit frame half-way.
        GContent.AddLine(TEXT("SkeletalMesh FightBody.Body Bones=Bip01:0:0:0,wr01:2:-16:7 ")
                             TEXT("Anims=Unarmed_Atk_001:15:30 Notifies=Unarmed_Atk_001:0.5:")
                                 TEXT("Engine.ZkAnimNotify_HitEffectSound:HitCount=1:bHitFlag:bLastHit:")
                                     TEXT("HitSound1=other.Swing:HitSound2=other.Swing"));
        AZkBasePawn* Body = Spawn<AZkBasePawn>(Own->Pawn->Location);
        Body->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("FightBody.Body"), nullptr, LOAD_NoWarn));
        ASSERT_TRUE(Body->Mesh);
        Level->DestroyActor(Own->Pawn);
        Own->Pawn = Body;
        Body->OwnerRole = Own;
        Mgr->SetMyPawn(Body);
    }
    // The engine's frames and the role managers' ticks, with the clock.
    void Play(FLOAT Seconds, FLOAT Step = 0.05f)
    {
        for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += Step)
        {
            appAdvanceTestClock(Step);
            Level->Tick(LEVELTICK_All, Step);
            Mgr->m_FZkRoleMgr->Tick(Step);
            Npcs->Tick(Step);
        }
    }
    FZkFightMgr& Fight() { return *Mgr->m_FZkFightMgr; }
};

TEST_F(PlayerFightsNpcTest, ThreeHitsLandAtTheirFramesThenTheDummyDiesFadesAndGoes)
{
    FZkNpc* Npc = Dummy(DUMMY_ID);
    ASSERT_TRUE(Npc);
    const INT Swings = Audio->Played.Num();
    // The server's attacks at the attack speed; with the last its HP after
    // and the death at once.
    const DWORD Damage[3] = {300, 300, 350};
    std::vector<INT> HPs;
    for (INT k = 0; k < 3; k++)
    {
        Fight().PlayerAttackTarget(Own->RoleID, DUMMY_ID, 0, Damage[k], 0, 500, k == 2 ? 0 : 0xFFFFFFFF);
        if (k == 2)
        {
            Fight().SetNpcDeath(DUMMY_ID);
            EXPECT_TRUE(Npc->IsDead()) << "no more a target";
        }
        EXPECT_EQ(Npc->BeHitCount, 1) << "attack " << k;
        ASSERT_TRUE(Own->IsPlayingAnim()) << "attack " << k;
        // Nothing lands before the hit frame.
        const INT Before = Npc->CurHP;
        Play(0.1f);
        EXPECT_EQ(Npc->CurHP, Before) << "attack " << k;
        EXPECT_FALSE(Npc->bDying) << "attack " << k << ": its hit is still to be shown";
        for (INT i = 0; i < 20 && Npc->CurHP == Before; i++)
            Play(0.05f);
        HPs.push_back(Npc->CurHP);
        EXPECT_EQ(Npc->bDying != 0, k == 2) << "attack " << k;
        Play(0.3f); // the rest of the attack
    }
    EXPECT_EQ(HPs, (std::vector<INT>{700, 400, 0})) << "the last hit's report is the server's 0";
    EXPECT_EQ(Shown(), (std::vector<std::pair<INT, QWORD>>{{0, 300}, {0, 300}, {0, 350}}));
    EXPECT_EQ(Audio->Played.Num() - Swings, 3) << "each hit frame's swing";
    EXPECT_EQ(Npc->BeHitCount, 0);

    // The death animation, then the three-second fade; then it is gone.
    EXPECT_EQ(Playing(Npc), FString(TEXT("die01")));
    Play(1.f);
    EXPECT_TRUE(Npc->IsFading());
    Play(2.5f);
    ASSERT_NE(Npcs->GetNpcbyID(DUMMY_ID), nullptr) << "still fading";
    Play(1.f);
    EXPECT_EQ(Npcs->GetNpcbyID(DUMMY_ID), nullptr);
    EXPECT_EQ(Own->FightQueue.Num(), 0) << "the player's queue ran empty";
    EXPECT_FALSE(Own->IsPlayingAnim());
}
} // namespace
