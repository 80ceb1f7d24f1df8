// The player's part of a size change: the pawn's pivot and the camera, the
// heights over the head, and everything the player carries.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Pawn.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/base/MountsItem.h"
#include "roles/pawns/ZkActors.h"

namespace
{
// Carries a change of size through to the pawn's pivot, the camera, the overhead height and all
// that the player wears or holds. SetSubScaleFactor does the work and needs a pawn; it treats
// riding, co-riding and standing apart, since only a standing pawn gets a raised pivot.
void ScaleEmitter(AEmitter* Emitter, FLOAT Scale)
{
    if (Emitter)
        Emitter->SetEmitterScale(Scale);
}
} // namespace

// A woman with BoneScaleStatus 2 at scale 1.5 gets 1.5 * (7 + 3) + 0.5 * 6 = 18. A man without
// that status gets 0 at scale 1.
FLOAT FZkPlayer::GetStandPivotZ(FLOAT Scale) const
{
    const FLOAT Feet = BoneScaleStatus == 2 ? 7.f : 0.f;
    const FLOAT Woman = IsFemale() ? 3.f : 0.f;
    return Scale * (Feet + Woman) + (Scale - 1.f) * 6.f;
}

// The two additions stack: flying with a nonzero BoneScaleStatus at ScaleFactor 1.5 gives 60 + 30
// = 90.
void FZkPlayer::UpdateOverheadHeight()
{
    if (Pawn)
        Pawn->ExtraOverheadHeight =
            (bFlying ? ScaleFactor * 40.f : 0.f) + (BoneScaleStatus != 0 ? ScaleFactor * 20.f : 0.f);
}

void FZkPlayer::SetSubScaleFactor(FLOAT Scale)
{
    guard(FZkPlayer::SetSubScaleFactor);
    if (!Pawn)
        return;
    if (bMounting)
    {
        Pawn->PrePivot.Z = 0.f;
        MeasureRiderHeight();
    }
    else if (bCoMounting)
        Pawn->PrePivot.Z = 0.f;
    else
    {
        Pawn->PrePivot.Z = GetStandPivotZ(Scale);
        // On foot the offset vanishes at scale 1. With the pawn at Z 100, the spine at 110 and
        // scale 1.5 it is -10 * 0.5 = -5.
        if (IsOwnPlayer())
            ZkMounts::SetCameraHeightOffset(
                bFlying ? Scale * -40.f
                        : (Pawn->Location.Z - ZkMounts::BoneZ(Pawn, TEXT("Bip01 Spine1"))) * (Scale - 1.f));
    }
    UpdateOverheadHeight();

    const FVector Size(Scale, Scale, Scale);
    if (BackArmor)
    {
        BackArmor->SetDrawScale3D(Size);
        for (AActor* Attached : BackArmor->Attached)
            ScaleEmitter(Cast<AEmitter>(Attached), bFlying ? Scale * 2.f : Scale * 0.5f);
    }
    if (Shield)
        Shield->SetDrawScale3D(Size);
    // A floating orb's offset grows with the scale, so it has to be placed again and not just
    // resized.
    for (INT Right : {0, 2})
        if (WeaponActor[Right] && WeaponActor[Right]->bFreeFloating)
            FloatOrb(WeaponActor[Right], GetBodyActor(), Scale);

    // Uses the ScaleFactor member and not the Scale argument. At 1.5 a woman's weapons and
    // emitters get 1.2.
    const FLOAT Carried = ScaleFactor * (IsFemale() ? 0.8f : 1.f);
    for (AActor* Weapon : WeaponActor)
        if (Weapon)
            Weapon->SetDrawScale3D(FVector(Carried, Carried, Carried));
    for (AEmitter* Emitter : WeaponEnchantEmitter)
        ScaleEmitter(Emitter, Carried);
    for (AEmitter* Emitter : BodyEffectEmitters)
        ScaleEmitter(Emitter, Carried);
    for (AEmitter* Emitter : KungfuStatusEmitters)
        ScaleEmitter(Emitter, Carried);
    for (AEmitter* Emitter : {EquipEmitter, SitEmitter, SpItemActor, FightingPointEmitter, ActionEmitter})
        ScaleEmitter(Emitter, Carried);
    if (PKEmitter)
    {
        PKEmitter->SetEmitterScale(Carried);
        PKEmitter->SetBase(nullptr);
        PKEmitter->SetLocation(Pawn->Location - FVector(0, 0, Pawn->CollisionHeight));
        PKEmitter->SetBase(Pawn);
    }
    unguard;
}
