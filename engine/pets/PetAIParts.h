// What the pet AI's files share: the network object, the horizontal
// distance, the busy test and the countdown timers.
#pragma once

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"

namespace ZkPetAI
{
using ZkGame::Net;

// The distance on the ground (X and Y only).
inline FLOAT FlatDist(const FVector& A, const FVector& B)
{
    return (A - B).Size2D();
}
inline FLOAT FlatDist(const AActor* A, const AActor* B)
{
    return FlatDist(A->Location, B->Location);
}

// A pet that charges an inner art or plays an attack is not moved.
inline bool IsBusy(const FTzPet* Pet)
{
    return Pet && (Pet->bActivatingInnerKungfu || Pet->bPlayingAttackAnim);
}

// One step of a countdown: counts down while it is above 0 and answers
// whether its owner acts now (the timer has run out and nothing holds it).
inline bool TimerDue(FLOAT& Timer, FLOAT DeltaTime, bool bHeld = false)
{
    if (Timer > 0.f)
    {
        Timer -= DeltaTime;
        return false;
    }
    return !bHeld;
}

// Whether an actor is a pawn on its way somewhere.
inline bool IsMoving(const AActor* Actor)
{
    const APawn* Pawn = Cast<APawn>(Actor);
    return Pawn && Pawn->bZkMoving;
}
} // namespace ZkPetAI
