// What a role-like object (player, NPC, pet, scene device, totem) aims at:
// a kind and ID, the target's actor once found, and the two-way link to the
// target's own indicator, so that a target that goes resets everything that
// aims at it and no indicator keeps a pointer to a destroyed object.
#pragma once

#include "Core.h"

class AActor;

class ENGINE_API FTargetIndicator
{
public:
    enum
    {
        TARGET_None = 0,
        TARGET_Player = 1,
        TARGET_Npc = 2,
        TARGET_Device = 3,
        TARGET_Pet = 4,
        TARGET_GroundPoint = 5, // a value without an object: two 16-bit grid values
        TARGET_Totem = 6,
    };

    FTargetIndicator() = default;
    // Leaves the target's watchers and resets every indicator aiming here.
    ~FTargetIndicator();
    FTargetIndicator(const FTargetIndicator&) = delete;
    FTargetIndicator& operator=(const FTargetIndicator&) = delete;

    // Aims at a new target and finds it, or at nothing with (0, 0); nothing
    // happens when kind and ID are the ones it holds.
    void SetTarget(BYTE InKind, DWORD InID);
    // The ground point's grid values.
    WORD GroundX() const { return static_cast<WORD>(ID & 0xFFFF); }
    WORD GroundY() const { return static_cast<WORD>(ID >> 16); }

    BYTE Kind{};
    DWORD ID{}; // for a totem only the low 16 bits count
    AActor* TargetActor{};
    // The target's own indicator, in whose Watchers this one is listed.
    FTargetIndicator* TargetIndicator{};
    // The indicators that aim at this indicator's owner.
    TArray<FTargetIndicator*> Watchers;

private:
    void LeaveTarget();
    void Clear();
};
