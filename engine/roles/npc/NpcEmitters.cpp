/*
 * Spawns a numbered effect emitter, falling back from the "b" name to the "z" name, and attaches
 * it to the pawn. The name that worked decides the height.
 */
#include "roles/npc/NpcEmitters.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"

AEmitter* ZkNpc::SpawnPawnEmitter(CI_ZkEffectMgr& Effects, APawn& Pawn, WORD Number, FLOAT Scale,
                                  DWORD ParticleFlags)
{
    TCHAR Name[16];
    appSprintf(Name, TEXT("L%03db"), Number);
    AEmitter* Emitter = Effects.SpawnEmitter(Name, Scale);
    bool bAtFeet = false;
    if (!Emitter)
    {
        // Only the last letter changes: number 7 tries "L007b" and then "L007z".
        Name[appStrlen(Name) - 1] = 'z';
        Emitter = Effects.SpawnEmitter(Name, Scale);
        bAtFeet = true;
    }
    if (!Emitter)
        return nullptr;
    if (ParticleFlags)
        for (UParticleEmitter* Particles : Emitter->Emitters)
            if (Particles)
                Particles->EmitterFlags |= ParticleFlags;
    FVector At = Pawn.Location;
    if (bAtFeet)
        At.Z -= Pawn.CollisionHeight;
    Emitter->SetLocation(At);
    Emitter->bHardAttach = 1;
    Emitter->SetBase(&Pawn);
    return Emitter;
}
