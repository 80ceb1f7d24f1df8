// A pet: its master, its state flags and its pawn.
#pragma once

#include "Core.h"

class APawn;
class FZkPlayer;
class USound;

class ENGINE_API FTzPet
{
public:
    FTzPet() = default;
    virtual ~FTzPet() = default;
    FTzPet(const FTzPet&) = delete;
    FTzPet& operator=(const FTzPet&) = delete;

    bool IsDead() const { return bDead != 0; }
    // The pet's reaction to the end of an animation on a channel (comes
    // with the pet code).
    virtual void AnimEndNotify(INT Channel);
    // The hit frame of the pet's attack: its sounds and the queued hit.
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);

    FZkPlayer* Master{};
    DWORD PetID{};
    BYTE AutoSelected{};
    BYTE bDead{};
    APawn* Pawn{};
};
