// A scene device (a gate, a tower, a chest ...): its IDs, its kind of attack
// and its pawn.
#pragma once

#include "Core.h"

#include "combat/FTargetIndicator.h"

#include "roles/DamageKinds.h"

class APawn;

class ENGINE_API FZkDevice
{
public:
    FZkDevice() = default;
    virtual ~FZkDevice() = default;
    FZkDevice(const FZkDevice&) = delete;
    FZkDevice& operator=(const FZkDevice&) = delete;

    // Loads the skeletal mesh of the NPC client record that the layout
    // record names (comes with the device code).
    static void PrecacheDeviceResource(WORD LayoutIndex);
    // The device's reaction to the end of an animation of its pawn.
    virtual void AnimEndNotify(INT Channel);
    // One hit or combat result on the device, as a player's BeAttacked.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                    BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                    DWORD HPAfter);

    DWORD DeviceID{};
    DWORD EventID{};
    BYTE AttackMode{}; // 1-2 event, 3, 4, 5, 7 attackable
    BYTE Camp{};
    BYTE AutoSelected{};
    BYTE State{};
    // The server's timed values: the first with its arrival time in
    // milliseconds, and the second.
    DWORD TimedValueA{};
    DWORD TimedValueStamp{};
    DWORD TimedValueB{};
    APawn* Pawn{};
    // The HP the combat messages write, with the time of that update
    // (appTimeGetTime).
    DWORD CurHP{};
    DWORD MaxHP{};
    DWORD HPStamp{};
    // What it aims at; those aiming at it are reset when it goes.
    FTargetIndicator Target;
};
