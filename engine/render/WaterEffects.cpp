/*
 * Gives pawns touching a water body their splash, ring and step sound, and decides which body each
 * pawn belongs to. AttachWaves and DetachWaves set the pawn's FluidSurfaceFlag on entry and exit,
 * and UpdateWaterEffects then runs one step over the body's Touching list. The emitters, the flag
 * and the depth state live on the pawn, so every body touching it works on the same ones, and the
 * flag keeps two bodies from both driving it. A step compares the depth before and after
 * View.PosHeight to see whether the effect must change.
 */
#include "render/WaterEffects.h"

#include "Emitter.h"
#include "Pawn.h"
#include "Sound.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "render/AStaticMeshFSActor.h"

namespace ZkWater
{
BYTE DepthState(FLOAT Water, FLOAT Root, FLOAT Collision)
{
    // With the root at 100 and a collision height of 50, water above 55 and below 100 is shallow,
    // and from 100 up to but not including 130 it is deep. Water level with the root counts as
    // deep, and a collision height of 0 always gives none.
    if (Water < Root && Water > Root - 0.9f * Collision)
        return FS_Shallow;
    if (Root <= Water && Water < Root + 0.6f * Collision)
        return FS_Deep;
    return FS_None;
}

namespace
{
UClass* LoadEffectClass(UClass*& Ref, const TCHAR* Name)
{
    // Ref is the caller's own reference, so a class that loads is looked up once, while a failed
    // one stays null and is tried again on the next call.
    if (!Ref)
        Ref = StaticLoadClass(AEmitter::StaticClass(), nullptr, Name, nullptr, LOAD_None);
    return Ref;
}
} // namespace

bool LoadWaterEffects(const FWaterEffectRefs& Refs)
{
    if (!LoadEffectClass(Refs.MoveEffect, TEXT("ZkEffect.Water_Move")) ||
        !LoadEffectClass(Refs.DeepEffect, TEXT("ZkEffect.Water_Static")) ||
        !LoadEffectClass(Refs.StandEffect, TEXT("ZkEffect.Water_Static")))
        return false;
    if (!Refs.StepSound)
        Refs.StepSound = Cast<USound>(StaticLoadObject(
            USound::StaticClass(), nullptr, TEXT("WaterRippleSound.FootstepWater1"), nullptr, LOAD_None));
    return Refs.StepSound != nullptr;
}

void ClampEffectScale(FLOAT& Scale)
{
    Scale = Clamp(Scale, 0.1f, 10.f);
}

bool GetWaterBody(AActor* Actor, BYTE& Flag, FLOAT& Height)
{
    if (auto* Fluid = Cast<AFluidSurfaceInfo>(Actor))
    {
        Flag = Fluid->FluidSurfaceFlag;
        Height = Fluid->SurfaceHeight;
        return true;
    }
    if (Actor && Actor->IsAStaticMeshFSActor())
    {
        auto* Mesh = static_cast<AStaticMeshFSActor*>(Actor);
        Flag = Mesh->FluidSurfaceFlag;
        Height = Mesh->SurfaceHeight;
        return true;
    }
    return false;
}

namespace
{
// Ends the effect and lets go of it.
void KillEmitter(AEmitter*& Emitter)
{
    // The pointer is cleared along with the kill because UpdatePawn reads a null emitter as leave
    // to spawn a new one.
    if (Emitter)
        Emitter->Kill();
    Emitter = nullptr;
}

APawn* AsPawn(AActor* Actor)
{
    return Actor && Actor->IsAPawn() ? static_cast<APawn*>(Actor) : nullptr;
}
} // namespace

// A pawn numbered by a body at height 100 changes to one entered at 150 but keeps its number on
// entering one at 80. Equal heights change nothing.
void AttachWaves(AActor* Body, AActor* Other)
{
    APawn* Pawn = AsPawn(Other);
    BYTE Flag;
    FLOAT Height;
    if (!Pawn || !GetWaterBody(Body, Flag, Height))
        return;
    if (Pawn->FluidSurfaceFlag == 0)
    {
        Pawn->FluidSurfaceFlag = Flag;
        return;
    }
    // A body above another the pawn stands in takes it over.
    for (AActor* Touched : Pawn->Touching)
    {
        BYTE OtherFlag;
        FLOAT OtherHeight;
        if (Touched != Body && GetWaterBody(Touched, OtherFlag, OtherHeight) && OtherHeight < Height)
            Pawn->FluidSurfaceFlag = Flag;
    }
}

void DetachWaves(AActor* Body, AActor* Other)
{
    APawn* Pawn = AsPawn(Other);
    if (!Pawn)
        return;
    KillEmitter(Pawn->MoveWaterEmitter);
    KillEmitter(Pawn->StandWaterEmitter);
    Pawn->AmbientSound = nullptr;
    // The number is cleared before the search, so it stays 0 when no other body is found.
    Pawn->FluidSurfaceFlag = 0;
    FLOAT Best = -10000.f;
    for (AActor* Touched : Pawn->Touching)
    {
        BYTE Flag;
        FLOAT Height;
        // The body being left may still be in the list and must not win. Of two bodies at the same
        // height the first one found is kept.
        if (Touched != Body && GetWaterBody(Touched, Flag, Height) && Height > Best)
        {
            Pawn->FluidSurfaceFlag = Flag;
            Best = Height;
        }
    }
}

namespace
{
// A new effect at the water point, scaled unless its scale is exactly 1.
AEmitter* SpawnEffect(UClass* Class, const FVector& At, FLOAT Scale)
{
    ULevel* Level = ZkGame::Level();
    // Callers store the result as it is: after a null the pawn has no emitter, and a later step
    // tries again.
    if (!Level || !Class)
        return nullptr;
    AEmitter* Emitter = Cast<AEmitter>(Level->SpawnActor(Class, NAME_None, At, FRotator(0, 0, 0)));
    if (Emitter && Scale != 1.f)
        Emitter->SetEmitterScale(Scale);
    return Emitter;
}

bool TakesEffects(AActor* Actor)
{
    // The pawn test matters to UpdateWaterEffects, which casts the actor to APawn without checking
    // again.
    return Actor && Actor->bWaterEffects && !Actor->bDeleteMe && !Actor->GetAProjectile() && Actor->IsAPawn();
}

// The moving pawn's effect follows it; a change of depth changes it.
void UpdateMoving(const FWaterBodyView& View, APawn* Pawn, BYTE Old, BYTE State, const FVector& At)
{
    // A pawn that stops only loses its splash in this step; with no emitter left, the next step
    // can give it the standing ring.
    if (!Pawn->bZkMoving)
    {
        Pawn->AmbientSound = nullptr;
        KillEmitter(Pawn->MoveWaterEmitter);
        return;
    }
    if (Pawn == ZkGame::MyPawn() && Pawn->AmbientSound != View.StepSound)
        Pawn->AmbientSound = View.StepSound;
    // Only a crossing between shallow and deep swaps the effect. Otherwise the running emitter is
    // kept and just moved, rather than restarted each step.
    UClass* Change = State == FS_Deep && Old == FS_Shallow   ? View.DeepEffect
                     : State == FS_Shallow && Old == FS_Deep ? View.MoveEffect
                                                             : nullptr;
    if (Change)
    {
        KillEmitter(Pawn->MoveWaterEmitter);
        Pawn->MoveWaterEmitter = SpawnEffect(Change, At, View.MoveScale);
    }
    if (Pawn->MoveWaterEmitter)
        Pawn->MoveWaterEmitter->SetLocation(At);
}

void UpdatePawn(const FWaterBodyView& View, APawn* Pawn)
{
    if (ZkGame::UpdateRipple())
    {
        // One emitter goes a step until the ripple update is over.
        if (Pawn->MoveWaterEmitter)
            KillEmitter(Pawn->MoveWaterEmitter);
        else
            KillEmitter(Pawn->StandWaterEmitter);
        return;
    }
    if (!ZkGame::CanAddRipple(Pawn))
        return;
    // A pawn numbered for another body is left to that body. One without a number is claimed by
    // the first body whose step reaches it.
    if (Pawn->FluidSurfaceFlag != 0 && Pawn->FluidSurfaceFlag != View.Flag)
        return;
    Pawn->FluidSurfaceFlag = View.Flag;
    // The old depth must be read before PosHeight overwrites FluidState; read afterwards, the two
    // would always match and UpdateMoving would never see a crossing.
    const BYTE Old = Pawn->FluidState;
    FVector At;
    View.PosHeight(View.Body, Pawn, At);
    const BYTE State = Pawn->FluidState;
    if (State == FS_None)
    {
        Pawn->AmbientSound = nullptr;
        KillEmitter(Pawn->MoveWaterEmitter);
        KillEmitter(Pawn->StandWaterEmitter);
    }
    else if (Pawn->MoveWaterEmitter)
        UpdateMoving(View, Pawn, Old, State, At);
    else if (Pawn->StandWaterEmitter)
    {
        // A standing pawn that moves off loses its ring; the splash comes
        // with the next step.
        if (Pawn->bZkMoving)
            KillEmitter(Pawn->StandWaterEmitter);
        else
            Pawn->StandWaterEmitter->SetLocation(At);
    }
    else if (Pawn->bZkMoving)
        Pawn->MoveWaterEmitter =
            SpawnEffect(State == FS_Deep ? View.DeepEffect : View.MoveEffect, At, View.MoveScale);
    else
        Pawn->StandWaterEmitter = SpawnEffect(View.StandEffect, At, View.StandScale);
}
} // namespace

void UpdateWaterEffects(const FWaterBodyView& View)
{
    if (!ZkGame::Root() || !View.Body)
        return;
    // Spawning and killing may change the list: it is read by index.
    TArray<AActor*>& Touching = View.Body->Touching;
    // Num() is read again on each pass, so the index stays within a list that shrinks during the
    // loop.
    for (INT i = 0; i < Touching.Num(); i++)
        if (TakesEffects(Touching(i)))
            UpdatePawn(View, static_cast<APawn*>(Touching(i)));
}
} // namespace ZkWater
