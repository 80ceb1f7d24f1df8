// The effects with which a player leaves the scene (EPLAYER_DISAPPEAR).
#pragma once

#include "Core.h"

class FZkPlayer;

enum EPLAYER_DISAPPEAR : INT
{
    EPLAYER_DISAPPEAR_None = 0,
    EPLAYER_DISAPPEAR_Thunder = 1,
};

using FDisappearEnd = void (*)(FZkPlayer*);

// Starts a disappear effect on the player; OnEnd (may be null) runs when it
// has played.
ENGINE_API void SetDisappearEffect(FZkPlayer& Player, INT Effect, FDisappearEnd OnEnd, FLOAT Delay);
// The effect last started on the player, EPLAYER_DISAPPEAR_None when none.
ENGINE_API INT GetDisappearEffect(const FZkPlayer& Player);
// Drops what is recorded for a player that goes away, so that a later player
// made at the same address starts without an effect.
ENGINE_API void ForgetDisappearEffect(const FZkPlayer& Player);
