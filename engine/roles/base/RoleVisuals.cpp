// How a role looks without changing what it is: fade and alpha, tint, the
// hit stop and the speed-up, size, body and colour effects, and the preview
// copy of its body.
#include "roles/base/FZkBaseRole.h"

#include "Emitter.h"
#include "Level.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/base/BodyEffects.h"
#include "roles/base/HitStop.h"
#include "roles/base/MountsItem.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"

namespace
{
// The bone and the placement of an attached body effect.
struct FBodyPlacement
{
    const TCHAR* Bone;
    UBOOL bKeepOwnRotation;
    UBOOL bYawOnly;
};

// Indexed by the _BodyEffectType value in AddBodyEffect, so the rows must keep the order of that
// enum, and a new type below BET_Repeating needs its row here. The paired types name the right
// hand and foot; the left ones have rows of their own near the end.
const FBodyPlacement BodyPlacements[] = {
    {TEXT("Bip01 HeadNub"), 0, 0}, {TEXT("Bip01 HeadNub"), 1, 0}, {TEXT("Bip01"), 1, 0},
    {TEXT("Bip01 R Hand"), 1, 0},  {TEXT("Bip01 R Foot"), 1, 0},  {TEXT("Bip01"), 1, 0},
    {TEXT("Bip01"), 0, 1},         {TEXT("Bip01 L Hand"), 1, 0},  {TEXT("Bip01 L Foot"), 1, 0},
};
} // namespace

// Restarts the fade from its beginning, even when one is running: the zero elapsed time makes
// TickFade do its set-up again. bKeep lets the role outlive a fade-out. The short tick at the end
// is a full Tick, so the shake, hit stop and other timers also advance by a millisecond.
void FZkBaseRole::SetFade(_FadeType Type, FLOAT Time, bool bKeep)
{
    guard(FZkBaseRole::SetFade);
    FadeType = Type;
    FadeTime = Time;
    FadeElapsed = 0.f;
    bFadeKeep = bKeep ? 1 : 0;
    // The fade starts at once.
    Tick(0.001f);
    unguard;
}

void FZkBaseRole::SetFadeStatus(bool bFade)
{
    guard(FZkBaseRole::SetFadeStatus);
    // TickFade compares this with StealthStatus to see whether the stealth look must be put on or
    // taken off.
    bFading = bFade ? 1 : 0;
    // Has to hold as many actors as GetShownActors can write; a larger set there needs a larger
    // array here and in the two setters below.
    AActor* Shown[2 + WEAPON_ACTORS];
    for (INT i = 0, n = GetShownActors(Shown); i < n; i++)
    {
        if (bFade)
            Shown[i]->ZkActorFlags |= AActor::ZKF_AlphaDrawing;
        else
            Shown[i]->ZkActorFlags &= ~AActor::ZKF_AlphaDrawing;
        Shown[i]->ClearRenderData();
    }
    SetSubFadeStatus(bFade);
    unguard;
}

// Sets the value only. The flag that turns alpha drawing on belongs to SetFadeStatus, which the
// fade and status code calls first.
void FZkBaseRole::SetFadeAlphaValue(BYTE Alpha)
{
    guard(FZkBaseRole::SetFadeAlphaValue);
    AActor* Shown[2 + WEAPON_ACTORS];
    for (INT i = 0, n = GetShownActors(Shown); i < n; i++)
    {
        Shown[i]->DrawAlpha = Alpha;
        Shown[i]->ClearRenderData();
    }
    SetSubFadeAlphaValue(Alpha);
    unguard;
}

void FZkBaseRole::SetTexColorMod(BYTE R, BYTE G, BYTE B)
{
    guard(FZkBaseRole::SetTexColorMod);
    // One channel off neutral is enough to turn the tint on; the neutral triple turns it off.
    // TickColorEffects reads the flag to know whether a reset is still due.
    bTexColorMod = (R == NEUTRAL_COLOR && G == NEUTRAL_COLOR && B == NEUTRAL_COLOR) ? 0 : 1;
    AActor* Shown[2 + WEAPON_ACTORS];
    for (INT i = 0, n = GetShownActors(Shown); i < n; i++)
    {
        if (bTexColorMod)
            Shown[i]->ZkActorFlags |= AActor::ZKF_ColorMod;
        else
            Shown[i]->ZkActorFlags &= ~AActor::ZKF_ColorMod;
        Shown[i]->DrawColor = {R, G, B};
        Shown[i]->ClearRenderData();
    }
    SetSubTexColorMod(bTexColorMod != 0, R, G, B);
    unguard;
}

// Starts the hit stop on the pair of fields that TickSlowMotion counts down and restores from.
void FZkBaseRole::SetSlowMotion(FLOAT Time)
{
    guard(FZkBaseRole::SetSlowMotion);
    ZkStartHitStop(Pawn, {SlowMotionTime, SavedAnimRate}, Time);
    unguard;
}

// The speed-up uses the same time and saved rate as the hit stop, so there is one timer for both
// and not two that run side by side.
void FZkBaseRole::SetAccelAnim()
{
    guard(FZkBaseRole::SetAccelAnim);
    ZkAccelBody(Pawn, {SlowMotionTime, SavedAnimRate});
    unguard;
}

// Changes the size now, while DesiredScaleFactor is the size TickSize moves towards. With
// bSetDesired both become Scale and nothing is left to ease; without it TickSize can take one step
// and keep its target.
void FZkBaseRole::SetScaleFactor(FLOAT Scale, bool bSetDesired)
{
    guard(FZkBaseRole::SetScaleFactor);
    // Stored before the equality test, so a call with the present size still cancels a growth
    // under way.
    if (bSetDesired)
        DesiredScaleFactor = Scale;
    if (Scale == ScaleFactor)
        return;
    if (Pawn)
    {
        // Undo the old size, then grow from the feet: the location rises by
        // the growth of the half height.
        const FLOAT Old = bMounting ? ScaleFactor * MountScale : ScaleFactor;
        FLOAT Height = Pawn->CollisionHeight, Radius = Pawn->CollisionRadius;
        // Brings the collision back to its size at scale 1. A factor of 1 has nothing to undo, and
        // 0 would divide by zero.
        if (Old != 1.f && Old != 0.f)
        {
            Height /= Old;
            Radius /= Old;
            Pawn->Location.Z -= (Old - 1.f) * Height;
        }
        const FLOAT New = bMounting ? Scale * MountScale : Scale;
        Pawn->SetDrawScale3D(FVector(New, New, New));
        // With a base half height of 40, going from 1 to 1.5 raises the centre by 20 and makes the
        // half height 60, so the feet stay where they were. Going from 1.5 to 2 first takes those
        // 20 off and then adds 40.
        Pawn->Location.Z += (New - 1.f) * Height;
        Pawn->SetCollisionSize(Radius * New, Height * New);
        Pawn->ClearRenderData();
        if (bMounting)
            for (AEmitter* Emitter : MountEffectEmitters)
                if (Emitter)
                    Emitter->SetEmitterScale(New);
    }
    // Written only after the pawn is resized, because the old factor above is read from it.
    ScaleFactor = Scale;
    // The rider takes the plain scale, without MountScale, which belongs to the mount's body.
    if (RiderMesh)
        RiderMesh->SetDrawScale3D(FVector(Scale, Scale, Scale));
    SetSubScaleFactor(Scale);
    // Passengers grow with the mount; the own passenger's camera keeps to
    // the seat's new height.
    FZkRoleMgr* Roles = ZkGame::Roles();
    if (Roles && CoMountCount > 0 && !bCoMounting)
        for (DWORD ID : Passengers)
            if (FZkPlayer* Passenger = ID ? Roles->GetPlayerbyID(ID) : nullptr)
            {
                // Only the target is set, so each passenger grows through its own TickSize. An ID
                // of 0 is an empty seat and is skipped.
                Passenger->DesiredScaleFactor = Scale;
                if (ZkMounts::IsOwnRole(Passenger) && Pawn && RiderMesh)
                    ZkMounts::SetCameraHeightOffset(Pawn->Location.Z -
                                                    ZkMounts::BoneZ(Pawn, *RiderMesh->AttachmentBone));
            }
    unguard;
}

// Types from BET_Repeating up are only listed here, for TickBodyEffects to play by their period.
// The others spawn an emitter at once, tied to a bone with bAttach or placed by the body without
// it.
void FZkBaseRole::AddBodyEffect(bool bReplace, bool bAttach, FName Effect, _BodyEffectType Type, FLOAT Period)
{
    guard(FZkBaseRole::AddBodyEffect);
    // Done before anything is added, or the new effect would be removed together with the old one
    // of the same name.
    if (bReplace)
        RemoveBodyEffect(Effect);
    // Comes before the pawn test, so a repeating effect is listed even while the role has no pawn.
    if (Type >= BET_Repeating)
    {
        BodyEffects.AddItem(new BodyEffectData{Effect, Period, 0.f, Type});
        return;
    }
    if (Type < 0 || !Pawn)
        return;
    FLOAT Size = ScaleFactor;
    const FZkPlayer* Player = bAttach ? dynamic_cast<const FZkPlayer*>(this) : nullptr;
    // Attached effects on a player of gender 1 are a fifth smaller: at scale 1.5 the size is 1.2.
    if (Player && Player->Look.Gender == 1)
        Size *= 0.8f;
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    AEmitter* Emitter = Effects ? Effects->SpawnEmitter(*Effect, Size) : nullptr;
    if (!Emitter)
        return;
    ZkKeepBodyEmitter(*Emitter, Effect);
    if (bAttach)
    {
        // The left side is a second call with the same name, so one removal by name covers both.
        // It passes false for bReplace, and its type is no pair, so the nesting ends after one
        // level.
        if (Type == BET_Hands || Type == BET_Feet)
            AddBodyEffect(false, bAttach, Effect, Type == BET_Hands ? BET_LeftHand : BET_LeftFoot, 0.f);
        const FBodyPlacement& Place = BodyPlacements[Type];
        Emitter->bKeepOwnRotation = Place.bKeepOwnRotation;
        Emitter->bYawOnly = Place.bYawOnly;
        if (Type == BET_HeadTurning)
        {
            // 16384 is a quarter turn in the engine's rotation units, where 65536 is a full
            // circle.
            Emitter->RelativeLocation = FVector(5, 0, 0);
            Emitter->RelativeRotation = FRotator(16384, 0, 0);
        }
        else if (Type == BET_BodyAtFeet)
            Emitter->RelativeLocation = FVector(0, 0, -Pawn->CollisionHeight);
        Emitter->SetEmitterSpAttachment(Pawn, FName(Place.Bone));
    }
    else
        ZkBaseBodyEmitter(*Emitter, *Pawn, ZkBodyRise(*Pawn, Type));
    // Both ways of placing end up in this list, which RemoveBodyEffect and ClearBodyEffect work
    // on.
    BodyEffectEmitters.AddItem(Emitter);
    Pawn->ClearRenderData();
    unguard;
}

void FZkBaseRole::RemoveBodyEffect(FName Effect)
{
    guard(FZkBaseRole::RemoveBodyEffect);
    ZkRemoveBodyEffect(BodyEffectEmitters, BodyEffects, Effect);
    unguard;
}

// Takes the colour effects away too, not only the body effects.
void FZkBaseRole::ClearBodyEffect()
{
    guard(FZkBaseRole::ClearBodyEffect);
    ZkClearBodyEffects(BodyEffectEmitters, BodyEffects, ColorEffects);
    unguard;
}

void FZkBaseRole::AddColorEffect(bool bReplace, WORD StatusID, BYTE Color)
{
    guard(FZkBaseRole::AddColorEffect);
    if (bReplace)
        RemoveColorEffect(StatusID);
    ColorEffects.AddItem(new ColorEffectData{StatusID, Color});
    unguard;
}

// Gets the pulse's index and time along with the list, the same pair that TickColorEffects
// advances.
void FZkBaseRole::RemoveColorEffect(WORD StatusID)
{
    guard(FZkBaseRole::RemoveColorEffect);
    ZkRemoveColorEffect(ColorEffects, {ColorEffectIndex, ColorEffectTime}, StatusID);
    unguard;
}

void FZkBaseRole::CreateTargetSpinnyAvatar(AActor* Target)
{
    guard(FZkBaseRole::CreateTargetSpinnyAvatar);
    if (!Target)
        return;
    // While mounted the pawn carries the mount's body, so the preview copies the rider mesh
    // instead.
    AActor* Source = bMounting ? static_cast<AActor*>(RiderMesh) : Pawn;
    if (!Source)
        return;
    Target->SetMesh(Source->Mesh);
    Target->Skins = Source->Skins;
    // Unlit and at full glow, so the preview does not depend on the light where the target stands.
    Target->bUnlit = 1;
    Target->AmbientGlow = 255;
    SubCreateTargetSpinnyAvatar(Target);
    unguard;
}

void FZkBaseRole::DestroyTargetSpinnyAvatar(AActor* Target)
{
    guard(FZkBaseRole::DestroyTargetSpinnyAvatar);
    if (!Target)
        return;
    // A copy of the list, because destroying an attached actor can change Target->Attached during
    // the walk.
    const TArray<AActor*> Attached = Target->Attached;
    for (INT i = Attached.Num() - 1; i >= 0; i--)
    {
        AActor* Actor = ZkLiveActor(Attached(i));
        ZkDestroyActor(Actor);
    }
    Target->SetMesh(nullptr);
    Target->Skins.Empty();
    // The slots are emptied but stay in the array, ready for the next preview.
    for (INT Slot = 0; Slot < Target->AvatarMeshes.Num(); Slot++)
    {
        Target->ClearAvatarMesh(static_cast<BYTE>(Slot));
        Target->AvatarMeshes(Slot).StreamLOD = -1;
    }
    unguard;
}
