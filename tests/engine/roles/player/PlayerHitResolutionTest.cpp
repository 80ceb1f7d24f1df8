// The hit frames of the own player's attacks: the damage split over the
// frames, the target cleared at the last one, extra damage and a range
// attack that ride along, list counts cut to the list, ultra misses,
// projectiles whose time ran out, and the sounds of the frame.
#include "PlayerHitsFixture.h"

#include "Emitter.h"
#include "roles/FZkChaseMgr.h"
#include "roles/FZkPhantomMgr.h"

#include <gtest/gtest.h>

namespace
{
using PlayerHits::FShown;
using PlayerHits::PlayerHitsFixture;

// Plays hit frames by hand: a test queues fight entries on the own player, calls
// HitEffectSoundNotify through Frame, then reads the numbers shown, the victims' hit points, the
// effects, the sounds and the queue. The entry at the head is the attack itself, and extra damage
// or a range attack queued behind it is used up at the last hit. The head stays in the queue after
// its last frame, so tests that play several attacks remove it themselves. Entries are raw
// pointers, which the tests keep in order to change fields between frames.
class PlayerHitResolutionTest : public PlayerHitsFixture
{
protected:
    ZkFightQueueData* Queue(FZkPlayer* P, DWORD Kind, DWORD Target = 0, DWORD Value = 0)
    {
        // The braces zero the fields that aren't set below. Extra is then filled with ones, which
        // means no report, because a 0 there would read as a report of no hit points left.
        ZkFightQueueData* E = new ZkFightQueueData{};
        E->Kind = Kind;
        E->Target = Target;
        E->Value = Value;
        E->QueuedTime = appTimeGetTime();
        E->Extra = 0xFFFFFFFFu;
        P->FightQueue.AddItem(E);
        return E;
    }
    // A list of players by role ID and damage.
    static TArray<ZkInnerKungfuTargetData*>* List(std::initializer_list<std::pair<DWORD, DWORD>> Targets)
    {
        // The list is made on the heap because the entry that gets it also gives it up: after the
        // last hit of a cast, the entry's TargetList is expected to be null.
        auto* L = new TArray<ZkInnerKungfuTargetData*>();
        for (const auto& [ID, Damage] : Targets)
            L->AddItem(new ZkInnerKungfuTargetData{ID, Damage, 0, 0});
        return L;
    }
    void Frame(INT HitCount, bool bLast, USound* Sound = nullptr, USound* Critical = nullptr)
    {
        Own->HitEffectSoundNotify(HitCount, true, bLast, Sound, Critical, 1.f, 0);
    }
    std::vector<QWORD> Values() const
    {
        std::vector<QWORD> Out;
        for (const FShown& S : Shown())
            Out.push_back(S.second);
        return Out;
    }
};

TEST_F(PlayerHitResolutionTest, TheDamageIsSplitOverTheFramesAndTheLastTakesTheRest)
{
    struct FCase
    {
        DWORD Value;
        INT HitCount;
        // Frames is how many times the notify is called, while HitCount is what each call claims
        // as the total. The two differ in the cases with a count below 1.
        INT Frames;
        std::vector<QWORD> Shares;
    } Cases[] = {
        {100, 3, 3, {33, 33, 34}}, {2, 3, 3, {0, 0, 2}},
        {100, 1, 1, {100}},        {100, 0, 1, {100}}, // a count below 1 is one
        {100, -4, 2, {100, 100}},                      // two frames of a one-hit count: each is whole
    };
    for (const FCase& C : Cases)
    {
        // Values reads every number shown since the list was last emptied, so the numbers of the
        // case before have to go first.
        Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
        FZkPlayer* V = Victim(20, 1000);
        Queue(Own, FQ_AttackPlayer, 20, C.Value);
        // The last frame is flagged only if the case plays its full count, with counts below 1
        // taken as 1. For 100 over 3 the shares are 33 and 33, then 100 - 66 = 34. For -4 with two
        // frames, 1 is not 2, so neither frame is flagged, the target stays, and both show 100.
        for (INT f = 0; f < C.Frames; f++)
            Frame(C.HitCount, f == C.Frames - 1 && C.Frames == (C.HitCount > 1 ? C.HitCount : 1));
        EXPECT_EQ(Values(), C.Shares) << C.Value << " over " << C.HitCount;
        // The entry is freed while the queue still gives its pointer, then its slot is removed.
        // Left in place, it would stay at the head and the next case would play this attack again.
        ZkFreeFightQueueData(Own->FightQueue(0));
        Own->FightQueue.Remove(0);
        (void)V;
    }
}

TEST_F(PlayerHitResolutionTest, TheLastFrameClearsTheTargetAndTheServerValueWins)
{
    FZkPlayer* V = Victim(20, 1000);
    ZkFightQueueData* E = Queue(Own, FQ_AttackPlayer, 20, 100);
    // Half of 100 brings the victim to 950 at the first frame, where the report is not yet used.
    // The second share alone would give 900, so 650 can only come from the report.
    E->Extra = 650;
    Frame(2, false);
    EXPECT_EQ(V->CurHP, 950);
    Frame(2, true);
    EXPECT_EQ(V->CurHP, 650);
    EXPECT_EQ(E->Target, 0u);
    Frame(2, true);
    EXPECT_EQ(Values(), (std::vector<QWORD>{50, 50})) << "a repeated frame hits nothing";
    EXPECT_EQ(Own->FightQueue.Num(), 1) << "the head stays for the animation's end";
}

TEST_F(PlayerHitResolutionTest, ExtraDamageThenTheRangeAttackAtTheLastHit)
{
    // The victim of the main attack loses 60 and then 25, which would leave 915, but the extra
    // damage's report of 500 wins. The neighbour is hit by the range attack alone: 1000 - 40 =
    // 960.
    FZkPlayer* V = Victim(20, 1000);
    FZkPlayer* Near = Victim(21, 1000);
    Own->CurEWT = EWT_Blade;
    Queue(Own, FQ_AttackPlayer, 20, 60);
    ZkFightQueueData* X = Queue(Own, FQ_ExtraDamage, 0, 25);
    X->Extra = 500;
    ZkFightQueueData* R = Queue(Own, FQ_RangeAttack);
    R->TargetList = List({{21, 40}});
    R->ByteB = 1; // one player
    R->Word = 256;
    Own->ComboValues[3] = 1;
    Own->ComboValues[5] = 1;
    Frame(1, true);
    EXPECT_EQ(Shown(), (std::vector<FShown>{{0, 60}, {3, 25}, {0, 40}}));
    EXPECT_EQ(V->CurHP, 500) << "the extra damage's report";
    EXPECT_EQ(Near->CurHP, 960);
    EXPECT_EQ(Effects(TEXT("L7410z")), 1);
    const std::vector<std::string> Sounds = Heard();
    EXPECT_NE(std::count(Sounds.begin(), Sounds.end(), "L7410z"), 0);
    EXPECT_EQ(Own->FightQueue.Num(), 1) << "both entries left the queue";
    EXPECT_EQ(Own->ComboValues[3], 0);
    EXPECT_EQ(Own->ComboValues[5], 0);
}

TEST_F(PlayerHitResolutionTest, ARangeAttackUsesItsCountsOnlyAsFarAsItsListGoes)
{
    FZkPlayer* A = Victim(20, 1000);
    FZkPlayer* B = Victim(21, 1000);
    Queue(Own, FQ_AttackPlayer, 20, 0);
    ZkFightQueueData* R = Queue(Own, FQ_RangeAttack);
    // The counts below add up to 1 + 200 + 50 = 251 for a list of two. Entry 0 goes to the NPC
    // group, so its ID 20 must not reach the player with that ID. Entry 1 is the first player's
    // and takes 20 off, and the walk has to stop there.
    R->TargetList = List({{20, 10}, {21, 20}});
    R->ByteA = 1;   // an NPC: the first entry
    R->ByteB = 200; // players beyond the list's end
    R->ByteC = 50;
    Own->ComboValues[5] = 1;
    Frame(1, true);
    EXPECT_EQ(A->CurHP, 1000) << "the first entry is an NPC's";
    EXPECT_EQ(B->CurHP, 980);
    EXPECT_EQ(Own->FightQueue.Num(), 1);
}

TEST_F(PlayerHitResolutionTest, ACastShowsItsAreaOnTheFirstTargetOfTheGroupItsModeNames)
{
    FZkPlayer* V = Victim(20, 1000);
    ZkFightQueueData* E = Queue(Own, FQ_CastInnerKungfu);
    E->SkillID = PlayerHits::AREA_ART;
    // The groups lie one after another in the list, NPCs first. With ByteA 2, the players' group
    // starts at index 2, which is the entry with ID 20 and damage 70.
    E->TargetList = List({{900, 10}, {901, 10}, {20, 70}});
    E->ByteA = 2; // two NPCs (not in sight), then one player
    E->ByteB = 1;
    E->Value = 1; // the players' group
    E->Word = 256;
    Frame(1, true);
    const std::vector<AEmitter*> Area = EmittersNamed(TEXT("L125b"));
    // An ASSERT, as the next line reads the first element and an empty vector has none.
    ASSERT_EQ(Area.size(), 1u);
    EXPECT_EQ(Area[0]->Location, V->Pawn->Location) << "on the player";
    EXPECT_EQ(Effects(TEXT("L125z")), 1);
    EXPECT_EQ(Shown(), (std::vector<FShown>{{2, 70}})) << "an inner hit (kind 3)";
    EXPECT_EQ(V->CurHP, 930);
    EXPECT_EQ(E->TargetList, nullptr) << "the list is freed at the last hit";
}

TEST_F(PlayerHitResolutionTest, UltraAttacksMissWithoutDamage)
{
    FZkPlayer* V = Victim(20, 1000);
    ZkFightQueueData* E = Queue(Own, FQ_UltraAttack, 20, 0);
    E->ByteA = 1; // a player
    Own->ActionByte = 1;
    Frame(1, true);
    EXPECT_EQ(Shown(), (std::vector<FShown>{{0, 0}})) << "a miss";
    EXPECT_EQ(V->CurHP, 1000);
    EXPECT_EQ(Own->ActionByte, 0) << "the first hit is done";
    EXPECT_EQ(Mgr->m_FZkPhantomMgr->Phantoms.Num(), 1) << "its opening leaves an after-image";

    Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
    // The last hit cleared the target, so it is set again to play the same entry once more.
    // ActionByte is 0 by now, and the second pass is expected to add no further after-image.
    E->Target = 20;
    E->Value = 300;
    E->ByteC = 1;
    Frame(1, true);
    // The label comes first as a number of type 15 with value 0, followed by the damage itself.
    EXPECT_EQ(Shown(), (std::vector<FShown>{{15, 0}, {0, 300}})) << "a labelled hit";
    EXPECT_EQ(Mgr->m_FZkPhantomMgr->Phantoms.Num(), 1);
}

TEST_F(PlayerHitResolutionTest, AFlightWhoseTimeRanOutStartsNothing)
{
    Victim(20);
    FZkChaseMgr& Chases = *Mgr->m_FZkChaseMgr;
    struct FCase
    {
        const char* Name;
        // Compared with the 500 in Word: 100 leaves time to fly, 600 is past it, and exactly 500
        // already counts as run out.
        INT Waited; // ms since it was queued
        INT Started;
    } Cases[] = {{"in time", 100, 1}, {"ran out", 600, 0}, {"just ran out", 500, 0}};
    for (const FCase& C : Cases)
    {
        // Chases started by earlier cases may still be in the list, so each case counts only what
        // it adds.
        const INT Before = Chases.Chases.Num();
        ZkFightQueueData* E = Queue(Own, FQ_LaunchFlyingInnerKungfu, 20);
        E->SkillID = PlayerHits::ART;
        E->ByteB = 1;
        E->Word = 500;
        // The entry is dated back instead of waiting for real time to pass.
        E->QueuedTime = appTimeGetTime() - C.Waited;
        Own->Target.SetTarget(1, 20);
        Frame(1, true);
        EXPECT_EQ(Chases.Chases.Num() - Before, C.Started) << C.Name;
        // The target is cleared in all three cases, whether or not a projectile started.
        EXPECT_EQ(E->Target, 0u) << C.Name;
        ZkFreeFightQueueData(Own->FightQueue(0));
        Own->FightQueue.Remove(0);
    }
}

TEST_F(PlayerHitResolutionTest, TheFramesSoundAndAMissIsSilent)
{
    USound* Hit = ConstructObject<USound>();
    USound* Critical = ConstructObject<USound>();
    Victim(20);
    ZkFightQueueData* E = Queue(Own, FQ_AttackPlayer, 20, 10);
    // The frames before the emptied queue are not flagged as last, so the entry keeps its target
    // and can be turned into a critical hit and then a miss.
    Frame(2, false, Hit, Critical);
    ASSERT_EQ(Audio->Played.Num(), 1);
    EXPECT_EQ(Audio->Played.Last().Sound, Hit);
    EXPECT_EQ(Audio->Played.Last().Actor, Own->Pawn);
    E->HitKind = 1;
    Frame(2, false, Hit, Critical);
    EXPECT_EQ(Audio->Played.Last().Sound, Critical) << "a critical hit plays the critical sound";
    const INT Played = Audio->Played.Num();
    E->Kind = FQ_MissPlayer;
    E->HitKind = 0;
    Frame(2, false, Hit, Critical);
    EXPECT_EQ(Audio->Played.Num(), Played);
    EXPECT_EQ(Shown().back(), (FShown{0, 0})) << "the miss shows";
    // The queue lets go of the pointer before the entry is freed, so it never holds a freed one.
    // The local E keeps the entry reachable in between.
    Own->FightQueue.Empty();
    ZkFreeFightQueueData(E);
    const INT Heard = Audio->Played.Num();
    Frame(1, true, Hit, Critical);
    EXPECT_EQ(Audio->Played.Num(), Heard) << "an empty queue does nothing";
}
} // namespace
