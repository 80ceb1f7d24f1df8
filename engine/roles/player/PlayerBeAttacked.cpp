// One hit or combat result shown on a player: the fighting stance, the hit
// reaction, the shake, the impact effects with their sounds, the floating
// number and the change of hit points. Each kind of result takes its own
// share of these steps (the rules shared with the NPCs).
#include "roles/player/FZkPlayer.h"

#include "Audio.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/effects/HitKindRules.h"
#include "roles/effects/HitSound.h"
#include "roles/player/PlayerHitPoints.h"

namespace
{
using ZkHitKinds::NO_NUMBER;

// The damage's number: its type and how far below the pawn's location it
// starts.
struct FNumber
{
    INT Type;
    FLOAT Lower;
};

// The number of the damage itself (Type NO_NUMBER: none).
FNumber DamageNumberOf(DWORD Kind, BYTE HitKind, DWORD Damage)
{
    // These three kinds start their number 30 units under the pawn's location. The other kinds
    // start at the location itself, the same point ShowHitNumbers gives the label.
    const bool bLowered = Kind == DQT_DrainAmount || Kind == DQT_ExtraCast || Kind == DQT_Extra;
    return {ZkHitKinds::DamageTypeOf(Kind, HitKind, Damage), bLowered ? 30.f : 0.f};
}

using ZkGame::Effects;

// Where a hit shows on the pawn: its spine (its location without that
// bone) and its feet.
struct FHitPlaces
{
    FVector Hit;
    FVector Foot;
};

// An actor's location is the centre of its collision cylinder and CollisionHeight is half the
// cylinder's height, so subtracting it gives the feet: a location Z of 100 with a height of 44
// puts them at 56.
FHitPlaces PlacesOf(APawn& Pawn)
{
    return {ZkHitKinds::HitPointOf(Pawn), Pawn.Location - FVector(0, 0, Pawn.CollisionHeight)};
}

// The hit's impact effects and sounds on the victim's pawn.
class FImpact
{
public:
    // The places are worked out once, so the effects of one hit share them. The pawn is held by
    // reference, so the object must not outlive it; ShowImpact keeps it for a single call.
    FImpact(APawn& InPawn, FRotator InRotation, FLOAT InScale)
        : Pawn(InPawn), Places(PlacesOf(InPawn)), Rotation(InRotation), Scale(InScale)
    {
    }

    // Takes no effect number and, unlike the three numbered forms below, plays no sound itself.
    void ByClass(ZkDamageClass Class)
    {
        if (CI_ZkEffectMgr* E = Effects())
            E->AddNormalAttackEffect(Class, Places.Hit, Rotation, Scale);
    }
    // The sound plays once for the pair of effects, and it plays even when there is no effect
    // manager.
    void Twice(INT Number)
    {
        const FString Name = ZkHitKinds::EffectName(Number, 'z');
        if (CI_ZkEffectMgr* E = Effects())
        {
            E->AddEffect(*Name, Places.Hit, Rotation, Scale, false);
            E->AddEffect(*Name, Places.Foot, Rotation, Scale, false);
        }
        ZkPlayEffectSound(&Pawn, Name);
    }
    // The feet are tried only when the spine gave no emitter, so at most one effect shows.
    void Once(INT Number)
    {
        const FString Name = ZkHitKinds::EffectName(Number, 'z');
        if (CI_ZkEffectMgr* E = Effects())
        {
            AEmitter* Emitter = E->AddEffect(*Name, Places.Hit, Rotation, Scale, false);
            if (!Emitter)
                Emitter = E->AddEffect(*Name, Places.Foot, Rotation, Scale, false);
            if (Emitter)
            {
                // The flag is set before SetBase so that it already holds when the emitter takes
                // the pawn as its base and starts to follow it. Twice and Own give their effects
                // no base here.
                Emitter->bHardAttach = 1;
                Emitter->SetBase(&Pawn);
            }
        }
        ZkPlayEffectSound(&Pawn, Name);
    }
    // Uses the 'b' names and the victim's own rotation, where the other forms use the 'z' names
    // and the rotation passed in.
    void Own(INT Number)
    {
        const FString Name = ZkHitKinds::EffectName(Number, 'b');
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
    // The cast turns a negative kind into a huge number (-1 becomes 4294967295), so one comparison
    // rejects both ends before a rule is looked up.
    if (DWORD(Kind) > DQT_Last)
        return;
    const FHitKindRule& R = ZkHitKinds::RuleOf(Kind);
    // The two cast results reset the mark to 0 instead of leaving their hit kind on the mesh.
    if (Pawn)
        if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
            Instance->HitMark = Kind == DQT_CastResultA || Kind == DQT_CastResultB ? 0 : HitKind;
    if (R.bStance)
    {
        if (!IsFighting() && !IsDead())
            PerformSetFightingStatus(true, 0);
        // The timer restarts even when the stance did not change, so each such hit begins the
        // count anew.
        FightingTimer = 0.f;
    }
    if (R.bReact)
    {
        PlayHitReaction();
        // The shake is asked for even when PlayHitReaction returned without playing anything.
        SetShake();
    }
    // ShowImpact dereferences the pawn without a test, so this check has to stay in front of it.
    if (Pawn)
        ShowImpact(Kind, EffectNumber, AttackerRotation, Class);
    if (R.bCritical && HitKind == ZkHitResult::Critical)
        ZkPlayPackageSound(Pawn, TEXT("other"), TEXT("Critical_1"));
    ShowHitNumbers(Kind, Damage, HitKind, bByOwnPlayer);
    if (Kind == DQT_Heal)
        CurHP = ZkHitPoints::Raised(CurHP, Damage, MaxHP);
    // HPAfter, Stamp and bLastHit matter to this step alone. A heal is handled apart, above, by
    // raising the present value by Damage.
    if (R.bHitPoints)
        SetCurHP(Damage, bLastHit, HPAfter, Stamp);
    unguard;
}

// The reaction gives way to whatever else holds the body: another animation, death, a knock back,
// a running art, a seat, a mount or flight. The hit's other steps go on regardless.
void FZkPlayer::PlayHitReaction()
{
    if (bPlayingAnim || bDead || bKnockBack || bMoveEffect || bDazing || bActivatingInnerKungfu ||
        ChannelKungfuID || SitStatus != ZST_Stand || bMounting || bFlying)
        return;
    FName Sequence = KnockDownNames[3];
    // The weapon kind is checked against the table's range before it indexes HitName; a kind
    // outside it leaves NAME_None and nothing plays.
    if (!bKnockDown)
        Sequence = CurEWT >= EWT_Unarmed && CurEWT < EWT_Count ? HitName[CurEWT] : NAME_None;
    if (Sequence != NAME_None)
        PlayBlendedAction(Sequence, 1.f, 0.1f, false);
}

// Needs a pawn. An EffectNumber of 0 means the hit has no numbered effect: ClassOrTwice then falls
// back on the damage class, while Twice, Once and Own show nothing.
void FZkPlayer::ShowImpact(DWORD Kind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class)
{
    // A self effect of a woman is smaller.
    const FLOAT Scale = Kind == DQT_SelfEffect && Look.Gender ? ScaleFactor * 0.8f : ScaleFactor;
    FImpact Impact(*Pawn, AttackerRotation, Scale);
    switch (ZkHitKinds::RuleOf(Kind).Impact)
    {
    case EHitImpact::Class:
        Impact.ByClass(Class);
        break;
    case EHitImpact::ClassOrTwice:
        if (EffectNumber)
            Impact.Twice(EffectNumber);
        else
            Impact.ByClass(Class);
        break;
    case EHitImpact::Twice:
        if (EffectNumber)
            Impact.Twice(EffectNumber);
        break;
    case EHitImpact::Once:
        if (EffectNumber)
            Impact.Once(EffectNumber);
        break;
    case EHitImpact::Own:
        if (EffectNumber)
            Impact.Own(EffectNumber);
        break;
    case EHitImpact::None:
        break;
    }
}

void FZkPlayer::ShowHitNumbers(DWORD Kind, DWORD Damage, BYTE HitKind, bool bByOwnPlayer)
{
    CI_ZkEffectMgr* E = Effects();
    const bool bOwnVictim = IsOwnPlayer();
    // Only hits dealt or taken by the own player show numbers; a fight between two others shows
    // none.
    if (!E || !Pawn || !(bByOwnPlayer || bOwnVictim))
        return;
    // A self effect's number is never highlighted.
    const bool bHighlight = !bOwnVictim && Kind != DQT_SelfEffect;
    // The label and the amount are decided separately, so a hit can show both, one or neither. The
    // label passes 0 as its value.
    const INT Label = ZkHitKinds::LabelOf(Kind, HitKind);
    if (Label != NO_NUMBER)
        E->AddDamageValueEffect(0, EDamageValueType(Label), bHighlight, Pawn->Location);
    const FNumber N = DamageNumberOf(Kind, HitKind, Damage);
    if (N.Type != NO_NUMBER)
        E->AddDamageValueEffect(Damage, EDamageValueType(N.Type), bHighlight,
                                Pawn->Location - FVector(0, 0, N.Lower));
}
