// The records the player's fight entries queue: each sender's value lands in
// the field its performer and its hit resolution read, and the attacks and
// casts are stamped with the time they were queued.
#include "FightQueueFixture.h"

#include <functional>

namespace
{
using FightQueue::FightQueueFixture;

// The fields of a record but its target list, and whether it is stamped.
struct FFields
{
    // The cases fill these fields by position, so a field that is moved or added here shifts the
    // values in every row, often without an error from the compiler.
    DWORD Kind, Target, Value;
    WORD SkillID;
    BYTE ByteA, ByteB, HitKind, ByteC, ByteD;
    WORD Word;
    DWORD Extra, GroundPos;
    // True expects the time of queueing in the record, false expects zero.
    bool bTimed;
};

// On the test clock, so that a stamp is a known time and never zero.
class FightQueueEntriesTest : public FightQueueFixture
{
protected:
    // In milliseconds, while the test clock is set in seconds: 1000000 / 1000.0 = 1000.
    static constexpr DWORD NowMs = 1000000;

    void SetUp() override
    {
        FightQueueFixture::SetUp();
        // The old mode has to be read before the test clock is switched on, or TearDown would put
        // back the wrong one.
        bWasTestClock = appIsTestClock();
        appUseTestClock(true);
        appSetTestClock(NowMs / 1000.0);
    }
    void TearDown() override
    {
        appUseTestClock(bWasTestClock);
        FightQueueFixture::TearDown();
    }

    // Compares the fields one by one, with the case's name in each message, since all cases run in
    // one loop. With bTarget false the target is left out, for the records that carry a list
    // instead.
    static void ExpectFields(const ZkFightQueueData& E, const FFields& W, const char* Name,
                             bool bTarget = true)
    {
        EXPECT_EQ(E.Kind, W.Kind) << Name;
        if (bTarget)
        {
            EXPECT_EQ(E.Target, W.Target) << Name;
        }
        EXPECT_EQ(E.Value, W.Value) << Name;
        EXPECT_EQ(E.SkillID, W.SkillID) << Name;
        EXPECT_EQ(E.ByteA, W.ByteA) << Name;
        EXPECT_EQ(E.ByteB, W.ByteB) << Name;
        EXPECT_EQ(E.HitKind, W.HitKind) << Name;
        EXPECT_EQ(E.ByteC, W.ByteC) << Name;
        EXPECT_EQ(E.ByteD, W.ByteD) << Name;
        EXPECT_EQ(E.Word, W.Word) << Name;
        EXPECT_EQ(E.Extra, W.Extra) << Name;
        EXPECT_EQ(E.GroundPos, W.GroundPos) << Name;
        // The clock stands still at a time that is not zero, so a stamped record and one without a
        // stamp cannot be confused.
        EXPECT_EQ(E.QueuedTime, W.bTimed ? NowMs : 0u) << Name;
    }

private:
    UBOOL bWasTestClock = 0;
};

TEST_F(FightQueueEntriesTest, EachEntryKeepsItsSendersValuesInItsOwnFields)
{
    // A row gives the call and the record it must leave. UltraAttack(5, 2, 9, 3, 1, 50, 6, 70)
    // puts 9 in Target, 50 in Value, 2 in ByteA, 5 in ByteB, 1 in HitKind, 6 in ByteC, 3 in ByteD
    // and 70 in Extra. The target's type is not stored but chooses the kind, and its numbers
    // differ between senders: 2 gives the device kind for a martial-art hit and the NPC kind for a
    // miss.
    struct FCase
    {
        const char* Name;
        // The senders take different arguments, so each is wrapped in a function that needs only
        // the player.
        std::function<void(FZkPlayer*)> Queue;
        // An activation on the self drops the target it was given and keeps 0. A death puts its
        // packed value in Target, while a channel puts the same value in GroundPos.
        FFields Want;
    } Cases[] = {
        {"an attack",
         [](FZkPlayer* P) { P->AttackTarget(9, 1, 50, 2, 2000, 70); },
         {FQ_AttackPlayer, 9, 50, 0, 0, 0, 2, 0, 0, 2000, 70, 0, true}},
        {"a miss",
         [](FZkPlayer* P) { P->AttackMissTarget(9, 3, 2000); },
         {FQ_MissPet, 9, 0, 0, 0, 0, 0, 0, 0, 2000, 0, 0, true}},
        {"a martial-art attack",
         [](FZkPlayer* P) { P->KungfuAttackTarget(9, 2, 50, 11, 3, 4, 2, 2000, 70); },
         {FQ_KungfuAttackDevice, 9, 50, 11, 3, 4, 2, 0, 0, 2000, 70, 0, true}},
        {"a martial-art miss",
         [](FZkPlayer* P) { P->KungfuAttackMissTarget(9, 2, 11, 3, 2000, 4); },
         {FQ_KungfuMissNpc, 9, 0, 11, 3, 4, 0, 0, 0, 2000, 0, 0, true}},
        {"an absorb",
         [](FZkPlayer* P) { P->CastAbsorbKungfu(11, 1, 9, 5, 50, 70); },
         {FQ_AbsorbPlayer, 9, 50, 11, 0, 5, 0, 0, 0, 0, 70, 0, true}},
        {"a channel",
         [](FZkPlayer* P) { P->CastChannelKungfu(11, 77, 2, 9, 0x00050006); },
         {FQ_CastChannelKungfu, 9, 0, 11, 0, 2, 0, 0, 0, 77, 0, 0x00050006, true}},
        {"the channel's end",
         [](FZkPlayer* P) { P->StopChannelKungfu(3); },
         {FQ_StopChannelKungfu, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, false}},
        {"a flight",
         [](FZkPlayer* P) { P->LaunchFlyingInnerKungfu(11, 2, 9, 600); },
         {FQ_LaunchFlyingInnerKungfu, 9, 0, 11, 0, 2, 0, 0, 0, 600, 0, 0, true}},
        {"an ultra stage",
         [](FZkPlayer* P) { P->UltraAttack(5, 2, 9, 3, 1, 50, 6, 70); },
         {FQ_UltraAttack, 9, 50, 0, 2, 5, 1, 6, 3, 0, 70, 0, true}},
        {"a chop stage",
         [](FZkPlayer* P) { P->ChopAttack(5, 2, 9, 3, 1, 50, 6); },
         {FQ_ChopAttack, 9, 50, 0, 2, 5, 1, 6, 3, 0, 0, 0, true}},
        {"an activation",
         [](FZkPlayer* P) { P->ActInnerKungfu(9, 11, FQ_ActInnerKungfuPet, true); },
         {FQ_ActInnerKungfuPet, 9, 0, 11, 0, 1, 0, 0, 0, 0, 0, 0, false}},
        {"an activation on the self",
         [](FZkPlayer* P) { P->ActInnerKungfu(9, 11, FQ_ActInnerKungfuSelf, false); },
         {FQ_ActInnerKungfuSelf, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, false}},
        {"a combo",
         [](FZkPlayer* P) { P->ActComboStatus(4, 2); },
         {FQ_ComboStatus, 0, 0, 0, 2, 4, 0, 0, 0, 0, 0, 0, false}},
        {"extra damage",
         [](FZkPlayer* P) { P->ActExtraDamage(30, 70); },
         {FQ_ExtraDamage, 0, 30, 0, 0, 0, 0, 0, 0, 0, 70, 0, false}},
        {"a death",
         [](FZkPlayer* P) { P->SetDeath(0x00050006); },
         {FQ_Death, 0x00050006, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false}},
    };
    for (const FCase& C : Cases)
    {
        // Each case gets a new fighter, so no record of an earlier case is in the queue.
        FZkPlayer* P = MakeFighter();
        HoldQueue(P);
        C.Queue(P);
        // HoldQueue leaves one record in front, so the sender's own is the second, at index 1. The
        // check must be fatal, because that index is read next.
        ASSERT_EQ(P->FightQueue.Num(), 2) << C.Name;
        const ZkFightQueueData& E = *P->FightQueue(1);
        ExpectFields(E, C.Want, C.Name);
    }
}

TEST_F(FightQueueEntriesTest, TheAreaEntriesOwnTheirListAndKeepItsCounts)
{
    // The count of 256 in three of the rows does not fit in a byte; it would become 0 if it went
    // through one on its way to Word. The special range attack sets just its kind, its list and
    // its time, so the other fields must stay 0.
    struct FCase
    {
        const char* Name;
        std::function<void(FZkPlayer*, TArray<ZkInnerKungfuTargetData*>*)> Queue;
        FFields Want;
    } Cases[] = {
        {"a cast",
         [](FZkPlayer* P, TArray<ZkInnerKungfuTargetData*>* L)
         { P->CastInnerKungfu(11, 2, 1, 3, 4, 5, 2, 256, L, FQ_CastInnerKungfuD, 70, 0x00050006); },
         {FQ_CastInnerKungfuD, 0, 2, 11, 1, 3, 2, 4, 5, 256, 70, 0x00050006, true}},
        {"an ultra area effect",
         [](FZkPlayer* P, TArray<ZkInnerKungfuTargetData*>* L)
         { P->UltraAreaEffect(5, 3, 1, 2, 4, 1, 256, L); },
         {FQ_UltraAreaEffect, 0, 0, 5, 1, 2, 1, 4, 3, 256, 0, 0, true}},
        {"a range attack",
         [](FZkPlayer* P, TArray<ZkInnerKungfuTargetData*>* L) { P->RangeAttack(1, 2, 4, 5, 256, L); },
         {FQ_RangeAttack, 0, 0, 0, 1, 2, 0, 4, 5, 256, 0, 0, true}},
        {"a special range attack",
         [](FZkPlayer* P, TArray<ZkInnerKungfuTargetData*>* L)
         { P->SpRangeAttack(L, FQ_SpRangeAttackPlayer); },
         {FQ_SpRangeAttackPlayer, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true}},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakeFighter();
        HoldQueue(P);
        // The record takes over the list it is given, so each case needs a new one; two records
        // must not share a list.
        TArray<ZkInnerKungfuTargetData*>* L = List({9, 10});
        C.Queue(P, L);
        ASSERT_EQ(P->FightQueue.Num(), 2) << C.Name;
        const ZkFightQueueData& E = *P->FightQueue(1);
        // The pointers are compared, so the record has to hold this very list and not a copy of
        // it.
        EXPECT_EQ(E.TargetList, L) << C.Name;
        // Target is not compared, as these records name their targets in the list.
        ExpectFields(E, C.Want, C.Name, false);
    }
}
} // namespace
