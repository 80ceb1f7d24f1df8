// The game's attachment of effects to an actor's bone, and their size.
#include "Emitter.h"

void AEmitter::SetEmitterSpAttachment(AActor* Actor, FName BoneName)
{
    bSpAttachment = 1;
    // Directly, without the engine's owner-change notifications.
    Owner = Actor;
    AttachmentBone = BoneName;
}

void AEmitter::SetEmitterScale(FLOAT Scale)
{
    for (UParticleEmitter* Emitter : Emitters)
        if (Emitter && Emitter->AccumulatedScale != 0.f)
            Emitter->Scale(Scale / Emitter->AccumulatedScale);
}

// An attached effect snaps to its actor after every tick (no move, no
// touches); where it is drawn on the bone is the renderer's.
void AEmitter::GameTick(FLOAT)
{
    if (bSpAttachment && Owner)
        Location = Owner->Location;
}
