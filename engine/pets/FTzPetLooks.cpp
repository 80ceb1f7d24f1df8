// How a pet looks: hidden, fading, tinted, its size, the hit stop and the
// catch-up of its animation, and where it faces.
#include "pets/FTzPet.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "combat/CI_ZkEffectMgr.h"
#include "pets/PetSizing.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "roles/base/HitStop.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/ZkActors.h"

#include <cmath>

// Applies a pet's appearance to its pawn and the actors shown with it, skipping those that are
// null. SetFadeStatus switches alpha drawing on or off, while SetFadeAlphaValue only writes the
// alpha, so a visible fade needs both. SetPower changes only the desired scale, whereas
// SetScaleFactor resizes the pawn, weapons and emitters at once. SetSlowMotion and SetAccelAnim
// work from the same pair of hit-stop fields.
void FTzPet::SetHidden(UBOOL bHidden)
{
    guard(FTzPet::SetHidden);
    if (Pawn)
        Pawn->bHidden = bHidden ? 1 : 0;
    if (EnchantEmitter)
        EnchantEmitter->bHidden = bHidden ? 1 : 0;
    unguard;
}

void FTzPet::SetFadeStatus(UBOOL bFade)
{
    guard(FTzPet::SetFadeStatus);
    bFading = bFade ? 1 : 0;
    AActor* const Shown[] = {Pawn, RightWeapon, LeftWeapon};
    for (AActor* A : Shown)
        if (A)
        {
            if (bFade)
                A->ZkActorFlags |= AActor::ZKF_AlphaDrawing;
            else
                A->ZkActorFlags &= ~AActor::ZKF_AlphaDrawing;
            A->ClearRenderData();
        }
    unguard;
}

void FTzPet::SetFadeAlphaValue(BYTE Alpha)
{
    guard(FTzPet::SetFadeAlphaValue);
    AActor* const Shown[] = {Pawn, RightWeapon, LeftWeapon};
    for (AActor* A : Shown)
        if (A)
            A->DrawAlpha = Alpha;
    unguard;
}

void FTzPet::SetTexColorMod(BYTE R, BYTE G, BYTE B)
{
    guard(FTzPet::SetTexColorMod);
    // 130 in all three channels means no tint: the flag is cleared on the actors, though the
    // colour is still written. 130, 130, 131 already counts as a tint.
    bTexColorMod = (R == 130 && G == 130 && B == 130) ? 0 : 1;
    AActor* const Shown[] = {Pawn, RightWeapon, LeftWeapon};
    for (AActor* A : Shown)
        if (A)
        {
            if (bTexColorMod)
                A->ZkActorFlags |= AActor::ZKF_ColorMod;
            else
                A->ZkActorFlags &= ~AActor::ZKF_ColorMod;
            A->DrawColor = {R, G, B};
        }
    unguard;
}

void FTzPet::SetFade(_FadeType Type, FLOAT Duration)
{
    guard(FTzPet::SetFade);
    FadeType = Type;
    FadeDuration = Duration;
    FadeElapsed = 0.f;
    // The zero-length tick must follow the three assignments, so that it sees the new fade with no
    // time elapsed.
    Tick(0.f);
    unguard;
}

void FTzPet::SetScaleFactor(FLOAT Scale, UBOOL bAlsoDesired)
{
    guard(FTzPet::SetScaleFactor);
    if (Scale == ScaleFactor)
        return;
    // The collision size is stored already scaled, so the old factor is divided out first, or
    // successive scales would multiply. A factor of 1 has nothing to undo and 0 cannot be divided
    // by.
    if (Pawn && ScaleFactor != 1.f && ScaleFactor != 0.f)
    {
        Pawn->CollisionHeight /= ScaleFactor;
        Pawn->CollisionRadius /= ScaleFactor;
        Pawn->Location.Z -= (ScaleFactor - 1.f) * Pawn->CollisionHeight;
    }
    ScaleFactor = Scale;
    if (bAlsoDesired)
        DesiredScaleFactor = Scale;
    if (!Pawn)
        return;
    const FVector Size(Scale, Scale, Scale);
    Pawn->SetDrawScale3D(Size);
    // Raising the centre by the height gained keeps the feet in place. From 1.5 to 2 with an
    // unscaled height of 40, Z drops 20, then rises 40, while the height goes from 60 to 80.
    Pawn->Location.Z += (Scale - 1.f) * Pawn->CollisionHeight;
    // Needs the unscaled height, so it must run before SetCollisionSize.
    Pawn->PrePivot.Z = (46.f - Pawn->CollisionHeight) * Scale - 6.f;
    Pawn->SetCollisionSize(Pawn->CollisionRadius * Scale, Pawn->CollisionHeight * Scale);
    if (RightWeapon)
        RightWeapon->SetDrawScale3D(Size);
    if (LeftWeapon)
        LeftWeapon->SetDrawScale3D(Size);
    for (AEmitter* E : BodyEffectEmitters)
        if (E)
            E->SetEmitterScale(Scale);
    // EnchantEffectSize is a percentage: 150 at scale 2 gives 3.
    if (EnchantEmitter && PetData)
        EnchantEmitter->SetEmitterScale(PetData->EnchantEffectSize * 0.01f * Scale);
    unguard;
}

void FTzPet::SetPower(WORD Power)
{
    guard(FTzPet::SetPower);
    if (!PetData)
        return;
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    // A hidden or missing pawn gets no glow, but the desired scale below is still updated.
    if (Pawn && !Pawn->bHidden && Effects)
        if (AEmitter* Glow = Effects->SpawnEmitter(TEXT("S010b"), ScaleFactor))
        {
            Glow->SetLocation(Pawn->Location - FVector(0.f, 0.f, Pawn->CollisionHeight));
            Glow->bHardAttach = 1;
            Glow->SetBase(Pawn);
        }
    DesiredScaleFactor = ZkPetPowerScale(*PetData, Power);
    unguard;
}

void FTzPet::SetSlowMotion(FLOAT Seconds)
{
    guard(FTzPet::SetSlowMotion);
    ZkStartHitStop(Pawn, {SlowMotionTime, SavedAnimRate}, Seconds);
    unguard;
}

void FTzPet::SetAccelAnim()
{
    guard(FTzPet::SetAccelAnim);
    ZkAccelBody(Pawn, {SlowMotionTime, SavedAnimRate});
    unguard;
}

void FTzPet::FaceLoc(FVector Loc)
{
    guard(FTzPet::FaceLoc);
    if (!Pawn)
        return;
    // The yaw of the direction, a full turn being 65535 units, truncated.
    const FVector Dir = Loc - Pawn->Location;
    FRotator Facing = Pawn->Rotation;
    // atan2 yields -pi to pi, so yaw may be negative. A target straight along +Y gives 16383.75,
    // stored as 16383; a target at the pawn's own spot gives 0.
    Facing.Yaw = static_cast<INT>(std::atan2(Dir.Y, Dir.X) * 65535.0 / (2.0 * PI));
    Pawn->SetRotation(Facing);
    // Kept equal to the new yaw so that the pawn has no other heading left to turn towards.
    Pawn->DesiredRotation.Yaw = Facing.Yaw;
    unguard;
}
