// A totem a role has set up: its master and its pawn.
#pragma once

#include "Core.h"

#include "combat/FTargetIndicator.h"

#include "roles/DamageKinds.h"

class APawn;
class FZkBaseRole;

class ENGINE_API FTotem
{
public:
    FTotem() = default;
    virtual ~FTotem() = default;
    FTotem(const FTotem&) = delete;
    FTotem& operator=(const FTotem&) = delete;

    // One hit or combat result on the totem, as a player's BeAttacked.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                    BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                    DWORD HPAfter);

    FZkBaseRole* Master{};
    DWORD MasterID{};
    WORD TotemID{};
    BYTE AutoSelected{};
    APawn* Pawn{};
    // The HP the combat messages write, with the time of that update
    // (appTimeGetTime).
    DWORD CurHP{};
    DWORD MaxHP{};
    DWORD HPStamp{};
    // What it aims at; those aiming at it are reset when it goes.
    FTargetIndicator Target;
};
