// The player's fight through its action queue: which kinds hold the queue
// and which go at once, an action that cannot play ending at once without
// freezing the queue, the activation that some kinds leave alone, the
// indicator's target by a cast's target mode, the catch-up, the fitted
// rates and the cast emitters.
#include "FightQueueFixture.h"

#include "Emitter.h"

#include <functional>

namespace
{
using FightQueue::FightQueueFixture;

class PlayerAttackQueueTest : public FightQueueFixture
{
};

// All bits set; the cases pass it wherever a call takes a hit point value, so no case supplies an
// ordinary one.
constexpr DWORD NoHP = 0xFFFFFFFF;

// A fresh fighter plays nothing, so whatever is queued gets its turn within the call. What is left
// in the queue afterwards tells whether the kind waits for an animation to end or is finished on
// the spot.
TEST_F(PlayerAttackQueueTest, EachKindStaysAtTheHeadWhileItPlaysOrGoesAtOnce)
{
    // The time argument separates the first two cases: 2000 ms leaves room to play, while 100 ms
    // is too little for the rate fit to animate anything, so that entry is dropped. The ultra
    // cases turn on the record: stage 1 has an animation, stage 21 lies past its LastStep of 20,
    // and record 7 was not written to the data file.
    struct FCase
    {
        const char* Name;
        std::function<void(FZkPlayer*)> Queue;
        std::vector<DWORD> Left;
    } Cases[] = {
        {"a plain attack", [](FZkPlayer* P) { P->AttackTarget(9, 0, 50, 0, 2000, NoHP); }, {FQ_AttackNpc}},
        {"an attack without time left", [](FZkPlayer* P) { P->AttackTarget(9, 0, 50, 0, 100, NoHP); }, {}},
        {"an attack of an unknown code", [](FZkPlayer* P) { P->AttackTarget(9, 7, 50, 0, 2000, NoHP); }, {}},
        {"a miss", [](FZkPlayer* P) { P->AttackMissTarget(9, 1, 2000); }, {FQ_MissPlayer}},
        {"a martial-art attack",
         [](FZkPlayer* P) { P->KungfuAttackTarget(9, 0, 5, 0, 1, 0, 0, 2000, NoHP); },
         {FQ_KungfuAttackNpc}},
        {"the fighting stance", [](FZkPlayer* P) { P->SetFightingStatus(true, 2, 9); }, {}},
        {"a cast",
         [](FZkPlayer* P) {
             P->CastInnerKungfu(FightQueue::ART_Cast, 2, 1, 0, 0, 0, 0, 256, List({9}), FQ_CastInnerKungfu,
                                NoHP, 0);
         },
         {FQ_CastInnerKungfu}},
        {"a cast of type 17",
         [](FZkPlayer* P)
         {
             // The art exists in the data file, unlike the unknown one in the next case, so it is
             // its type alone that keeps this cast from holding the queue.
             P->CastInnerKungfu(FightQueue::ART_NeverQueued, 2, 1, 0, 0, 0, 0, 256, List({9}),
                                FQ_CastInnerKungfu, NoHP, 0);
         },
         {}},
        {"a cast of an unknown art",
         [](FZkPlayer* P)
         {
             P->CastInnerKungfu(FightQueue::ART_Unknown, 2, 1, 0, 0, 0, 0, 256, List({9}),
                                FQ_CastInnerKungfuB, NoHP, 0);
         },
         {}},
        {"a death", [](FZkPlayer* P) { P->SetDeath(0); }, {FQ_Death}},
        {"a channel", [](FZkPlayer* P) { P->CastChannelKungfu(FightQueue::ART_Cast, 77, 2, 9, 0); }, {}},
        {"a combo and extra damage",
         [](FZkPlayer* P)
         {
             // Two calls in a row: if the first one held the queue, the second would still be
             // waiting and Left would not be empty.
             P->ActComboStatus(1, 2);
             P->ActExtraDamage(30, NoHP);
         },
         {}},
        {"a special range attack",
         [](FZkPlayer* P) {
             P->SpRangeAttack(List({9, 10}), FQ_SpRangeAttackNpc);
         },
         {}},
        {"an ultra stage",
         [](FZkPlayer* P) { P->UltraAttack(FightQueue::ULTRA_Record, 2, 9, 1, 0, 10, 0, NoHP); },
         {FQ_UltraAttack}},
        {"ultra stage 21",
         [](FZkPlayer* P) { P->UltraAttack(FightQueue::ULTRA_Record, 2, 9, 21, 0, 10, 0, NoHP); },
         {}},
        {"an ultra stage of no record", [](FZkPlayer* P) { P->ChopAttack(7, 2, 9, 1, 0, 10, 0); }, {}},
    };
    for (const FCase& C : Cases)
    {
        // A new player for each case, because an entry left at the head would make the next case
        // wait behind it.
        FZkPlayer* P = MakeFighter();
        C.Queue(P);
        EXPECT_EQ(Kinds(P), C.Left) << C.Name;
        // The rule the queue rests on: an entry remains exactly when an animation is playing. An
        // entry left without one would get no end notification and would block everything behind
        // it.
        EXPECT_EQ(P->IsPlayingAnim(), !C.Left.empty()) << C.Name;
        EXPECT_EQ(P->ComboValues[1] + P->ComboValues[2] + P->ComboValues[3], 0) << C.Name;
    }
}

// Each action is queued behind a playing knock-down and gets its turn while the pawn has no mesh.
// It must then remove itself, since no animation end will come to do so.
TEST_F(PlayerAttackQueueTest, AnActionThatCannotPlayEndsAtOnceAndTheQueueGoesOn)
{
    struct FCase
    {
        const char* Name;
        std::function<void(FZkPlayer*)> Queue;
    } Cases[] = {
        // Without a body nothing can play.
        {"entering a martial-art status",
         [](FZkPlayer* P) { P->SetKungfuStatus(2, true, FightQueue::ART_Cast); }},
        {"the true aura's start", [](FZkPlayer* P) { P->StartTrueAura(true); }},
        {"the true aura's end", [](FZkPlayer* P) { P->StopTrueAura(0); }},
        {"a plain attack", [](FZkPlayer* P) { P->AttackTarget(9, 0, 50, 0, 2000, NoHP); }},
        {"a cast",
         [](FZkPlayer* P) {
             P->CastInnerKungfu(FightQueue::ART_Cast, 2, 1, 0, 0, 0, 0, 256, List({9}), FQ_CastInnerKungfu,
                                NoHP, 0);
         }},
        {"a death", [](FZkPlayer* P) { P->SetDeath(0); }},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakeFighter();
        HoldQueue(P);
        C.Queue(P);
        // A stance change goes last because it needs no animation and leaves a visible trace, the
        // target ID 40.
        P->SetFightingStatus(true, 2, 40);
        // The knock-down, the action under test and the stance. Were the count lower, the action
        // would have run before the body was taken away and the case would prove nothing.
        ASSERT_EQ(P->FightQueue.Num(), 3) << C.Name;
        UMesh* Body = P->Pawn->Mesh;
        // The mesh is taken away only now, since the knock-down needed it to start playing and
        // hold the queue.
        P->Pawn->Mesh = nullptr;
        // Ends the knock-down by hand. This single call has to carry the queue through the failing
        // action and on to the stance.
        P->AnimEndNotify(0);
        P->Pawn->Mesh = Body;
        EXPECT_EQ(Kinds(P), std::vector<DWORD>{}) << C.Name;
        EXPECT_FALSE(P->IsPlayingAnim()) << C.Name;
        // The ID can only come from the stance entry, so the queue did get past the action that
        // could not play.
        EXPECT_EQ(P->Target.ID, 40u) << C.Name;
    }
}

// The status waits behind the knock-down and takes effect when its turn comes. Losing the
// animation must not lose the art and the level carried by the entry, or the player would stand in
// a different status from the one that was queued.
TEST_F(PlayerAttackQueueTest, AStatusThatCannotPlayStillTakesTheLevelItWasQueuedWith)
{
    FZkPlayer* P = MakeFighter();
    HoldQueue(P);
    P->SetKungfuStatus(2, true, FightQueue::ART_Cast);
    UMesh* Body = P->Pawn->Mesh;
    P->Pawn->Mesh = nullptr;
    P->AnimEndNotify(0);
    P->Pawn->Mesh = Body;
    EXPECT_EQ(P->GetKungfuID(), FightQueue::ART_Cast);
    EXPECT_EQ(P->GetKungfuStatusLv(), 2);
}

// Schools 1 to 5 have a row of names for each gender. Values 0, 6 and 255 must be turned away
// before they index the table; the status is still set for them, only the animation is missing.
TEST_F(PlayerAttackQueueTest, TheTrueAuraPlaysTheRowOfItsSchoolAndNothingOutsideTheTable)
{
    struct FCase
    {
        BYTE School, Gender;
        const TCHAR* Start; // null: nothing plays, the entry ends at once
        const TCHAR* Loop;
    } Cases[] = {{1, 0, TEXT("Ch_Bust_1"), TEXT("Ch_Bust_2")},
                 {4, 0, TEXT("Ti_Bust_1"), TEXT("Ti_Bust_2")},
                 {4, 1, TEXT("Ti_Bust1"), TEXT("Ti_Bust2")},
                 {5, 1, TEXT("Bu_Bust_1"), TEXT("Bu_Bust_2")},
                 {0, 0, nullptr, nullptr},
                 {6, 0, nullptr, nullptr},
                 {255, 1, nullptr, nullptr}};
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer(C.Gender);
        P->School = C.School;
        P->StartTrueAura(true);
        // Checked before the animation, as it holds for the schools outside the table too.
        EXPECT_TRUE(P->IsTrueAuraStatus()) << int(C.School);
        EXPECT_EQ(P->IsPlayingAnim(), C.Start != nullptr) << int(C.School);
        if (!C.Start)
            continue;
        EXPECT_EQ(Playing(P), FString(C.Start)) << int(C.School);
        // The loop becomes the stand animation, which is what the player falls back to once the
        // start has played.
        EXPECT_EQ(FString(*P->GetStandAnim()), FString(C.Loop)) << int(C.School);
        // The start still holds the queue; it has to end first, or the stop below would wait
        // behind it and the queue would contain both entries.
        P->AnimEndNotify(0);
        P->StopTrueAura(0);
        // The status is off already while the stop entry is still at the head playing its
        // animation.
        EXPECT_FALSE(P->IsTrueAuraStatus()) << int(C.School);
        EXPECT_EQ(Kinds(P), std::vector<DWORD>{FQ_StopTrueAura}) << int(C.School);
    }
}

// Dying has two steps: the mark is set when the death is queued, the dead state when the entry
// reaches the head. The argument packs the place to slide to, with X in the low word and Y in the
// high word.
TEST_F(PlayerAttackQueueTest, ADeathMarksAtOnceDiesAtTheHeadAndSlidesWhereTheServerSays)
{
    FZkPlayer* P = MakeFighter();
    HoldQueue(P);
    // Grid (300, 400) lies 509.9 units from the pawn at (0, 0, 100): the
    // 30 frames of "Die02" take the slide's 1.0198 s.
    P->SetDeath(300 | (400u << 16));
    EXPECT_TRUE(P->bDeathMark);
    // The knock-down is still playing, so the death waits and the player counts as alive although
    // it is marked.
    EXPECT_FALSE(P->IsDead());
    P->AnimEndNotify(0);
    EXPECT_TRUE(P->IsDead());
    EXPECT_EQ(P->RoleState, INT(FZkPlayer::STATE_Dead));
    EXPECT_EQ(Playing(P), FString(TEXT("Die02")));
    // Channel 12 has to show the same sequence, or part of the body would go on with another
    // animation during the fall.
    EXPECT_EQ(Playing(P, 12), FString(TEXT("Die02")));
    // The pawn's height counts in the distance: the root of 300² + 400² + 100² is 509.902. At
    // 0.002 s a unit that is 1.0198 s, so 30 frames need about 29.4 a second, and times 0.03334
    // the rate is about 0.981.
    EXPECT_NEAR(Rate(P), 30.f / (509.902f * 0.002f) * 0.03334f, 1e-3f);
    EXPECT_EQ(FString(*P->GetStandAnim()), FString(TEXT("Die_Idle")));
    EXPECT_EQ(Kinds(P), std::vector<DWORD>{FQ_Death});

    // A packed place of 0 means no slide: another death animation is chosen and it plays at its
    // normal rate.
    FZkPlayer* Still = MakeFighter();
    Still->SetDeath(0);
    EXPECT_EQ(Playing(Still), FString(TEXT("Die01")));
    EXPECT_FLOAT_EQ(Rate(Still), 1.f);
}

// Whether an activation survives goes by the kind of the queued entry: changing stance or
// equipment keeps it, while an attack or a combo drops it.
TEST_F(PlayerAttackQueueTest, OnlyTheStanceAndEquipmentKindsLeaveAnActivationAlone)
{
    struct FCase
    {
        const char* Name;
        std::function<void(FZkPlayer*)> Queue;
        bool bKept;
    } Cases[] = {
        {"fight on", [](FZkPlayer* P) { P->SetFightingStatus(true, 1, 5); }, true},
        {"fight off", [](FZkPlayer* P) { P->SetFightingStatus(false, 0, 0); }, true},
        {"put on", [](FZkPlayer* P) { P->PutOnEquipment(PlayerLooks::ITEM_SWORD, APT_Weapon, true); }, true},
        {"take off", [](FZkPlayer* P) { P->TakeOffEquipment(APT_Weapon); }, true},
        {"an attack", [](FZkPlayer* P) { P->AttackTarget(9, 0, 50, 0, 2000, NoHP); }, false},
        {"a combo", [](FZkPlayer* P) { P->ActComboStatus(0, 1); }, false},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakeFighter();
        // The activation is set by hand, so the case's own call is the only queue entry that could
        // clear it.
        P->bActivatingInnerKungfu = 1;
        P->ActivatingInnerKungfuID = 77;
        C.Queue(P);
        EXPECT_EQ(P->IsActivatingInnerKungfu(), C.bKept) << C.Name;
    }
}

// A mode's target is looked up in the cast's list, whose entries lie in groups one after another.
// If the index falls past the end, the indicator must keep its old target instead of reading
// outside the list.
TEST_F(PlayerAttackQueueTest, ACastAimsTheIndicatorOnlyAtATargetItsListHolds)
{
    // The expected IDs fit an index summed from the numbers after the mode. Mode 5 with 1, 0 gives
    // index 1, ID 12; with 1, 1 it gives 2, past the two entries, so 100 stays. Mode 6 with 1, 0,
    // 1 gives index 2, ID 13. Mode 2 reads from the front, and mode 3 uses the cast's last
    // argument instead of the list.
    struct FCase
    {
        BYTE Mode, A, B, C;
        std::vector<DWORD> IDs;
        BYTE Kind;
        DWORD ID;
    } Cases[] = {
        {1, 2, 0, 0, {11, 12}, 2, 100}, // the player group starts past the list's end
        {1, 1, 0, 0, {11, 12}, 1, 12},  {2, 0, 0, 0, {}, 2, 100},
        {2, 1, 0, 0, {11}, 2, 11},      {3, 0, 0, 0, {}, 5, 0x00050006},
        {5, 1, 1, 0, {11, 12}, 2, 100}, {5, 1, 0, 0, {11, 12}, 4, 12},
        {6, 1, 1, 0, {11, 12}, 2, 100}, {6, 1, 0, 1, {11, 12, 13}, 6, 13},
        {4, 0, 0, 0, {11}, 2, 100}, // no target mode of its own
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakeFighter();
        // Kind 2 and ID 100 occur in no list, so seeing them after the cast means that the
        // indicator was left alone.
        P->Target.SetTarget(2, 100);
        P->CastInnerKungfu(FightQueue::ART_Cast, C.Mode, C.A, C.B, C.C, 0, 0, 256, List(C.IDs),
                           FQ_CastInnerKungfu, NoHP, 0x00050006);
        EXPECT_EQ(P->Target.Kind, C.Kind) << int(C.Mode) << " " << int(C.A);
        EXPECT_EQ(P->Target.ID, C.ID) << int(C.Mode) << " " << int(C.A);
        // The target before the cast comes back when it ends.
        P->AnimEndNotify(0);
        EXPECT_EQ(P->Target.ID, 100u);
    }
}

// Hurrying changes the rate of the animation already playing, not that of the entry just queued.
// The fifth argument of the martial-art attack is what differs between the two combo cases: 1
// leaves the rate, 2 raises it.
TEST_F(PlayerAttackQueueTest, ALaterComboStepOrARetargetHurriesThePlayingActionAPlainAttackDoesNot)
{
    struct FCase
    {
        const char* Name;
        std::function<void(FZkPlayer*)> Queue;
        bool bFaster;
    } Cases[] = {
        {"a plain attack", [](FZkPlayer* P) { P->AttackTarget(9, 0, 5, 0, 2000, NoHP); }, false},
        {"combo step 1", [](FZkPlayer* P) { P->KungfuAttackTarget(9, 0, 5, 0, 1, 0, 0, 2000, NoHP); }, false},
        {"combo step 2", [](FZkPlayer* P) { P->KungfuAttackTarget(9, 0, 5, 0, 2, 0, 0, 2000, NoHP); }, true},
        {"a retargeting miss", [](FZkPlayer* P) { P->KungfuAttackMissTarget(9, 2, 0, 1, 2000, 2); }, true},
        {"a cast",
         [](FZkPlayer* P) {
             P->CastInnerKungfu(FightQueue::ART_Cast, 2, 1, 0, 0, 0, 0, 256, List({9}), FQ_CastInnerKungfu,
                                NoHP, 0);
         },
         true},
        {"a range attack", [](FZkPlayer* P) { P->RangeAttack(1, 0, 0, 0, 256, List({9})); }, false},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakeFighter();
        // The knock-down is the playing action whose rate is watched; it also keeps all later
        // entries waiting.
        HoldQueue(P);
        // Two attacks wait already; the third one queued decides.
        P->AttackTarget(9, 0, 5, 0, 2000, NoHP);
        P->AttackTarget(9, 0, 5, 0, 2000, NoHP);
        // Read after the two waiting attacks are in, so the factor of 3 below is due to the third
        // entry alone.
        const FLOAT Before = Rate(P);
        C.Queue(P);
        EXPECT_FLOAT_EQ(Rate(P), C.bFaster ? Before * 3.f : Before) << C.Name;
    }
}

TEST_F(PlayerAttackQueueTest, AnAttackPlaysFittedOnBothChannelsAndADoubleHitDoublesItsDamage)
{
    // A gun's hit is not timed: its rates are the plain fits.
    FZkPlayer* Slow = MakeFighter(EWT_Gun);
    // 30 frames last 1000.2 ms at normal rate, so 2000 ms leaves the rate at 1 and 500 ms gives
    // 2.0004. The checks compare ratios to this player, which cancels whatever rate the sequences
    // themselves have.
    Slow->AttackTarget(9, 0, 50, 0, 2000, NoHP);
    FZkPlayer* Fast = MakeFighter(EWT_Gun);
    Fast->AttackTarget(9, 0, 50, 0, 500, NoHP);
    FZkPlayer* Miss = MakeFighter(EWT_Fist);
    Miss->AttackMissTarget(9, 0, 3000);
    // A fist's hit frame (the sample attacks have one, HitCount 1) takes
    // its lead out of the 500 ms: the frames must fit into 472.
    FZkPlayer* Timed = MakeFighter(EWT_Fist);
    Timed->AttackTarget(9, 0, 50, 0, 500, NoHP);
    // Only the start of the name is compared, as any of the numbered attacks may be the one
    // chosen.
    EXPECT_TRUE(Playing(Timed).InStr(TEXT("Fi_Ak0")) == 0);
    EXPECT_EQ(Playing(Timed, 12), Playing(Timed));
    // Sequences of the same length: the rates compare as the fitted ones.
    EXPECT_NEAR(Rate(Fast) / Rate(Slow), 2.0004f, 1e-3f);
    EXPECT_NEAR(Rate(Miss) / Rate(Slow), 0.6666667f, 1e-4f);
    EXPECT_NEAR(Rate(Timed) / Rate(Slow), 1000.2f / 472, 1e-3f);
    EXPECT_FLOAT_EQ(Rate(Fast, 12), Rate(Fast));

    // Code 3 is the double hit: it has an animation of its own, and the entry stores twice the
    // damage, 50 becoming 100.
    FZkPlayer* Double = MakeFighter(EWT_Blade);
    Double->AttackTarget(9, 0, 50, 3, 2000, NoHP);
    EXPECT_EQ(Playing(Double), FString(TEXT("Bl_2Hit")));
    ASSERT_EQ(Double->FightQueue.Num(), 1);
    EXPECT_EQ(Double->FightQueue(0)->Value, 100u);
}

// The emitter number is the same in all cases, so an empty slot is due to the mode and not to a
// missing effect class. Modes 1 and 10 fill the first slot, mode 3 both.
TEST_F(PlayerAttackQueueTest, ACastEmitterGoesOnTheBonesOfItsModeAndNoOtherModeSpawnsOne)
{
    struct FCase
    {
        BYTE Mode;
        bool bFirst, bSecond;
    } Cases[] = {{0, false, false}, {12, false, false}, {1, true, false},
                 {3, true, true},   {10, true, false},  {4, false, false}}; // mode 4 needs a weapon actor
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakeFighter();
        // Called directly, without a cast in the queue, so the emitters depend on nothing but the
        // mode and the player.
        P->SpawnCastEmitter(FightQueue::CAST_EMITTER, C.Mode);
        EXPECT_EQ(P->CastEmitters[1] != nullptr, C.bFirst) << int(C.Mode);
        EXPECT_EQ(P->CastEmitters[2] != nullptr, C.bSecond) << int(C.Mode);
        if (P->CastEmitters[1])
        {
            EXPECT_EQ(P->CastEmitters[1]->Owner, P->Pawn) << int(C.Mode);
        }
    }
}

// On a held orb the cast effect takes half the orb's length between its two
// bones as its size; on another weapon it has none.
TEST_F(PlayerAttackQueueTest, ACastEffectOnAHeldOrbTakesHalfTheOrbsLength)
{
    // The two bones lie at heights 10 and 40, which makes the orb 30 long and the expected size
    // 15.
    GContent.AddLine(TEXT("SkeletalMesh OrbPkg.orb001 Bones=b.Weapon02:0:0:10,b.Weapon03:0:0:40"));
    USkeletalMesh* Orb = LoadObject<USkeletalMesh>(nullptr, TEXT("OrbPkg.orb001"), nullptr, LOAD_NoWarn);
    ASSERT_NE(Orb, nullptr);
    // Both weapon types hold the same mesh, so the different sizes come from the type and not from
    // the bones.
    for (EquipedWeaponType Weapon : {EWT_Orb, EWT_Blade})
    {
        FZkPlayer* P = MakeFighter(Weapon);
        P->bSecondSheathed = 1;
        // Mode 4 puts its emitter on the weapon, so without this actor nothing would spawn.
        P->WeaponActor[0] = Spawn<AActor>();
        P->WeaponActor[0]->SetMesh(Orb);
        P->SpawnCastEmitter(FightQueue::CAST_EMITTER, 4);
        ASSERT_NE(P->CastEmitters[1], nullptr);
        EXPECT_FLOAT_EQ(P->CastEmitters[1]->ZkEffectSize, Weapon == EWT_Orb ? 15.f : 0.f) << int(Weapon);
    }
}
} // namespace
