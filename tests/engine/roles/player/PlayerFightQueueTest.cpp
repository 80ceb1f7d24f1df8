// The player's action queue: what waits behind a playing animation, what
// runs at once, the catch-up, the activation that some kinds interrupt, the
// stances and the looks that statuses and the devil form queue.
#include "PlayerLooksFixture.h"

#include "Emitter.h"
#include "MeshInstance.h"

#include <gtest/gtest.h>

namespace
{
using PlayerLooks::PlayerLooksFixture;

class PlayerFightQueueTest : public PlayerLooksFixture
{
protected:
    void SetUp() override
    {
        // Status 1439 gives a body form, 1470 a weapon look.
        StatusDataType WeaponLook = RoleTest::Def(1470);
        // These two values turn up again on the player once status 1470 is added: the item as
        // WeaponEmitterKeepID and the class as StatusDamageClass.
        WeaponLook.WeaponLookItemID = 56200;
        WeaponLook.DamageClass = 4;
        // Filled before the base SetUp runs, so that the definitions are ready for it. Status 1450
        // has neither a form nor a look and serves as the case that queues nothing.
        Defs = {RoleTest::Def(1439), RoleTest::Def(1450), WeaponLook, RoleTest::Def(1533)};
        PlayerLooksFixture::SetUp();
    }
    // Turns the name into a string, so that a failed comparison prints readable text. Channel 0 is
    // the default; some animations are checked on channel 12 as well.
    static FString Playing(FZkPlayer* P, INT Channel = 0)
    {
        return FString(*P->Pawn->GetMeshInstance()->GetActiveAnimSequence(Channel));
    }
    static FLOAT Rate(FZkPlayer* P) { return P->Pawn->GetMeshInstance()->GetActiveAnimRate(0); }
    // The kinds waiting in the queue, head first.
    static std::vector<DWORD> Kinds(FZkPlayer* P)
    {
        std::vector<DWORD> K;
        for (ZkFightQueueData* E : P->FightQueue)
            K.push_back(E->Kind);
        return K;
    }
    // A knock-down plays (and holds the queue) until its end.
    static void HoldQueue(FZkPlayer* P)
    {
        // The playing entry stays at the head of the queue until AnimEndNotify, so lists read
        // after this begin with the knock-down. A failed ASSERT leaves this helper alone and not
        // the test that called it.
        P->StatusKnockDown(true, true);
        ASSERT_TRUE(P->IsPlayingAnim());
        ASSERT_EQ(P->FightQueue.Num(), 1);
    }
};

TEST_F(PlayerFightQueueTest, EquipmentWaitsBehindAPlayingActionAndRunsWhenItEnds)
{
    FZkPlayer* P = MakePlayer();
    HoldQueue(P);
    EXPECT_EQ(Playing(P), FString(TEXT("down01")));
    P->PutOnEquipment(PlayerLooks::ITEM_SWORD, APT_Weapon, true);
    EXPECT_EQ(Kinds(P), (std::vector<DWORD>{FQ_KnockDown, FQ_PutOnEquipment}));
    EXPECT_EQ(P->WeaponID, 0);
    // Stands for the end of the animation on channel 0. It removes the knock-down and goes on to
    // the waiting entry; putting on the sword plays nothing, so the queue is empty at once.
    P->AnimEndNotify(0);
    EXPECT_TRUE(P->FightQueue.Num() == 0);
    EXPECT_EQ(P->WeaponID, PlayerLooks::ITEM_SWORD);
    EXPECT_FALSE(P->IsPlayingAnim());
}

TEST_F(PlayerFightQueueTest, ANewActionHurriesThePlayingOneOnlyForSomeKinds)
{
    struct FCase
    {
        const char* Name;
        void (*Queue)(FZkPlayer*);
        // True where the new entry makes the playing animation run at three times its rate, to
        // catch up.
        bool bFaster;
    } Cases[] = {
        {"equipment", [](FZkPlayer* P) { P->PutOnEquipment(PlayerLooks::ITEM_SWORD, APT_Weapon, true); },
         false},
        {"fight on", [](FZkPlayer* P) { P->SetFightingStatus(true, 2, 9); }, false},
        {"dazing", [](FZkPlayer* P) { P->StatusDazingAnim(1); }, true},
        {"devil", [](FZkPlayer* P) { P->DevilTransform(3, true); }, true},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer();
        HoldQueue(P);
        // The dazing entry waits behind the knock-down only while the
        // player is not knocked down any more.
        P->bKnockDown = 0;
        // Read after the knock-down has started and before the new action comes, as the factor of
        // 3 is measured against this rate.
        const FLOAT Before = Rate(P);
        C.Queue(P);
        if (C.bFaster)
            EXPECT_FLOAT_EQ(Rate(P), Before * 3.f) << C.Name;
        else
            EXPECT_FLOAT_EQ(Rate(P), Before) << C.Name;
    }
}

TEST_F(PlayerFightQueueTest, AnyNewActionEndsAPlayingEmotionAtOnce)
{
    FZkPlayer* P = MakePlayer();
    P->PlayEmotion(1);
    ASSERT_EQ(P->GetPlayingEmotionKind(), 1);
    EXPECT_EQ(Playing(P), FString(TEXT("wave")));
    // An emotion does not make the stance wait as a knock-down would: it is broken off, and the
    // stance with its target 40 is set within this call.
    P->SetFightingStatus(true, 2, 40);
    EXPECT_EQ(P->GetPlayingEmotionKind(), 0);
    EXPECT_TRUE(P->FightQueue.Num() == 0);
    EXPECT_TRUE(P->IsFighting());
    EXPECT_EQ(P->Target.ID, 40u);
}

TEST_F(PlayerFightQueueTest, AnEmotionThatDoesNotStartDoesNotHoldTheQueue)
{
    FZkPlayer* P = MakePlayer();
    // This emotion does not start, so no end of an animation would ever release the queue. The
    // stance must therefore run at once.
    P->PlayEmotion(23);
    P->SetFightingStatus(true, 1, 5);
    EXPECT_TRUE(P->FightQueue.Num() == 0);
    EXPECT_TRUE(P->IsFighting());
}

TEST_F(PlayerFightQueueTest, AnActivationKeepsItsTargetUntilAnotherKindInterruptsIt)
{
    FZkPlayer* P = MakePlayer();
    P->Target.Kind = 2;
    P->Target.ID = 100;
    P->bActivatingInnerKungfu = 1;
    P->ActivatingInnerKungfuID = 77;
    // During an activation the stance may not change the target: 100 stays and 55 is put aside in
    // NextTargetID.
    P->SetFightingStatus(true, 1, 55);
    EXPECT_EQ(P->Target.ID, 100u);
    EXPECT_EQ(P->NextTargetID, 55u);
    // Equipment is one of the kinds that let the activation go on.
    P->PutOnEquipment(PlayerLooks::ITEM_SWORD, APT_Weapon, true);
    EXPECT_TRUE(P->IsActivatingInnerKungfu());
    // A dazing is not one of the kinds that leave the activation alone.
    P->StatusDazingAnim(2);
    EXPECT_FALSE(P->IsActivatingInnerKungfu());
    EXPECT_EQ(P->GetActivatingInnerKungfuID(), 0);
    // With the activation over, the target put aside takes effect, kind and ID together.
    EXPECT_EQ(P->Target.Kind, 1);
    EXPECT_EQ(P->Target.ID, 55u);
}

TEST_F(PlayerFightQueueTest, DazingPlaysTheDazeOrTheGuardOfTheWeapon)
{
    // Status 1 plays the daze even with a sword in hand; status 2 picks the guard by the weapon
    // type.
    struct FCase
    {
        BYTE Status;
        EquipedWeaponType Weapon;
        const TCHAR* Anim;
    } Cases[] = {{1, EWT_Sword, TEXT("dizzy01")},
                 {2, EWT_Unarmed, TEXT("Gu_Def")},
                 {2, EWT_Sword, TEXT("Sw_Def")},
                 {2, EWT_Dagger, TEXT("Da_Def")}};
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer();
        P->CurEWT = C.Weapon;
        P->StatusDazingAnim(C.Status);
        EXPECT_EQ(Playing(P), FString(C.Anim)) << C.Status << " " << C.Weapon;
        // The same animation becomes the resting one, and nothing is left in the queue, so later
        // actions need not wait for the daze to end.
        EXPECT_EQ(P->GetStandAnim(), FName(C.Anim));
        EXPECT_TRUE(P->FightQueue.Num() == 0);
    }
}

TEST_F(PlayerFightQueueTest, KnockedDownPlayersLeaveTheirSeatWithoutQueueing)
{
    FZkPlayer* P = MakePlayer();
    P->SitStatus = ZST_Zazen;
    P->bEyesOpen = 0;
    P->bKnockDown = 1;
    // A seat is asked for, but the knocked-down player ends up standing, and at once, without an
    // entry in the queue.
    P->SetSitStatus(true, ZST_Seat1, true);
    EXPECT_TRUE(P->FightQueue.Num() == 0);
    EXPECT_EQ(P->GetSitStatus(), ZST_Stand);

    // Seated again by hand, since the first call left the player standing. This time the daze
    // stands in for the knock-down, with the same result.
    P->SitStatus = ZST_Seat3;
    P->bKnockDown = 0;
    P->bDazing = 1;
    P->SetSitStatus(false, ZST_Seat3, true);
    EXPECT_EQ(P->GetSitStatus(), ZST_Stand);
    // The eyes were closed at the start of the test; a player who has left the seat must not keep
    // them so.
    EXPECT_TRUE(P->bEyesOpen);
}

TEST_F(PlayerFightQueueTest, GettingUpPlaysAndEndsTheKnockDown)
{
    FZkPlayer* P = MakePlayer();
    // Without the second flag the player lies down at once: lie01 plays and the queue stays free,
    // unlike in HoldQueue, where down01 is played and holds it.
    P->StatusKnockDown(true, false);
    EXPECT_TRUE(P->FightQueue.Num() == 0);
    EXPECT_EQ(Playing(P), FString(TEXT("lie01")));
    // The knock-down is over as soon as this is called, but up01 still counts as a playing action
    // until its end is notified.
    P->StatusKnockDown(false, false);
    EXPECT_FALSE(P->IsKnockDown());
    EXPECT_EQ(Playing(P), FString(TEXT("up01")));
    EXPECT_EQ(Playing(P, 12), FString(TEXT("up01")));
    EXPECT_TRUE(P->IsPlayingAnim());
    P->AnimEndNotify(0);
    EXPECT_FALSE(P->IsPlayingAnim());
    EXPECT_TRUE(P->FightQueue.Num() == 0);
}

TEST_F(PlayerFightQueueTest, TheRestingAnimationFollowsTheStance)
{
    // A sheathed sword rests like bare hands although the weapon type is still the sword, and a
    // dead player keeps the dead pose even when the stance is switched on.
    struct FCase
    {
        const char* Name;
        void (*Set)(FZkPlayer*);
        bool bFighting;
        const TCHAR* Anim;
    } Cases[] = {
        {"drawn sword", [](FZkPlayer* P) { P->CurEWT = EWT_Sword; }, false, TEXT("Sword_Idle")},
        {"sheathed sword",
         [](FZkPlayer* P) { P->CurEWT = EWT_Sword, P->bSheathed = 1, P->bSheathePending = 1; }, false,
         TEXT("Unarmed_Idle")},
        {"fighting", [](FZkPlayer* P) { P->CurEWT = EWT_Gun; }, true, TEXT("Gun_Idle_001")},
        {"dead", [](FZkPlayer* P) { P->bDead = 1; }, true, TEXT("Die_Idle")},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer();
        C.Set(P);
        // Calls the performing step directly, so the result does not depend on the queue.
        P->PerformSetFightingStatus(C.bFighting, 1);
        EXPECT_EQ(Playing(P), FString(C.Anim)) << C.Name;
        EXPECT_EQ(P->GetStandAnim(), FName(C.Anim)) << C.Name;
    }
    // A seated player keeps its seat's animation.
    FZkPlayer* Seated = MakePlayer();
    Seated->SitStatus = ZST_Seat2;
    // Started by hand, so that any resting animation put in its place would be noticed. The stance
    // itself still changes.
    Seated->Pawn->PlayAnim(FName(TEXT("a039")), 1.f, 0.f, 0);
    Seated->PerformSetFightingStatus(true, 1);
    EXPECT_EQ(Playing(Seated), FString(TEXT("a039")));
    EXPECT_TRUE(Seated->IsFighting());
}

TEST_F(PlayerFightQueueTest, KungfuStatusPutsTheWeaponsHandEmitters)
{
    RoleTest::RegisterEffect(TEXT("L481b"));
    FZkPlayer* P = MakePlayer();
    P->SetKungfuStatus(3, false, 0);
    // One emitter for each hand, both with the pawn as their base.
    EXPECT_EQ(EmittersNamed(TEXT("L481b")).size(), 2u);
    EXPECT_EQ(P->GetKungfuStatusLv(), 3);
    ASSERT_TRUE(P->KungfuStatusEmitters[0] && P->KungfuStatusEmitters[1]);
    EXPECT_EQ(P->KungfuStatusEmitters[0]->Base, P->Pawn);

    // The es has no hand emitters: the level is not raised.
    FZkPlayer* Es = MakePlayer();
    // Set before the status, because the weapon type decides whether there are emitters, and the
    // level rises only where there are some.
    Es->CurEWT = EWT_Es;
    Es->SetKungfuStatus(2, false, 0);
    EXPECT_EQ(Es->GetKungfuStatusLv(), 0);
    EXPECT_FALSE(Es->KungfuStatusEmitters[0]);
}

TEST_F(PlayerFightQueueTest, StatusesQueueTheirBodyFormsAndWeaponLooks)
{
    FZkPlayer* P = MakePlayer();
    P->bPlayingAnim = 1; // what they queue stays visible
    P->AddStatus(1439, 0.f, 0, 0, 0, 0);
    P->AddStatus(1450, 0.f, 0, 0, 0, 0);
    ASSERT_EQ(P->FightQueue.Num(), 1);
    // The entry uses general fields for the equipment: SkillID holds the number of the suit, ByteB
    // the part and HitKind the immediate flag. The single entry also shows that status 1450 queued
    // nothing.
    EXPECT_EQ(P->FightQueue(0)->Kind, DWORD(FQ_PutOnEquipment));
    EXPECT_EQ(P->FightQueue(0)->SkillID, 8);
    EXPECT_EQ(P->FightQueue(0)->ByteB, APT_ShadowSuit);
    EXPECT_EQ(P->FightQueue(0)->HitKind, 1);
    // Removing the status does not cancel the waiting entry. The opposite action is added behind
    // it, so the two must run in this order.
    P->RemoveStatus(1439, 0);
    ASSERT_EQ(P->FightQueue.Num(), 2);
    EXPECT_EQ(P->FightQueue(1)->Kind, DWORD(FQ_TakeOffEquipment));
    EXPECT_EQ(P->FightQueue(1)->ByteB, APT_ShadowSuit);

    // Without a weapon the weapon look changes the damage class alone.
    P->AddStatus(1470, 0.f, 0, 0, 0, 0);
    EXPECT_EQ(P->WeaponEmitterKeepID, 56200);
    EXPECT_EQ(P->StatusDamageClass, 4);
    EXPECT_EQ(P->FightQueue.Num(), 2);

    // A cloned body form goes on without the immediate flag.
    FZkStatusArray Source;
    Source.AddStatus(1533, 0.f, 0, 0, 0, 0);
    FZkPlayer* Copy = MakePlayer();
    // Set before cloning; otherwise the form would be put on at once and there would be no entry
    // to look at.
    Copy->bPlayingAnim = 1;
    Copy->Clone(&Source);
    ASSERT_EQ(Copy->FightQueue.Num(), 1);
    EXPECT_EQ(Copy->FightQueue(0)->SkillID, 9);
    EXPECT_EQ(Copy->FightQueue(0)->HitKind, 0);
}

TEST_F(PlayerFightQueueTest, TheDevilFormAnimatesAndItsRevertShowsTheEffect)
{
    RoleTest::RegisterEffect(TEXT("L8400b"));
    RoleTest::RegisterEffect(TEXT("L8402b"));
    FZkPlayer* P = MakePlayer();
    P->DevilTransform(2, true);
    ASSERT_TRUE(P->IsPlayingAnim());
    const FString Anim = Playing(P);
    // Either of the two animations may be chosen, so both are accepted.
    EXPECT_TRUE(Anim == TEXT("change_1") || Anim == TEXT("change_2"));
    EXPECT_EQ(EmittersNamed(TEXT("L8400b")).size(), 1u);
    // The effect lasts as long as the animation: its end destroys the emitter and clears the
    // player's pointer to it.
    P->AnimEndNotify(0);
    EXPECT_TRUE(EmittersNamed(TEXT("L8400b")).empty());
    EXPECT_FALSE(P->ActionEmitter);

    // Not transformed: the revert takes nothing off but shows its effect.
    FZkPlayer* Plain = MakePlayer();
    // Nothing was transformed, so no action stays in the queue, yet the revert's own effect still
    // appears once.
    Plain->DevilTransform(0, false);
    EXPECT_TRUE(Plain->FightQueue.Num() == 0);
    EXPECT_EQ(EmittersNamed(TEXT("L8402b")).size(), 1u);
}
} // namespace
