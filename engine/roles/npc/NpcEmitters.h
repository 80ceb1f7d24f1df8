// An NPC's emitter by its effect number: "L%03db" at the pawn's location,
// else its "z" variant at the pawn's feet, attached to the pawn either way.
#pragma once

#include "Core.h"

class AEmitter;
class APawn;
class CI_ZkEffectMgr;

namespace ZkNpc
{
// ParticleFlags are added to each particle emitter before it is placed;
// null when neither variant spawns.
AEmitter* SpawnPawnEmitter(CI_ZkEffectMgr& Effects, APawn& Pawn, WORD Number, FLOAT Scale,
                           DWORD ParticleFlags = 0);
} // namespace ZkNpc
