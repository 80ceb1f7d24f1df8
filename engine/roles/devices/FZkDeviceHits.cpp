// Hits on a device: the hit animation of a looping state, the impact
// effects scaled to the device's size with their sounds, the floating number
// and the hit points. A device has no damage queue, knock-back or death.
#include "roles/devices/FZkDevice.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/effects/HitKindRules.h"
#include "roles/devices/HPUpdate.h"
#include "roles/effects/HitSound.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkDevicePawn.h"

namespace FZkDeviceHitsLocal
{
// PairOrNormal is never drawn as such: ShowHitEffects turns it into one of the other two by the
// effect number.
enum class EDeviceImpact : BYTE
{
    None,
    Normal,       // the plain attack's effect of the damage class
    PairOrNormal, // the effect pair, or the plain one without an effect
    Pair,         // the effect at the centre and its 'z' variant at the feet
    Attached,     // one effect that sticks to the pawn
};
// How the flag passed along with the floating number is chosen.
enum class ENumberFlag : BYTE
{
    On,
    Off,
    SetHP, // the set-HP flag of the hit
};
const INT NoNumber = -1;

// What one kind of hit shows on a device.
struct FDeviceHitRule
{
    EDeviceImpact Impact = EDeviceImpact::None;
    bool bReact = false; // hit animation and critical sound
    INT CriticalNumber = NoNumber;
    INT Number = NoNumber;
    ENumberFlag Flag = ENumberFlag::On;
    bool bHitPoints = false;
    bool bZeroValue = false;   // the number shows 0, whatever the damage
    bool bNeedsDamage = false; // no number for no damage
    bool bLowered = false;     // the number starts 30 units below the centre
};

// The one table of what a hit kind shows and changes; BeAttacked and ShowHitEffects both read it,
// so a new kind is added here. A kind without a case keeps the defaults: no effect, no number and
// no change of hit points.
FDeviceHitRule RuleOf(DWORD Kind)
{
    FDeviceHitRule R;
    // The fields that the direct hits have in common; the number's flag stays On.
    const auto Hit = [&R](EDeviceImpact Impact, INT Critical, INT Plain)
    {
        R.Impact = Impact;
        R.bReact = true;
        R.CriticalNumber = Critical;
        R.Number = Plain;
        R.bHitPoints = true;
    };
    switch (Kind)
    {
    case DQT_Plain:
        Hit(EDeviceImpact::Normal, 1, 0);
        break;
    case DQT_Critical:
        Hit(EDeviceImpact::Normal, 5, 4);
        break;
    case DQT_KungfuHit:
    case DQT_KungfuCombo:
    case DQT_InnerHitB:
        // The three kinds share their numbers, but DQT_InnerHitB asks for the pair even without an
        // effect number, and then shows nothing.
        Hit(Kind == DQT_InnerHitB ? EDeviceImpact::Pair : EDeviceImpact::PairOrNormal, 1, 0);
        break;
    case DQT_InnerHit:
        Hit(EDeviceImpact::Pair, 3, 2);
        break;
    case DQT_PetInnerHit:
        Hit(EDeviceImpact::Pair, 7, 6);
        break;
    case DQT_PetInnerHitB:
        Hit(EDeviceImpact::Pair, 5, 4);
        break;
    case DQT_Heal:
    case DQT_Amount:
        R.Impact = EDeviceImpact::Attached;
        // Neither kind sets bHitPoints. BeAttacked adds the heal itself, and DQT_Amount only shows
        // its number.
        R.CriticalNumber = Kind == DQT_Heal ? 9 : 11;
        R.Number = Kind == DQT_Heal ? 8 : 10;
        R.Flag = ENumberFlag::Off;
        break;
    case DQT_Miss:
        R.CriticalNumber = R.Number = 0;
        // A miss shows a 0 even if damage was sent with it, and leaves the hit points alone.
        R.bZeroValue = true;
        break;
    case DQT_SelfEffect:
        R.Impact = EDeviceImpact::Pair;
        R.CriticalNumber = R.Number = 2;
        R.Flag = ENumberFlag::SetHP;
        R.bNeedsDamage = true;
        break;
    case DQT_ExtraCast:
    case DQT_Extra:
        // Takes hit points without an effect or a hit animation. The lowered start keeps its
        // number apart from one that starts at the centre.
        R.CriticalNumber = R.Number = 3;
        R.bLowered = true;
        R.bHitPoints = true;
        break;
    default:
        break;
    }
    return R;
}
} // namespace FZkDeviceHitsLocal

// Without a pawn the whole hit is dropped, its hit points included.
void FZkDevice::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bSetHP, bool bShowNumber,
                           BYTE HitKind, INT EffectNumber, FRotator HitRotation, ZkDamageClass Class,
                           DWORD NewHP)
{
    guard(FZkDevice::BeAttacked);
    if (!Pawn)
        return;
    const FZkDeviceHitsLocal::FDeviceHitRule R = FZkDeviceHitsLocal::RuleOf(Kind);
    const bool bCritical = HitKind == ZkHitResult::Critical;
    // Only a looping state is interrupted, so a transition or an earlier hit animation plays to
    // its end. State 7 plays "7Hit".
    if (R.bReact && IsLooping())
        PlayOnce(FString::Printf(TEXT("%dHit"), CurrentState()), 0.1f);
    ShowHitEffects(Kind, EffectNumber, HitRotation, Class);
    if (R.bReact && bCritical)
        ZkPlayPackageSound(Pawn, TEXT("other"), TEXT("Critical_1"));
    // For DQT_InnerHit this gives 3 when critical and 2 otherwise.
    const INT Number = bCritical ? R.CriticalNumber : R.Number;
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (bShowNumber && Number != FZkDeviceHitsLocal::NoNumber && Effects && !(R.bNeedsDamage && Damage == 0))
    {
        const bool bFlag = R.Flag == FZkDeviceHitsLocal::ENumberFlag::On ||
                           (R.Flag == FZkDeviceHitsLocal::ENumberFlag::SetHP && bSetHP);
        const FVector At = Pawn->Location - FVector(0, 0, R.bLowered ? 30.f : 0.f);
        Effects->AddDamageValueEffect(R.bZeroValue ? 0 : Damage, EDamageValueType(Number), bFlag, At);
    }
    if (Kind == DQT_Heal)
    {
        // Added in 64 bits, since the sum can pass the range of INT. With 900 of 1000 a heal of
        // 300 gives 1000; while MaxHP is 0, not sent yet, only the largest INT limits it.
        const long long Healed = static_cast<long long>(CurHP) + Damage;
        CurHP = static_cast<INT>(MaxHP != 0 && Healed > MaxHP ? MaxHP : Min<long long>(Healed, 0x7FFFFFFF));
    }
    if (R.bHitPoints)
        SetCurHP(Damage, bSetHP, NewHP, Stamp);
    unguard;
}

// Uses the pawn without a test; BeAttacked has made sure of it.
void FZkDevice::ShowHitEffects(DWORD Kind, INT EffectNumber, FRotator HitRotation, ZkDamageClass Class)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    FZkDeviceHitsLocal::EDeviceImpact Impact = FZkDeviceHitsLocal::RuleOf(Kind).Impact;
    if (Impact == FZkDeviceHitsLocal::EDeviceImpact::PairOrNormal)
        Impact = EffectNumber ? FZkDeviceHitsLocal::EDeviceImpact::Pair
                              : FZkDeviceHitsLocal::EDeviceImpact::Normal;
    const FVector Centre = Pawn->Location;
    // Location is the centre of the collision cylinder and CollisionHeight is half its height, so
    // with the centre at 150 and a height of 50 the feet are at 100.
    const FVector Feet = Centre - FVector(0, 0, Pawn->CollisionHeight);
    // A radius of 40 gives scale 1, a radius of 80 gives 2.
    const FLOAT Scale = Pawn->CollisionRadius * 0.025f;
    if (Impact == FZkDeviceHitsLocal::EDeviceImpact::Normal)
    {
        // The plain effect returns before the effect sound at the end, which needs an effect name.
        if (Effects)
            Effects->AddNormalAttackEffect(Class, Centre, HitRotation, Scale);
        return;
    }
    if (Impact == FZkDeviceHitsLocal::EDeviceImpact::None || !EffectNumber)
        return;
    const FString Name = ZkHitKinds::EffectName(EffectNumber, 'b');
    const FString FootName = ZkHitKinds::EffectName(EffectNumber, 'z');
    if (Effects && Impact == FZkDeviceHitsLocal::EDeviceImpact::Pair)
    {
        Effects->AddEffect(*Name, Centre, HitRotation, Scale, false);
        Effects->AddEffect(*FootName, Feet, HitRotation, Scale, false);
    }
    else if (Effects)
    {
        // The 'z' variant is only a substitute here, tried when the 'b' effect could not be made.
        AEmitter* Emitter = Effects->AddEffect(*Name, Centre, HitRotation, Scale, false);
        if (!Emitter)
            Emitter = Effects->AddEffect(*FootName, Feet, HitRotation, Scale, false);
        if (Emitter)
        {
            Emitter->bHardAttach = 1;
            Emitter->SetBase(Pawn);
        }
    }
    // Played without an effect manager as well.
    ZkPlayEffectSound(Pawn, Name);
}

void FZkDevice::SetCurHP(DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp)
{
    guard(FZkDevice::SetCurHP);
    ZkApplyHPUpdate(CurHP, HPStamp, Damage, bSet, NewHP, Stamp);
    unguard;
}
