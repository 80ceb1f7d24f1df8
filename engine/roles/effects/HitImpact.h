// The impact of a hit on an NPC or a pet: the effects its kind's rule asks
// for at the hit point and the feet, and their sound.
#pragma once

#include "Core.h"
#include "roles/DamageKinds.h"

class APawn;
class CI_ZkEffectMgr;

namespace ZkHitKinds
{
// Shows the impact of a hit of Kind (0 to DQT_Last) on the pawn at its size
// Scale, turned as the attacker (Dir); nothing is spawned without Effects.
ENGINE_API void ShowImpact(CI_ZkEffectMgr* Effects, APawn& Pawn, FLOAT Scale, DWORD Kind, INT EffectNumber,
                           FRotator Dir, ZkDamageClass Class);
} // namespace ZkHitKinds
