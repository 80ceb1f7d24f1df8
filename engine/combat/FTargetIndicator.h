// What a role aims at: a kind (1 player, 2 NPC, 3 device, 4 pet, 5 ground
// point, 6 totem), its ID (for a ground point two 16-bit grid values) and
// the target's actor once found.
#pragma once

#include "Core.h"

class AActor;

struct ENGINE_API FTargetIndicator
{
    enum
    {
        TARGET_None = 0,
        TARGET_Player = 1,
        TARGET_Npc = 2,
        TARGET_Device = 3,
        TARGET_Pet = 4,
        TARGET_GroundPoint = 5,
        TARGET_Totem = 6,
    };

    BYTE Kind{};
    DWORD ID{};
    AActor* TargetActor{};

    // Points the indicator at a target and finds its pawn, or clears it
    // with (0, 0); nothing happens when kind and ID are the ones it holds.
    void SetTarget(BYTE InKind, DWORD InID);
    // The ground point's grid values.
    WORD GroundX() const { return static_cast<WORD>(ID & 0xFFFF); }
    WORD GroundY() const { return static_cast<WORD>(ID >> 16); }
};
