// One hit or combat result shown on a player: the fighting stance, the hit
// reaction, the shake, the impact effects with their sounds, the floating
// number and the change of hit points. Each kind of result takes its own
// share of these steps (the rule table below).
#include "roles/player/FZkPlayer.h"

#include "Audio.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/PlayerHitPoints.h"
#include "roles/effects/HitSound.h"

namespace
{
// How a kind shows its impact.
enum class EImpact : BYTE
{
    None,
    Class,        // the class's default impact, always
    ClassOrTwice, // the class's impact without an effect number, else twice
    Twice,        // the "z" effect at the hit point and the feet, with a number
    Once,         // the "z" effect once, based on the pawn, with a number
    Own,          // the "b" effect at the hit point, turned as the victim
};

struct FKindRule
{
    bool bStance; // enters the fighting stance
    bool bReact;  // plays the reaction and shakes
    EImpact Impact;
    bool bCritical; // a critical hit plays "Critical_1"
    bool bHitPoints;
};

constexpr FKindRule Rule(bool S, bool R, EImpact I, bool C, bool H)
{
    return FKindRule{S, R, I, C, H};
}

// The steps of each kind 0 to 30.
constexpr FKindRule KindRules[DQT_Last + 1] = {
    Rule(true, true, EImpact::Class, true, true),        // 0
    Rule(true, true, EImpact::ClassOrTwice, true, true), // 1
    Rule(true, true, EImpact::ClassOrTwice, true, true), // 2
    Rule(true, true, EImpact::Twice, true, true),        // 3
    Rule(true, true, EImpact::Twice, true, true),        // 4
    Rule(true, true, EImpact::Twice, true, true),        // 5
    Rule(true, true, EImpact::Twice, true, true),        // 6
    Rule(true, true, EImpact::Twice, true, false),       // 7
    Rule(true, true, EImpact::Twice, true, false),       // 8
    Rule(true, true, EImpact::Twice, true, true),        // 9
    Rule(true, true, EImpact::Twice, true, true),        // 10
    Rule(true, true, EImpact::Twice, true, true),        // 11
    Rule(true, true, EImpact::Twice, true, true),        // 12
    Rule(true, true, EImpact::Once, false, false),       // 13
    Rule(true, true, EImpact::Once, false, false),       // 14
    Rule(false, false, EImpact::Once, false, false),     // 15
    Rule(false, false, EImpact::Once, false, false),     // 16
    Rule(false, false, EImpact::Once, false, false),     // 17
    Rule(false, false, EImpact::Once, false, false),     // 18
    Rule(false, false, EImpact::Once, false, false),     // 19
    Rule(true, true, EImpact::Twice, false, true),       // 20
    Rule(true, true, EImpact::Twice, false, false),      // 21
    Rule(true, true, EImpact::Twice, false, false),      // 22
    Rule(true, false, EImpact::None, false, false),      // 23
    Rule(false, false, EImpact::Twice, false, false),    // 24
    Rule(true, true, EImpact::Class, true, true),        // 25
    Rule(true, true, EImpact::ClassOrTwice, true, true), // 26
    Rule(true, false, EImpact::None, false, false),      // 27
    Rule(false, false, EImpact::None, false, true),      // 28
    Rule(false, false, EImpact::None, false, true),      // 29
    Rule(true, true, EImpact::Own, false, true),         // 30
};

// The damage's number: its type and how far below the pawn's location it
// starts.
struct FNumber
{
    INT Type;
    FLOAT Lower;
};

constexpr INT NO_NUMBER = -1;

// The number type of the damage of kinds 3 to 12 (plain, critical).
constexpr INT InnerTypes[10][2] = {{2, 3},   {6, 7}, {0, 1}, {4, 5}, {12, 12},
                                   {12, 12}, {0, 1}, {4, 5}, {2, 3}, {6, 7}};

// The label shown before the number, or NO_NUMBER.
INT LabelOf(DWORD Kind, BYTE HitKind)
{
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
    case 25:
    case 26:
        return HitKind == 2 ? 15 : NO_NUMBER;
    case 9:
    case 10:
        return 15;
    case 11:
    case 12:
        return 17;
    case 13:
    case 15:
        return HitKind == 0 ? 2 : NO_NUMBER;
    case 14:
    case 16:
        return HitKind == 0 ? 6 : NO_NUMBER;
    case 23:
        return 0;
    case 27:
        return 4;
    default:
        return NO_NUMBER;
    }
}

// The number of the damage itself (Type NO_NUMBER: none).
FNumber DamageNumberOf(DWORD Kind, BYTE HitKind, DWORD Damage)
{
    const bool bCrit = HitKind == 1;
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
        return {bCrit ? 1 : 0, 0.f};
    case 25:
    case 26:
        return {bCrit ? 5 : 4, 0.f};
    case 17:
        return {bCrit ? 9 : 8, 0.f};
    case 18:
        return {bCrit ? 11 : 10, 0.f};
    case 19:
        return {bCrit ? 11 : 10, 30.f};
    case 20:
    case 30:
        return {2, 0.f};
    case 21:
    case 22:
        return {12, 0.f};
    case 24:
        return {Damage ? 2 : NO_NUMBER, 0.f};
    case 28:
    case 29:
        return {3, 30.f};
    default:
        if (Kind >= 3 && Kind <= 12)
            return {InnerTypes[Kind - 3][bCrit ? 1 : 0], 0.f};
        return {NO_NUMBER, 0.f};
    }
}

CI_ZkEffectMgr* Effects()
{
    return GZkGameMgr ? GZkGameMgr->m_CI_ZkEffectMgr : nullptr;
}

// Where a hit shows on the pawn: its spine (its location without that
// bone) and its feet.
struct FHitPlaces
{
    FVector Hit;
    FVector Foot;
};

FHitPlaces PlacesOf(APawn& Pawn)
{
    FHitPlaces P{Pawn.Location, Pawn.Location - FVector(0, 0, Pawn.CollisionHeight)};
    if (UMeshInstance* Instance = Pawn.Mesh ? Pawn.GetMeshInstance() : nullptr)
    {
        const INT Bone = Instance->MatchRefBone(FName(TEXT("Bip01 Spine1")));
        if (Bone != INDEX_NONE)
            P.Hit = Instance->GetBoneCoords(Bone).Origin;
    }
    return P;
}

// The effect number's name: "L%03db", or its feet variant ending in 'z'.
FString EffectName(INT Number, TCHAR Last)
{
    FString Name = FString::Printf(TEXT("L%03db"), Number);
    return Name.Left(Name.Len() - 1) + FString::Chr(Last);
}

// The hit's impact effects and sounds on the victim's pawn.
class FImpact
{
public:
    FImpact(APawn& InPawn, FRotator InRotation, FLOAT InScale)
        : Pawn(InPawn), Places(PlacesOf(InPawn)), Rotation(InRotation), Scale(InScale)
    {
    }

    void ByClass(ZkDamageClass Class)
    {
        if (CI_ZkEffectMgr* E = Effects())
            E->AddNormalAttackEffect(Class, Places.Hit, Rotation, Scale);
    }
    void Twice(INT Number)
    {
        const FString Name = EffectName(Number, 'z');
        if (CI_ZkEffectMgr* E = Effects())
        {
            E->AddEffect(*Name, Places.Hit, Rotation, Scale, false);
            E->AddEffect(*Name, Places.Foot, Rotation, Scale, false);
        }
        ZkPlayEffectSound(&Pawn, Name);
    }
    void Once(INT Number)
    {
        const FString Name = EffectName(Number, 'z');
        if (CI_ZkEffectMgr* E = Effects())
        {
            AEmitter* Emitter = E->AddEffect(*Name, Places.Hit, Rotation, Scale, false);
            if (!Emitter)
                Emitter = E->AddEffect(*Name, Places.Foot, Rotation, Scale, false);
            if (Emitter)
            {
                Emitter->bHardAttach = 1;
                Emitter->SetBase(&Pawn);
            }
        }
        ZkPlayEffectSound(&Pawn, Name);
    }
    void Own(INT Number)
    {
        const FString Name = EffectName(Number, 'b');
        if (CI_ZkEffectMgr* E = Effects())
            E->AddEffect(*Name, Places.Hit, Pawn.Rotation, Scale, false);
        ZkPlayEffectSound(&Pawn, Name);
    }

private:
    APawn& Pawn;
    FHitPlaces Places;
    FRotator Rotation;
    FLOAT Scale;
};
} // namespace

void FZkPlayer::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit,
                           bool bByOwnPlayer, BYTE HitKind, INT EffectNumber, FRotator AttackerRotation,
                           ZkDamageClass Class, DWORD HPAfter)
{
    guard(FZkPlayer::BeAttacked);
    if (DWORD(Kind) > DQT_Last)
        return;
    const FKindRule& R = KindRules[Kind];
    if (Pawn)
        if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
            Instance->HitMark = Kind == DQT_CastResultA || Kind == DQT_CastResultB ? 0 : HitKind;
    if (R.bStance)
    {
        if (!IsFighting() && !IsDead())
            PerformSetFightingStatus(true, 0);
        FightingTimer = 0.f;
    }
    if (R.bReact)
    {
        PlayHitReaction();
        SetShake();
    }
    if (Pawn)
        ShowImpact(Kind, EffectNumber, AttackerRotation, Class);
    if (R.bCritical && HitKind == 1)
        ZkPlayPackageSound(Pawn, TEXT("other"), TEXT("Critical_1"));
    ShowHitNumbers(Kind, Damage, HitKind, bByOwnPlayer);
    if (Kind == DQT_Heal)
        CurHP = ZkHitPoints::Raised(CurHP, Damage, MaxHP);
    if (R.bHitPoints)
        SetCurHP(Damage, bLastHit, HPAfter, Stamp);
    unguard;
}

void FZkPlayer::PlayHitReaction()
{
    if (bPlayingAnim || bDead || bKnockBack || bMoveEffect || bDazing || bActivatingInnerKungfu ||
        ChannelKungfuID || SitStatus != ZST_Stand || bMounting || bFlying)
        return;
    FName Sequence = KnockDownNames[3];
    if (!bKnockDown)
        Sequence = CurEWT >= EWT_Unarmed && CurEWT < EWT_Count ? HitName[CurEWT] : NAME_None;
    if (Sequence != NAME_None)
        PlayBlendedAction(Sequence, 1.f, 0.1f, false);
}

void FZkPlayer::ShowImpact(DWORD Kind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class)
{
    // A self effect of a woman is smaller.
    const FLOAT Scale = Kind == DQT_SelfEffect && Look.Gender ? ScaleFactor * 0.8f : ScaleFactor;
    FImpact Impact(*Pawn, AttackerRotation, Scale);
    switch (KindRules[Kind].Impact)
    {
    case EImpact::Class:
        Impact.ByClass(Class);
        break;
    case EImpact::ClassOrTwice:
        if (EffectNumber)
            Impact.Twice(EffectNumber);
        else
            Impact.ByClass(Class);
        break;
    case EImpact::Twice:
        if (EffectNumber)
            Impact.Twice(EffectNumber);
        break;
    case EImpact::Once:
        if (EffectNumber)
            Impact.Once(EffectNumber);
        break;
    case EImpact::Own:
        if (EffectNumber)
            Impact.Own(EffectNumber);
        break;
    case EImpact::None:
        break;
    }
}

void FZkPlayer::ShowHitNumbers(DWORD Kind, DWORD Damage, BYTE HitKind, bool bByOwnPlayer)
{
    CI_ZkEffectMgr* E = Effects();
    const bool bOwnVictim = IsOwnPlayer();
    if (!E || !Pawn || !(bByOwnPlayer || bOwnVictim))
        return;
    // A self effect's number is never highlighted.
    const bool bHighlight = !bOwnVictim && Kind != DQT_SelfEffect;
    const INT Label = LabelOf(Kind, HitKind);
    if (Label != NO_NUMBER)
        E->AddDamageValueEffect(0, EDamageValueType(Label), bHighlight, Pawn->Location);
    const FNumber N = DamageNumberOf(Kind, HitKind, Damage);
    if (N.Type != NO_NUMBER)
        E->AddDamageValueEffect(Damage, EDamageValueType(N.Type), bHighlight,
                                Pawn->Location - FVector(0, 0, N.Lower));
}
