// The parameter blocks of the game's script natives on actors and
// controllers, matched by name ("ZkTrace", "GetRoleSex", "ZkSetShake").
#pragma once

#include "Engine.h"

// ZkTrace(out HitLocation, out HitNormal, TraceEnd, optional TraceStart,
// optional bTraceActors, optional Extent): the actor hit, or none.
struct FZkTraceParms
{
    FVector HitLocation;
    FVector HitNormal;
    FVector TraceEnd;
    FVector TraceStart;
    UBOOL bTraceStartGiven = 0;
    UBOOL bTraceActors = 0;
    UBOOL bTraceActorsGiven = 0;
    FVector Extent;
    AActor* ReturnValue = nullptr;
};

// GetRoleSex(): the own player's sex; the script's default when there is no
// own player.
struct FGetRoleSexParms
{
    INT ReturnValue = 0;
};

// The trace flags ZkTrace always uses, whatever its trace-actors argument.
enum
{
    ZKTRACE_Flags = 0x84
};

// Binds the natives to their classes (done once when the module loads).
void ZkRegisterControllerNatives();
