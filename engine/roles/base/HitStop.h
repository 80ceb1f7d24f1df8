// The body animation's hit stop and catch-up, shared by roles and pets: a
// stop freezes the body's channels for a time, a catch-up plays them three
// times as fast (from the saved rate when it ends a stop).
#pragma once

#include "Core.h"

class APawn;

// The body's running stop: seconds left, and the rate it froze (0: none).
struct FZkHitStop
{
    FLOAT& Time;
    FLOAT& SavedRate;
};

// Freezes the body for Seconds (0 does nothing), saving its rate once.
ENGINE_API void ZkStartHitStop(APawn* Pawn, FZkHitStop Stop, FLOAT Seconds);
// Plays the body three times as fast, ending a running stop.
ENGINE_API void ZkAccelBody(APawn* Pawn, FZkHitStop Stop);
// Turns the pawn's yaw, at once and as desired, towards a point; a point
// straight above or below leaves it.
ENGINE_API void ZkFacePoint(APawn* Pawn, FVector Point);
