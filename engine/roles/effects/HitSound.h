// The sound of a hit frame, played at the hit role's pawn as the notifies
// play theirs.
#pragma once

#include "Core.h"

class APawn;
class USound;

// Nothing without a sound, a pawn or an audio subsystem; Radius 0 is the
// engine's default radius.
ENGINE_API void ZkPlayHitSound(APawn* Pawn, USound* Sound, FLOAT Volume, INT Radius);
