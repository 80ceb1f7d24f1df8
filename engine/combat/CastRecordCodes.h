// The codes of the casts' records: a target's result byte, the stage of a
// two-stage cast, and the absorbing cast's flag.
#pragma once

#include "CoreTypes.h"

namespace ZkCastRecord
{
// A target record's result: the two results that give a hit its own damage
// kind (labelled A and B); 0 is a plain hit.
constexpr BYTE ResultLabelledA = 1;
constexpr BYTE ResultLabelledB = 2;

// The cast of two stages (inner-art sub 34): its first stage; any other is
// the second.
constexpr BYTE FirstStage = 1;

// The absorbing cast's flag that, for the local player's cast on an NPC,
// brings the NPC's HP after the hit.
constexpr BYTE AbsorbWithHPAfter = 1;
} // namespace ZkCastRecord
