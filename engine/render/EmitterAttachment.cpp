// The game's attachment of effects to an actor's bone, and their size.
#include "Emitter.h"

#include "BaseEngine.h"
#include "Mesh.h"
#include "MeshInstance.h"

namespace
{
// Hidden on the way up the base links; world geometry (static actors, such
// as the hidden volumes pawns stand on) ends the walk.
bool HiddenAlongBases(AActor* Owner)
{
    for (AActor* A = Owner; A && !A->bStatic; A = A->Base)
        if (A->bHidden)
            return true;
    return false;
}
} // namespace

void AEmitter::SetEmitterSpAttachment(AActor* Actor, FName BoneName)
{
    bSpAttachment = 1;
    // Directly, without the engine's owner-change notifications.
    Owner = Actor;
    AttachmentBone = BoneName;
}

void AEmitter::SetEmitterScale(FLOAT Scale)
{
    // No size of 0 or below can be undone by the next call (an enchant size
    // of 0 in the data gives one): it is ignored.
    if (Scale <= 0.f)
        return;
    for (UParticleEmitter* Emitter : Emitters)
        if (Emitter && Emitter->AccumulatedScale != 0.f)
            Emitter->Scale(Scale / Emitter->AccumulatedScale);
}

// An attached effect snaps to its actor after every tick (no move, no
// touches).
void AEmitter::GameTick(FLOAT)
{
    if (bSpAttachment && Owner)
        Location = Owner->Location;
}

// An effect on a bone is drawn only with its actor's pose of this tick,
// placed on the bone.
UBOOL AEmitter::GameRender(FLevelSceneNode*, FRenderInterface*)
{
    if (!bSpAttachment || AttachmentBone == NAME_None || !Owner || !Owner->Mesh)
        return 1;
    if (HiddenAlongBases(Owner))
        return 0;
    if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Owner->MeshInstance))
        if (Instance->PoseTick != GEngineTickCount)
            return 0;
    if (USkeletalMesh* Skeletal = Cast<USkeletalMesh>(Owner->Mesh))
        Skeletal->SetAttachmentLocation(Owner, this);
    return 1;
}
