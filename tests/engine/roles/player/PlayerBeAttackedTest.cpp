// What a hit shows on a player: the reaction animation and when it stays
// away, the stance and the shake, the impact effects and their sounds, the
// critical sound, and the floating numbers of each kind (only when the own
// player attacks or is hit).
#include "PlayerHitsFixture.h"

#include "Emitter.h"
#include "MeshInstance.h"

#include <gtest/gtest.h>

namespace
{
using PlayerHits::FShown;
using PlayerHits::FX;
using PlayerHits::PlayerHitsFixture;

constexpr DWORD NO_HP = 0xFFFFFFFFu;

class PlayerBeAttackedTest : public PlayerHitsFixture
{
protected:
    // Sends one hit straight to BeAttacked. The defaults describe a hit of 40 by the own player
    // with no hit kind and no effect number, so a test names just what it varies; whoever checks
    // that numbers stay away must pass bByOwn as false.
    static void Hit(FZkPlayer* P, DWORD Kind, BYTE HitKind = 0, INT Effect = 0, bool bByOwn = true,
                    DWORD Damage = 40)
    {
        P->BeAttacked(ZkDamageQueueType(Kind), Damage, 1, false, bByOwn, HitKind, Effect,
                      FRotator(0, 4000, 0), ZDC_Unarmed, NO_HP);
    }
};

TEST_F(PlayerBeAttackedTest, APlainHitReactsUnlessThePlayerIsBusy)
{
    struct FCase
    {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing. They write the
        // player's fields directly, so no status call starts an animation of its own before the
        // hit.
        void (*Prepare)(FZkPlayer*);
        const TCHAR* Expected; // on channels 0 and 12, or null: no reaction
    } Cases[] = {
        {"standing", [](FZkPlayer*) {}, TEXT("Hit")},
        {"with an orb", [](FZkPlayer* P) { P->CurEWT = EWT_Orb; }, TEXT("Or_Hit")},
        {"with a dagger", [](FZkPlayer* P) { P->CurEWT = EWT_Dagger; }, TEXT("Da_Hit")},
        {"knocked down", [](FZkPlayer* P) { P->bKnockDown = 1; }, TEXT("liehit01")},
        {"seated", [](FZkPlayer* P) { P->SitStatus = ZST_Zazen; }, nullptr},
        {"activating", [](FZkPlayer* P) { P->bActivatingInnerKungfu = 1; }, nullptr},
        {"dazed", [](FZkPlayer* P) { P->bDazing = 1; }, nullptr},
        {"knocked back", [](FZkPlayer* P) { P->bKnockBack = 1; }, nullptr},
        {"an action playing", [](FZkPlayer* P) { P->bPlayingAnim = 1; }, nullptr},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer();
        C.Prepare(P);
        // The list of shown numbers is not emptied between the cases, so each one compares with
        // the count taken just before its hit.
        const INT Numbers = INT(Shown().size());
        Hit(P, DQT_Plain);
        // The busy cases leave the weapon alone, so "Hit", the reaction of the standing case, is
        // the one that must stay away from channel 12.
        if (C.Expected)
        {
            EXPECT_EQ(Playing(P), FString(C.Expected)) << C.Name;
            EXPECT_EQ(Playing(P, 12), FString(C.Expected)) << C.Name;
        }
        else
            EXPECT_NE(Playing(P, 12), FString(TEXT("Hit"))) << C.Name;
        // Checked outside the branch: the shake comes with the hit itself, even where the reaction
        // is held back.
        EXPECT_EQ(P->ShakeState, 1) << C.Name;
        EXPECT_EQ(INT(Shown().size()), Numbers + 1) << C.Name << ": the number shows all the same";
    }
}

TEST_F(PlayerBeAttackedTest, AHitEntersTheStanceButAHealDoesNot)
{
    FZkPlayer* P = MakePlayer();
    // A value other than 0 makes the reset by the miss visible. The heal comes first because the
    // miss leaves the player in the stance, which would hide a wrong change by the heal.
    P->FightingTimer = 5.f;
    Hit(P, DQT_Heal);
    EXPECT_FALSE(P->IsFighting());
    EXPECT_EQ(P->ShakeState, 0);
    Hit(P, DQT_Miss);
    EXPECT_TRUE(P->IsFighting());
    EXPECT_EQ(P->FightingTimer, 0.f);
    EXPECT_EQ(P->ShakeState, 0) << "a miss does not shake";
}

TEST_F(PlayerBeAttackedTest, EachKindShowsItsNumbers)
{
    // Each expected pair ends in the value shown, which is the damage or 0. Kind 0 with hit kind 2
    // and 40 damage gives {15, 0} and then {0, 40}: an entry without a value, followed by the
    // number. Kind 24 stands twice, as it shows 40 but stays silent for 0, while kinds 15 and 31
    // show nothing even for 40.
    struct FCase
    {
        DWORD Kind;
        BYTE HitKind;
        DWORD Damage;
        std::vector<FShown> Expected;
    } Cases[] = {
        {0, 0, 40, {{0, 40}}},           {0, 1, 40, {{1, 40}}},
        {0, 2, 40, {{15, 0}, {0, 40}}},  {25, 1, 40, {{5, 40}}},
        {2, 0, 40, {{0, 40}}},           {26, 0, 40, {{4, 40}}},
        {3, 1, 40, {{3, 40}}},           {4, 0, 40, {{6, 40}}},
        {7, 0, 40, {{12, 40}}},          {9, 0, 40, {{15, 0}, {0, 40}}},
        {10, 1, 40, {{15, 0}, {5, 40}}}, {11, 1, 40, {{17, 0}, {3, 40}}},
        {12, 0, 40, {{17, 0}, {6, 40}}}, {13, 0, 40, {{2, 0}}},
        {14, 0, 40, {{6, 0}}},           {15, 1, 40, {}},
        {17, 1, 40, {{9, 40}}},          {18, 0, 40, {{10, 40}}},
        {19, 1, 40, {{11, 40}}},         {20, 0, 40, {{2, 40}}},
        {21, 0, 40, {{12, 40}}},         {23, 0, 40, {{0, 0}}},
        {27, 0, 40, {{4, 0}}},           {24, 0, 0, {}},
        {24, 0, 40, {{2, 40}}},          {28, 0, 40, {{3, 40}}},
        {30, 0, 40, {{2, 40}}},          {31, 0, 40, {}},
    };
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer();
        // Emptied for each row because the whole list is compared, order included; entries of the
        // row before would make it fail.
        Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
        Hit(P, C.Kind, C.HitKind, 0, true, C.Damage);
        EXPECT_EQ(Shown(), C.Expected) << "kind " << C.Kind << " hit kind " << INT(C.HitKind);
    }
}

TEST_F(PlayerBeAttackedTest, NumbersShowOnlyForTheOwnPlayerAndStartLowerForSomeKinds)
{
    FZkPlayer* Other = MakePlayer();
    // The height of 100 is the base for the location checked below: the extra hit's number starts
    // at 70, which is 30 lower.
    Other->Pawn->SetLocation(FVector(0, 0, 100));
    // Neither side is the own player here: the victim is Other and bByOwn is false.
    Hit(Other, DQT_Plain, 1, 0, false);
    EXPECT_TRUE(Shown().empty()) << "another player's critical hit on a third shows no number";
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Critical_1"})) << "but its sound plays";

    Hit(Other, DQT_Extra, 0, 0, true);
    ASSERT_EQ(Mgr->m_CI_ZkEffectMgr->DamageValues.Num(), 1);
    EXPECT_EQ(Mgr->m_CI_ZkEffectMgr->DamageValues(0).Location, FVector(0, 0, 70));
    EXPECT_TRUE(Mgr->m_CI_ZkEffectMgr->DamageValues(0).Flag) << "another player's number is highlighted";

    // Emptied so that index 0 is the number of the next hit and not the highlighted one.
    Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
    // The reverse case: bByOwn is false again, but the victim is the own player, which is enough
    // for a number.
    Hit(Own, DQT_Plain, 0, 0, false);
    ASSERT_EQ(Shown().size(), 1u) << "the own player hit by another";
    EXPECT_FALSE(Mgr->m_CI_ZkEffectMgr->DamageValues(0).Flag);
}

TEST_F(PlayerBeAttackedTest, ImpactsByClassOrByNumberWithTheirSounds)
{
    // The three counts are the emitters found after a single hit. Kind 1 shows both sides of the
    // choice: without an effect number it falls back to the class's impact, with one it shows the
    // numbered effect twice and no class impact.
    struct FCase
    {
        DWORD Kind;
        INT Effect;
        INT ClassFx, FeetFx, BodyFx; // "L7024b", "L123z", "L123b"
        bool bSound;                 // "L123"
    } Cases[] = {
        {0, FX, 1, 0, 0, false},  // plain hits take the class's impact always
        {1, 0, 1, 0, 0, false},   // a martial-art hit without a number
        {1, FX, 0, 2, 0, true},   // with one: at the hit point and the feet
        {3, 0, 0, 0, 0, false},   // inner hits have no class impact
        {5, FX, 0, 2, 0, true},   //
        {13, FX, 0, 1, 0, true},  // cast results show it once
        {17, FX, 0, 1, 0, true},  //
        {30, FX, 0, 0, 1, true},  // the body effect, turned as the victim
        {23, FX, 0, 0, 0, false}, // a miss shows none
    };
    for (const FCase& C : Cases)
    {
        // All cases share one level and the emitters are counted by name, so those of the case
        // before must go first.
        for (const TCHAR* Name : {TEXT("L7024b"), TEXT("L123z"), TEXT("L123b")})
            for (AEmitter* E : EmittersNamed(Name))
                Level->DestroyActor(E);
        Audio->Played.Empty();
        FZkPlayer* P = MakePlayer();
        Hit(P, C.Kind, 0, C.Effect);
        EXPECT_EQ(Effects(TEXT("L7024b")), C.ClassFx) << "kind " << C.Kind;
        EXPECT_EQ(Effects(TEXT("L123z")), C.FeetFx) << "kind " << C.Kind;
        EXPECT_EQ(Effects(TEXT("L123b")), C.BodyFx) << "kind " << C.Kind;
        // The whole list of sounds is compared, so a true row also proves that the sound plays
        // once, even for kind 5, where two effects appear.
        EXPECT_EQ(Heard() == std::vector<std::string>{"L123"}, C.bSound) << "kind " << C.Kind;
    }
}

TEST_F(PlayerBeAttackedTest, TheHitMarkTellsTheHurtSoundOfACriticalHit)
{
    FZkPlayer* P = MakePlayer();
    auto* Instance = Cast<USkeletalMeshInstance>(P->Pawn->GetMeshInstance());
    ASSERT_TRUE(Instance);
    // The first hit sets the mark so that the second has something to clear. Both use hit kind 1,
    // so the difference comes from the damage kind alone.
    Hit(P, DQT_Plain, 1);
    EXPECT_EQ(Instance->HitMark, 1);
    Hit(P, DQT_CastResultA, 1);
    EXPECT_EQ(Instance->HitMark, 0) << "cast results clear it";
}
} // namespace
