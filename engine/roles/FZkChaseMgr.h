// The effects that chase a target actor and the fireworks started at a
// role's feet.
#pragma once

#include "Core.h"

class AActor;

// An effect flying towards its target.
struct FZkChaseEffect
{
    AActor* Target{};
    AActor* Effect{}; // the emitter that flies; owned
};

// A firework of an effect number, rising from where it started.
struct FZkFirework
{
    WORD EffectID{};
    FVector Location{};
};

class ENGINE_API FZkChaseMgr
{
public:
    enum
    {
        FIREWORK_OfPlayer = 1, // any other kind names an NPC
    };

    FZkChaseMgr();
    ~FZkChaseMgr();
    FZkChaseMgr(const FZkChaseMgr&) = delete;
    FZkChaseMgr& operator=(const FZkChaseMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Adds a firework of that effect at the feet of the player (kind 1) or
    // the NPC (any other kind) with that ID; an unknown role adds nothing.
    void AddFirework(BYTE Kind, DWORD ID, WORD EffectID);
    // Adds a chase effect; the manager owns it.
    void AddChaseEffect(FZkChaseEffect* Chase);
    // Drops the chase effects aimed at a destroyed actor.
    void CheckPurgedChaseTarget(AActor* Actor);
    // Frees every chase effect and every firework.
    void Reset();

    TArray<FZkChaseEffect*> ChaseEffects;
    TArray<FZkFirework*> Fireworks;

private:
    static void FreeChase(FZkChaseEffect* Chase);
};
