// The pet's fight: which queued entries hold the head, the attack fitted
// into the server's time, the blow split over the hit frames, the release on
// its list, the broken-off charge, the speed-up of a playing action, the
// death, and what a blow on the pet shows.
#include "PetFightFixture.h"
#include "../net/WireBytes.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

#include <functional>
#include <utility>

namespace PetFightTestLocal
{
using namespace NpcFight;
using namespace PetFightTest;

// Drives a pet's actions directly and reads the outcome from its fight queue, the playing
// animation, the victims' hit points and the recorded GUI log. An action with an animation stays
// at the head of FightQueue until AnimEndNotify ends it; HitFrame lands its blow in between, and
// appAdvanceTestClock lets time pass while an entry waits. The tables run all their cases in one
// world, so a case takes a new pet, and usually new victims, to keep results apart. NoHP marks a
// blow that comes without reported hit points.
const DWORD NoHP = 0xFFFFFFFF;

class PetFightQueueTest : public PetFightWorld
{
protected:
    // The blow of the head entry's hit frame.
    static void HitFrame(FTzPet* P, INT HitCount, bool bLast)
    {
        P->HitEffectSoundNotify(HitCount, true, bLast, nullptr, nullptr, 1.f, 0);
    }
};

TEST_F(PetFightQueueTest, EntriesWithAnAnimationStayAtTheHeadTheOthersGoAtOnce)
{
    // NPC 50 and player 60 are the targets that exist; the case with player 61 relies on that ID
    // being free.
    Dummy(50);
    Player(60);
    const struct
    {
        const char* What;
        std::function<void(FTzPet*)> Queue;
        INT LeftInQueue;
        const TCHAR* Plays; // null: not checked
    } Cases[] = {
        {"fight on", [](FTzPet* P) { P->SetFightingStatus(true); }, 0, TEXT("ready01")},
        {"fight off keeps the stance",
         [](FTzPet* P)
         {
             P->bFighting = 1;
             P->SetFightingStatus(false);
         },
         0, nullptr},
        {"attack on a known NPC", [](FTzPet* P) { P->AttackTarget(50, 0, 10, 0, 2000, NoHP); }, 1, nullptr},
        {"attack on an unknown player", [](FTzPet* P) { P->AttackTarget(61, 1, 10, 0, 2000, NoHP); }, 0,
         nullptr},
        {"attack of an unknown target type", [](FTzPet* P) { P->AttackTarget(50, 9, 10, 0, 2000, NoHP); }, 0,
         nullptr},
        {"miss on a known player", [](FTzPet* P) { P->AttackMissTarget(60, 1, 2000); }, 1, nullptr},
        {"miss on a device is no entry", [](FTzPet* P) { P->AttackMissTarget(50, 2, 2000); }, 0, nullptr},
        {"skill attack on an NPC", [](FTzPet* P) { P->CastAtkSkill(50, 0, AREA_ART, 10, 2000, NoHP); }, 1,
         TEXT("atks01")},
        {"death", [](FTzPet* P) { P->SetDeath(); }, 1, TEXT("die01")},
        {"knock-down with the fall", [](FTzPet* P) { P->StatusKnockDown(true, true); }, 1, TEXT("down01")},
        {"knock-down without the fall", [](FTzPet* P) { P->StatusKnockDown(true, false); }, 0, TEXT("lie01")},
        {"daze", [](FTzPet* P) { P->StatusDazingAnim(1); }, 0, TEXT("dizzy01")},
        {"a release of a kind the pet does not play loses its list",
         [](FTzPet* P)
         { P->CastInnerKungfu(AREA_ART, 2, 1, 0, 0, 0, 0, 256, List({50}), FQ_UltraAreaEffect, NoHP, 0); },
         0, nullptr},
    };
    // IDs count up from 101 in table order. The checks after the loop name pets 102 and 112, the
    // second and twelfth cases, so inserting a case before them moves those numbers.
    DWORD ID = 100;
    for (const auto& C : Cases)
    {
        FTzPet* P = Pet(++ID);
        C.Queue(P);
        EXPECT_EQ(P->FightQueue.Num(), C.LeftInQueue) << C.What;
        // An entry left at the head and a playing action must go together; either one alone would
        // block the queue or let the next entry cut in.
        EXPECT_EQ(P->bActionPlaying != 0, C.LeftInQueue == 1) << C.What;
        if (C.Plays)
        {
            EXPECT_EQ(Playing(P), FString(C.Plays)) << C.What;
        }
    }
    EXPECT_TRUE(Mgr->m_FTzPetMgr->SearchPet(102)->IsFighting())
        << "a stance-off entry does not end the stance";
    EXPECT_EQ(Mgr->m_FTzPetMgr->SearchPet(112)->Pawn->StandAnim, FName(TEXT("dizzy01")));
}

TEST_F(PetFightQueueTest, AnAttackIsFittedIntoTheTimeLeftOrLandsAtOnce)
{
    const struct
    {
        // The budget runs from the moment of queueing, not from the start of the attack. With 2000
        // ms it plays at normal speed and with 500 ms at about twice that. After 300 of 350 ms
        // spent waiting, the remaining 50 ms are too few to animate.
        INT WaitedMs, BudgetMs;
        FLOAT Rate; // 0: not animated, the blow lands at once
    } Cases[] = {
        {0, 2000, 1.f}, {0, 500, 2.0004f}, {300, 350, 0.f}, // 50 ms left
    };
    DWORD ID = 200;
    for (const auto& C : Cases)
    {
        // The NPC and the pet may share a number, since they are looked up separately.
        FZkNpc* Victim = Dummy(++ID);
        FTzPet* P = Pet(ID);
        P->StatusKnockDown(true, true); // the attack waits behind the fall
        P->AttackTarget(ID, 0, 100, 0, static_cast<WORD>(C.BudgetMs), NoHP);
        appAdvanceTestClock(C.WaitedMs * 0.001);
        // Ends the fall, which lets the waiting attack become the head entry and work out its
        // remaining time.
        P->AnimEndNotify(0);
        if (C.Rate == 0.f)
        {
            EXPECT_EQ(P->FightQueue.Num(), 0) << C.BudgetMs;
            EXPECT_EQ(Victim->CurHP, 900) << C.BudgetMs;
        }
        else
        {
            ASSERT_EQ(P->FightQueue.Num(), 1) << C.BudgetMs;
            EXPECT_NEAR(PlayingRate(P), C.Rate, 1e-4f) << C.BudgetMs;
            EXPECT_EQ(Victim->CurHP, 1000) << "the blow waits for the hit frame";
        }
    }
}

TEST_F(PetFightQueueTest, TheBlowIsSplitOverTheHitFramesAndReportsTheHitPointsOfNonPlayers)
{
    FZkPlayer* Victim = Player(60);
    // 100 split over three hits takes 33, 33 and 34, so the last hit carries what the division
    // leaves over and the total stays exact. The reported 777 replaces the computed 900 on an NPC,
    // while a player keeps 1000 - 100 = 900.
    const struct
    {
        const char* What;
        BYTE TargetType; // 0 NPC, 1 player
        BYTE HitKind;
        DWORD TargetHP;
        INT HitCount;
        std::vector<INT> HPAfterEach;
    } Cases[] = {
        {"three hits of 100", 0, 0, NoHP, 3, {967, 934, 900}},
        {"a hit count below 1 counts as 1", 0, 0, NoHP, 0, {900}},
        {"hit kind 3 doubles the damage", 0, 3, NoHP, 1, {800}},
        {"an NPC takes the reported hit points", 0, 0, 777, 1, {777}},
        {"a player does not", 1, 0, 777, 1, {900}},
    };
    DWORD ID = 300;
    for (const auto& C : Cases)
    {
        FZkNpc* Npc = Dummy(++ID);
        // The player is shared by all the cases, so the hit points are restored; each NPC is new.
        Victim->CurHP = Victim->MaxHP = 1000;
        FTzPet* P = Pet(ID);
        P->AttackTarget(C.TargetType ? 60 : ID, C.TargetType, 100, C.HitKind, 2000, C.TargetHP);
        for (size_t i = 0; i < C.HPAfterEach.size(); i++)
        {
            // The last-hit flag is set by position in the expected list, so the length of that
            // list decides how many hit frames a case plays.
            HitFrame(P, C.HitCount, i + 1 == C.HPAfterEach.size());
            EXPECT_EQ(C.TargetType ? Victim->CurHP : Npc->CurHP, C.HPAfterEach[i]) << C.What << " hit " << i;
        }
        // The entry itself is still in the queue, because its animation has not ended; only its
        // target is gone.
        EXPECT_EQ(P->FightQueue(0)->Target, 0u) << C.What << ": the last hit forgets the target";
    }
}

TEST_F(PetFightQueueTest, AReleaseHitsItsListOnlyAsFarAsItHoldsTargets)
{
    // The listed damage of 90 counts once for hit kind 0, twice for kind 3 and three times for
    // kind 4: 1000 - 270 = 730.
    const struct
    {
        BYTE HitKind;
        INT HPAfter;
    } Cases[] = {{0, 910}, {3, 820}, {4, 730}};
    DWORD ID = 400;
    for (const auto& C : Cases)
    {
        FZkNpc* A = Dummy(++ID);
        FZkNpc* B = Dummy(++ID, DUMMY, 12);
        FTzPet* P = Pet(ID);
        // Five NPCs, players, pets and totems announced, two listed; the art
        // has no cast animation, so it lands at once.
        P->CastInnerKungfu(AREA_ART, 2, 5, 5, 5, 5, C.HitKind, 256, List({A->NpcID, B->NpcID}, 90),
                           FQ_CastInnerKungfu, NoHP, 0);
        EXPECT_EQ(A->CurHP, C.HPAfter) << int(C.HitKind);
        EXPECT_EQ(B->CurHP, C.HPAfter) << int(C.HitKind);
        EXPECT_EQ(P->FightQueue.Num(), 0);
        EXPECT_EQ(P->Target.Kind, FTargetIndicator::TARGET_None) << "the release's end clears the target";
    }
}

TEST_F(PetFightQueueTest, AProjectileFliesToItsTargetOrPointInTheTimeLeft)
{
    Dummy(50);
    // Target types differ from those of AttackTarget: an NPC is 2 here and 0 there. A ground
    // point, type 3, packs two coordinates into the target, 10 in the low 16 bits and 12 in the
    // high ones.
    const struct
    {
        const char* What;
        BYTE TargetType;
        DWORD Target;
        INT WaitedMs;
        INT Chases;
    } Cases[] = {
        {"to an NPC", 2, 50, 0, 1},
        {"to a ground point", 3, 10 | (12u << 16), 0, 1},
        {"to an NPC that is not there", 2, 51, 0, 0},
        {"its time ran out", 2, 50, 600, 0},
    };
    DWORD ID = 800;
    for (const auto& C : Cases)
    {
        // The count of chases keeps growing over the cases, so each one is judged by the
        // difference.
        const INT Before = Chases();
        FTzPet* P = Pet(++ID);
        P->StatusKnockDown(true, true); // the launch waits behind the fall
        P->LaunchFlyingInnerKungfu(FLYING_ART, C.TargetType, C.Target, 500);
        // The launch has 500 ms from its queueing; waiting 600 ms uses that up, so no projectile
        // starts.
        appAdvanceTestClock(C.WaitedMs * 0.001);
        P->AnimEndNotify(0);
        EXPECT_EQ(Chases() - Before, C.Chases) << C.What;
        EXPECT_EQ(P->FightQueue.Num(), 0) << C.What << ": without a cast animation it ends at once";
    }
}

// The fight manager's pet relays: a flying cast of a pet caster (kind 5)
// reaches the pet's launch, and a skill attack counts its hit on the NPC
// before the pet queues it.
TEST_F(PetFightQueueTest, TheRelaysHandAFlyingCastAndASkillAttackToThePet)
{
    FZkNpc* Npc = Dummy(50);
    FTzPet* P = Pet(801);
    const INT Before = Chases();
    using Wire::Le;
    // The second argument of Le is the width in bytes. The order is caster kind, caster, target
    // type, target, art and time, and it has to match what the receiver reads.
    FSMessagePacket Flight =
        Wire::Packet(ZKMSG_InnerKungfuAttack, static_cast<BYTE>(EInnerKungfuSub::FlyingCast),
                     Le(5, 1) + Le(801, 4) + Le(2, 1) + Le(50, 4) + Le(FLYING_ART, 2) + Le(500, 2));
    FZKNetRcv().RCV_InnerKungfuAttack(Flight);
    EXPECT_EQ(Chases() - Before, 1) << "the pet's projectile flies to the NPC";

    Mgr->m_FZkFightMgr->PetCastAtkSkill(801, 50, 0, FLYING_ART, 40, 500, NoHP);
    EXPECT_EQ(Npc->BeHitCount, 1);
    // The flying cast ended at once, so the skill attack is the only entry in the queue.
    ASSERT_EQ(P->FightQueue.Num(), 1);
    EXPECT_EQ(P->FightQueue(0)->Kind, FQ_CastAtkSkill);
    // The count must stay at 1, so the relay has to find the pet before it touches the NPC's
    // counter.
    Mgr->m_FZkFightMgr->PetCastAtkSkill(999, 50, 0, FLYING_ART, 40, 500, NoHP);
    EXPECT_EQ(Npc->BeHitCount, 1) << "an unknown pet is skipped";
}

// A global because the event handler is a plain function that has no access to the fixture. The
// test resets it before counting.
INT GPetAnimEnds = 0;
void OnPetAnimEnd(UObject*, void*)
{
    GPetAnimEnds++;
}

// While the pet charges an inner art, the end of its action channel (12)
// plays the action again instead of raising the script's AnimEnd.
TEST_F(PetFightQueueTest, AChargingPetKeepsItsActionAnimation)
{
    AZkPetPawn::StaticClass()->AddEvent(FName(TEXT("AnimEnd")), &OnPetAnimEnd);
    Dummy(50);
    FTzPet* P = Pet(OWN_ID);
    Mgr->m_FZkFightMgr->PetActInnerKungfu(OWN_ID, 50, GATHER_ART, FQ_ActInnerKungfuNpc);
    ASSERT_TRUE(P->IsActivatingInnerKungfu());
    // Drops any ends raised while the charge was starting.
    GPetAnimEnds = 0;
    P->Pawn->NotifyAnimEnd(12);
    EXPECT_EQ(GPetAnimEnds, 0);
    // Another channel does raise the event, which proves that the handler is connected and that
    // the 0 above was not simply a missing handler.
    P->Pawn->NotifyAnimEnd(3);
    EXPECT_EQ(GPetAnimEnds, 1);
}

TEST_F(PetFightQueueTest, AChargeIsBrokenOffByAnyEntryButAStanceChange)
{
    Dummy(50);
    FTzPet* P = Pet(OWN_ID);
    P->ActInnerKungfu(50, GATHER_ART, FQ_ActInnerKungfuNpc);
    EXPECT_TRUE(P->IsActivatingInnerKungfu());
    EXPECT_EQ(Playing(P), FString(TEXT("gather01")));
    EXPECT_TRUE(P->IsFighting()) << "a fighting skill's charge enters the stance";
    // Leaving the stance is queued like any other entry but must not break the charge; the attack
    // after it does.
    P->SetFightingStatus(false);
    EXPECT_TRUE(P->IsActivatingInnerKungfu());
    P->AttackTarget(50, 0, 10, 0, 2000, NoHP);
    EXPECT_FALSE(P->IsActivatingInnerKungfu());
    EXPECT_EQ(P->Target.Kind, FTargetIndicator::TARGET_None);
    // The whole list of page updates is compared in order, so an extra or repeated update fails as
    // well.
    EXPECT_EQ(Updates(),
              (std::vector<std::string>{"update ZKGUI.JQ_PetMiniBar 603", "update ZKGUI.JQ_PetMiniBar 0"}));
}

TEST_F(PetFightQueueTest, AnEntryQueuedBehindAPlayingActionSpeedsItUpWhenItIsUrgent)
{
    Dummy(50);
    const struct
    {
        const char* What;
        std::function<void(FTzPet*)> Queue;
        FLOAT Rate;
    } Cases[] = {
        {"an attack waits", [](FTzPet* P) { P->AttackTarget(50, 0, 10, 0, 2000, NoHP); }, 1.f},
        {"a charge", [](FTzPet* P) { P->ActInnerKungfu(50, GATHER_ART, FQ_ActInnerKungfuNpc); }, 3.f},
        {"a daze", [](FTzPet* P) { P->StatusDazingAnim(1); }, 3.f},
        {"a fall", [](FTzPet* P) { P->StatusKnockDown(true, true); }, 3.f},
    };
    DWORD ID = 500;
    for (const auto& C : Cases)
    {
        FTzPet* P = Pet(++ID);
        // With 2000 ms the attack plays at normal speed, so a rate of 3 can only come from the
        // entry queued behind it.
        P->AttackTarget(50, 0, 10, 0, 2000, NoHP);
        ASSERT_NEAR(PlayingRate(P), 1.f, 1e-4f);
        C.Queue(P);
        EXPECT_NEAR(PlayingRate(P), C.Rate, 1e-4f) << C.What;
    }
}

TEST_F(PetFightQueueTest, TheDeathClearsTheStatusesPlaysByTheKillingBlowAndFadesOut)
{
    for (const BYTE HitKind : {BYTE(0), BYTE(1)})
    {
        FTzPet* P = Pet(600 + HitKind);
        // Puts a status on the pet through the base class's own method, so that the death has
        // something to clear.
        P->FZkStatusArray::AddStatus(1, 10.f, 0, 0, 0, 0);
        // SetDeath takes no hit kind, so the pet has to remember it from this blow; kind 1 selects
        // the second death animation. The blow must therefore come first.
        P->BeAttacked(DQT_Plain, 10, 1, false, false, HitKind, 0, FRotator(0, 0, 0), ZDC_Unarmed, NoHP);
        P->SetDeath();
        EXPECT_TRUE(P->IsDead());
        EXPECT_EQ(P->GetStatusCount(), 0);
        EXPECT_EQ(Playing(P), FString(HitKind == 1 ? TEXT("die02") : TEXT("die01")));
        // The fade starts at the end of the death animation, not at the death itself.
        P->AnimEndNotify(0);
        EXPECT_EQ(P->FightQueue.Num(), 0);
        EXPECT_EQ(P->FadeType, FADE_Out);
        EXPECT_FLOAT_EQ(P->FadeDuration, 3.f);
    }
}

TEST_F(PetFightQueueTest, ABlowPlaysTheHitReactionUnlessThePetIsBusyAndAlwaysShakes)
{
    const struct
    {
        const char* What;
        // The states are set as bare flags and not through their actions, so no other animation is
        // playing and "None" shows that the blow started nothing.
        std::function<void(FTzPet*)> Set;
        const TCHAR* Plays;
    } Cases[] = {
        {"standing", [](FTzPet*) {}, TEXT("Hit01")},
        {"knocked down", [](FTzPet* P) { P->bKnockDown = 1; }, TEXT("liehit01")},
        {"charging", [](FTzPet* P) { P->bActivatingInnerKungfu = 1; }, TEXT("None")},
        {"dazed", [](FTzPet* P) { P->bDazing = 1; }, TEXT("None")},
    };
    DWORD ID = 700;
    for (const auto& C : Cases)
    {
        FTzPet* P = Pet(++ID);
        C.Set(P);
        P->BeAttacked(DQT_Plain, 10, 1, false, false, 0, 0, FRotator(0, 0, 0), ZDC_Unarmed, NoHP);
        EXPECT_EQ(Playing(P), FString(C.Plays)) << C.What;
        EXPECT_EQ(P->ShakeState, 1) << C.What;
    }
}

TEST_F(PetFightQueueTest, ABlowOnTheOwnPetShowsItsLabelsAndNumbersAndKeepsItsHitPoints)
{
    // Each shown pair is a display kind and its number; a label comes first, with the number 0.
    // The heal of 200 shows in full, although 500 + 200 is held to the maximum of 600. Kinds that
    // leave 500 show something without taking hit points.
    const struct
    {
        ZkDamageQueueType Kind;
        BYTE HitKind;
        DWORD Value;
        std::vector<std::pair<INT, QWORD>> Shown;
        INT HPAfter;
    } Cases[] = {
        {DQT_Plain, 2, 10, {{16, 0}, {0, 10}}, 490},     {DQT_Critical, 1, 10, {{5, 10}}, 490},
        {DQT_LabelledB, 0, 10, {{18, 0}, {2, 10}}, 490}, {DQT_CastA, 0, 10, {{12, 10}}, 500},
        {DQT_CastResultA, 0, 10, {{2, 0}}, 500},         {DQT_Heal, 0, 200, {{8, 200}}, 600},
        {DQT_ExtraCast, 0, 10, {{3, 10}}, 490},
    };
    DWORD Stamp = 1;
    for (const auto& C : Cases)
    {
        FTzPet* P = Pet(OWN_ID + Stamp * 1000);
        P->PetID = OWN_ID; // the own pet, whoever its master object is
        P->CurHP = 500;
        P->MaxHP = 600;
        // Emptied for each case, since earlier numbers would otherwise still be in the list that
        // Shown reads.
        Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
        P->BeAttacked(C.Kind, C.Value, Stamp++, true, false, C.HitKind, 0, FRotator(0, 0, 0), ZDC_Unarmed,
                      NoHP);
        EXPECT_EQ(Shown(), C.Shown) << int(C.Kind);
        EXPECT_EQ(P->CurHP, C.HPAfter) << int(C.Kind);
        // Gives up the own ID, so that the next case's pet is the only one in the manager's list
        // that carries it.
        P->PetID = 0;
    }
    FTzPet* Other = Pet(OTHER_ID);
    Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
    Other->BeAttacked(DQT_Plain, 10, 1, true, false, 0, 0, FRotator(0, 0, 0), ZDC_Unarmed, NoHP);
    EXPECT_TRUE(Shown().empty()) << "another's pet hit by another shows nothing";
}
} // namespace PetFightTestLocal
