// Hits on an NPC (the steps of each kind, its numbers, its hit points and
// its count of announced hits) and the NPC's own hits on its targets (the
// split over the hit frames, the ranged missile, casts over their target
// lists, the flying kungfu, the range attack at the last hit).
#include "NpcFightFixture.h"

#include <algorithm>

using namespace NpcFight;

namespace
{
// Checks both sides of a hit: BeAttacked on the victim, with its numbers, sounds, effects and hit
// points, and the attacker's way from a queued action to that call. In the attacker tests an
// action is queued first, HitFrame then plays the part of the animation's hit notify, and EndAnim
// frees the head for the next action. The last test leaves both to the ticking level. NO_HP is
// passed where the hit brings no hit points from the server, so the victim subtracts the damage
// itself.
const DWORD NO_HP = 0xFFFFFFFF;
const FRotator Facing(0, 0, 0);

class NpcHitsTest : public NpcFightWorld
{
protected:
    // The NPC's hit frame: HitCount frames, this one the last or not.
    static void HitFrame(FZkNpc* Npc, INT HitCount, bool bLastHit)
    {
        // The notify is called directly, so a test picks the number of frames and the last one
        // freely instead of depending on the mesh's own notifies.
        Npc->HitEffectSoundNotify(HitCount, true, bLastHit, nullptr, nullptr, 1.f, 0);
    }
};

TEST_F(NpcHitsTest, EachKindShowsItsNumbersOnlyForTheOwnPlayersHits)
{
    using FShown = std::vector<std::pair<INT, QWORD>>;
    // Numbers lists the pairs of type and value in the order shown. A blocked hit of kind 25 shows
    // the label {15, 0} and then {4, 40}; a hit by another player shows nothing but still costs 40
    // points. Lowered is how far below the pawn's location the numbers start.
    const struct
    {
        const char* What;
        DWORD Kind;
        BYTE HitKind;
        bool bByOwn;
        FShown Numbers;
        FLOAT Lowered;
        INT HPAfter; // of 1000
    } Cases[] = {
        {"plain", 0, 0, true, {{0, 40}}, 0.f, 960},
        {"critical by another player", 0, 1, false, {}, 0.f, 960},
        {"blocked, kind 25", 25, 2, true, {{15, 0}, {4, 40}}, 30.f, 960},
        {"labelled inner hit", 9, 1, true, {{15, 0}, {1, 40}}, 0.f, 960},
        {"quiet cast: no hit points", 7, 0, true, {{12, 40}}, 0.f, 1000},
        {"cast result, plain", 13, 0, true, {{2, 0}}, 0.f, 1000},
        {"cast result, critical", 13, 1, true, {}, 0.f, 1000},
        {"healing is capped", 17, 0, true, {{8, 40}}, 0.f, 1000},
        {"drain amount", 19, 1, true, {{11, 40}}, 30.f, 1000},
        {"miss", 23, 0, true, {{0, 0}}, 0.f, 1000},
        {"extra damage", 29, 0, true, {{3, 40}}, 30.f, 960},
        {"above the kinds", 31, 0, true, {}, 0.f, 1000},
    };
    DWORD ID = 10;
    for (const auto& C : Cases)
    {
        FZkNpc* Npc = Dummy(++ID);
        // Healing needs room to act: 990 + 40 would be 1030, and the cap at MaxHP gives 1000.
        if (C.Kind == 17)
            Npc->CurHP = 990;
        // Numbers of earlier rows are still in the manager's list and would be counted for this
        // row.
        Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
        Npc->BeAttacked(ZkDamageQueueType(C.Kind), 40, 1, true, C.bByOwn, C.HitKind, 0, Facing, ZDC_Unarmed,
                        NO_HP);
        EXPECT_EQ(Shown(), C.Numbers) << C.What;
        for (const DamageValueEffect& N : Mgr->m_CI_ZkEffectMgr->DamageValues)
            EXPECT_FLOAT_EQ(N.Location.Z, Npc->Pawn->Location.Z - C.Lowered) << C.What;
        EXPECT_EQ(Npc->CurHP, C.HPAfter) << C.What;
    }
}

TEST_F(NpcHitsTest, ACriticalHitPlaysItsSoundAndMarksTheSecondDeath)
{
    FZkNpc* Npc = Dummy(10);
    Npc->BeAttacked(DQT_Plain, 40, 1, false, false, 1, 0, Facing, ZDC_Unarmed, NO_HP);
    EXPECT_EQ(Heard(), std::vector<std::string>{"Critical_1"});
    EXPECT_TRUE(Npc->bAltDeathAnim);
    EXPECT_EQ(Playing(Npc), FString(TEXT("Hit01")));
    EXPECT_EQ(Npc->ShakeState, 1);
    EXPECT_TRUE(Npc->bFighting);
    EXPECT_EQ(Effects(TEXT("L7024b")), 1) << "the impact of class 0";
    // Each hit writes the mark anew: this one is critical too, but its kind clears it.
    Npc->BeAttacked(DQT_CastResultA, 0, 2, false, false, 1, 0, Facing, ZDC_Unarmed, NO_HP);
    EXPECT_FALSE(Npc->bAltDeathAnim) << "the last hit's mark counts";
    // This hit is not critical; the third step together with an effect sets the mark. The effect
    // ID 123 shows as the pair L123b and L123z.
    Npc->BeAttacked(DQT_KungfuCombo, 10, 3, false, false, 0, FX, Facing, ZDC_Unarmed, NO_HP);
    EXPECT_TRUE(Npc->bAltDeathAnim) << "a later combo step with its effect";
    EXPECT_EQ(Effects(TEXT("L123b")), 1);
    EXPECT_EQ(Effects(TEXT("L123z")), 1);
}

TEST_F(NpcHitsTest, AnAttacksDamageIsSplitOverItsHitFramesAndTheServersHPWinsAtTheEnd)
{
    FZkNpc* Attacker = Dummy(10);
    FZkNpc* Victim = Dummy(11, DUMMY, 12);
    // One hit is announced; the count must stay at 1 through the first two frames and drop at the
    // last.
    Victim->IncBeHitCount();
    Attacker->AttackTarget(11, 0, 100, 0, 2000);
    // 100 points over three frames are 33, 33 and 34: 967, 934, 900. The last frame makes up for
    // the rounding, so the total is exact.
    HitFrame(Attacker, 3, false);
    EXPECT_EQ(Victim->CurHP, 967);
    HitFrame(Attacker, 3, false);
    EXPECT_EQ(Victim->CurHP, 934);
    EXPECT_EQ(Victim->BeHitCount, 1);
    HitFrame(Attacker, 3, true);
    EXPECT_EQ(Victim->CurHP, 900);
    EXPECT_EQ(Victim->BeHitCount, 0);
    HitFrame(Attacker, 3, true);
    EXPECT_EQ(Victim->CurHP, 900) << "a repeated notify hits nothing";
    EndAnim(Attacker);
    Attacker->AttackTarget(11, 0, 100, 0, 2000);
    // A count of 0 must not reach the division; taken as one frame, it lands the whole 100, from
    // 900 to 800.
    HitFrame(Attacker, 0, true);
    EXPECT_EQ(Victim->CurHP, 800) << "a hit count below 1 counts as one";
}

TEST_F(NpcHitsTest, ARangedNpcShootsItsMissileAndHitsWithClassFourteen)
{
    FZkNpc* Archer = Dummy(10, RANGED);
    FZkNpc* Victim = Dummy(11, DUMMY, 12);
    Archer->AttackTarget(11, 0, 100, 0, 2000);
    HitFrame(Archer, 1, true);
    ASSERT_EQ(Chases(), 1);
    EXPECT_EQ(Mgr->m_FZkChaseMgr->Chases(0)->Target, Victim->Pawn);
    EXPECT_EQ(Effects(TEXT("L399b")), 1) << "the impact of class 14";
    EXPECT_EQ(Effects(TEXT("L7024b")), 0) << "not the class its record gives";
    // The first attack holds the head until its animation ends; without this the hit frame below
    // would still belong to it.
    EndAnim(Archer);
    Archer->AttackMissTarget(11, 0, 2000);
    HitFrame(Archer, 1, true);
    EXPECT_EQ(Chases(), 2) << "a miss shoots too";
}

TEST_F(NpcHitsTest, AMissedAttackShowsTheMissOnItsTarget)
{
    FZkNpc* Attacker = Dummy(10);
    FZkNpc* Victim = Dummy(11, DUMMY, 12);
    Attacker->AttackMissTarget(11, 0, 2000);
    HitFrame(Attacker, 1, true);
    EXPECT_EQ(Victim->CurHP, 1000);
    EXPECT_TRUE(Victim->bFighting) << "a miss enters the stance";
    // The last hit clears the entry's target while the entry itself stays, so a repeated notify
    // finds nobody to hit.
    EXPECT_EQ(Attacker->FightQueue(0)->Target, 0u);
}

TEST_F(NpcHitsTest, ACastHitsItsListedTargetsOnlyAsFarAsTheListGoes)
{
    FZkNpc* Caster = Dummy(10);
    FZkNpc* First = Dummy(11, DUMMY, 12);
    FZkNpc* Second = Dummy(12, DUMMY, 14);
    FZkPlayer* Other = Player(50);
    // Counts of 2 NPCs, 1 player and 3 pets, but a list of 3 records.
    Caster->CastInnerKungfu(AREA_ART, 2, 2, 1, 3, 0, 0, 512, List({11, 12, 50}, 90), FQ_CastInnerKungfu, 0);
    // 90 points over two frames are 45 each: 955, then 910. The player is the third and last
    // record, so the three pets the counts promise have none and must be skipped.
    HitFrame(Caster, 2, false);
    EXPECT_EQ(First->CurHP, 955);
    EXPECT_EQ(Second->CurHP, 955);
    EXPECT_EQ(Effects(TEXT("L125b")), 1) << "the area effect only on the first NPC";
    EXPECT_EQ(Effects(TEXT("L123b")), 2) << "the hit effect on each NPC";
    HitFrame(Caster, 2, true);
    EXPECT_EQ(First->CurHP, 910);
    EXPECT_EQ(Caster->FightQueue(0)->TargetList, nullptr) << "freed at the last hit";
    // The entry is still at the head but its list is gone, so a repeated frame has to cope with a
    // null list.
    HitFrame(Caster, 2, true);
    EXPECT_EQ(First->CurHP, 910);
    EndAnim(Caster);
    EXPECT_NE(Other, nullptr);
}

TEST_F(NpcHitsTest, AFlyingKungfuWhoseTimeRanOutStartsNoProjectile)
{
    FZkNpc* Caster = Dummy(10);
    Dummy(11, DUMMY, 12);
    Caster->LaunchFlyingInnerKungfu(FLYING_ART, 2, 11, 500);
    HitFrame(Caster, 1, true);
    EXPECT_EQ(Chases(), 1);
    EndAnim(Caster);
    Caster->LaunchFlyingInnerKungfu(FLYING_ART, 2, 11, 500);
    // The launch allows 500 ms and the clock moves on by 600, so the hit frame finds the time used
    // up: the number of chases stays at 1 and the target is cleared.
    appAdvanceTestClock(0.6);
    HitFrame(Caster, 1, true);
    EXPECT_EQ(Chases(), 1);
    EXPECT_EQ(Caster->FightQueue(0)->Target, 0u);
}

TEST_F(NpcHitsTest, ARangeAttackLandsAtThePlainAttacksLastHit)
{
    FZkNpc* Attacker = Dummy(10);
    FZkNpc* Victim = Dummy(11, DUMMY, 12);
    FZkNpc* Bystander = Dummy(12, DUMMY, 14);
    Attacker->AttackTarget(11, 0, 100, 0, 2000);
    // The range attack waits in the queue behind the plain attack, and RangeAttackCount tells the
    // last hit frame to look for it. That frame lands both: 100 on the victim and 30 on the
    // bystander.
    Attacker->RangeAttack(5, 0, 0, 0, 256, List({12}, 30));
    EXPECT_EQ(Attacker->RangeAttackCount, 1);
    HitFrame(Attacker, 1, true);
    EXPECT_EQ(Victim->CurHP, 900);
    EXPECT_EQ(Bystander->CurHP, 970);
    EXPECT_EQ(Effects(TEXT("L7698z")), 1);
    EXPECT_EQ(Attacker->RangeAttackCount, 0);
    EXPECT_EQ(Attacker->FightQueue.Num(), 1) << "the range attack left the queue";
    const std::vector<std::string> Sounds = Heard();
    EXPECT_NE(std::find(Sounds.begin(), Sounds.end(), "L7698z"), Sounds.end());
}

TEST_F(NpcHitsTest, AnAbsorbHitsItsVictimAndFliesBack)
{
    FZkNpc* Caster = Dummy(10);
    FZkNpc* Victim = Dummy(11, DUMMY, 12);
    Caster->CastAbsorbKungfu(AREA_ART, 0, 11, 1, 70);
    // The whole 70 points land at the first hit frame although it is not the last, and the last
    // frame adds nothing. The chase then has the caster's pawn as its target.
    HitFrame(Caster, 1, false);
    EXPECT_EQ(Victim->CurHP, 930);
    ASSERT_EQ(Chases(), 1);
    EXPECT_EQ(Mgr->m_FZkChaseMgr->Chases(0)->Target, Caster->Pawn);
    HitFrame(Caster, 1, true);
    EXPECT_EQ(Victim->CurHP, 930);
}

TEST_F(NpcHitsTest, ACastsSelfEffectShowsOnTheCaster)
{
    FZkNpc* Caster = Dummy(10);
    // There are no targets and no hit frame here, so the self effect must come from the start of
    // the cast.
    Caster->CastInnerKungfu(SELF_ART, 0, 0, 0, 0, 0, 0, 256, List({}), FQ_CastInnerKungfuB, 0);
    EXPECT_EQ(Effects(TEXT("L127b")), 1);
    EXPECT_EQ(Effects(TEXT("L127z")), 1);
}
TEST_F(NpcHitsTest, TheHitNotifyLandsTheAttackAndTheVictimDiesAfterItThenFadesAway)
{
    FZkNpc* Attacker = Dummy(10);
    FZkNpc* Victim = Dummy(11, DUMMY, 12);
    Victim->IncBeHitCount();
    Attacker->AttackTarget(11, 0, 100, 0, 2000);
    // The death is queued while the attack is still under way, and the announced hit holds it
    // back.
    Victim->SetDeath();
    EXPECT_FALSE(Victim->bDying);
    // No HitFrame here: the mesh's own notify, halfway through the attack, delivers the hit.
    // Twelve steps of 0.1 s cover the one-second animation, and the bound ends the loop if the
    // animation does not.
    for (INT i = 0; i < 12 && Attacker->IsPlayingAnim(); i++)
        Level->Tick(LEVELTICK_All, 0.1f);
    EXPECT_EQ(Victim->CurHP, 900);
    EXPECT_TRUE(Victim->bDying) << "the death followed the last announced hit";
    EXPECT_EQ(Attacker->FightQueue.Num(), 0) << "the attack ended with its animation";
    for (INT i = 0; i < 12 && !Victim->IsFading(); i++)
        Level->Tick(LEVELTICK_All, 0.1f);
    EXPECT_TRUE(Victim->IsFading());
    // Forty steps make 4 s, more than the three-second fade. The loop asks for the ID because
    // Victim is deleted once the fade is over.
    for (INT i = 0; i < 40 && Npcs->GetNpcbyID(11); i++)
    {
        Level->Tick(LEVELTICK_All, 0.1f);
        Npcs->Tick(0.1f);
    }
    EXPECT_EQ(Npcs->GetNpcbyID(11), nullptr);
}
} // namespace
