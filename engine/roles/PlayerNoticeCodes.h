// The codes of the notices about other players the roles' messages carry:
// why a player cannot be reached, a player not found, and the effect played
// on every player.
#pragma once

#include "CoreTypes.h"

namespace ZkPlayerCode
{
// The target player is busy, or in a scene that cannot be entered.
constexpr BYTE PlayerBusy = 1;
constexpr BYTE PlayerInClosedScene = 2;

// No such player.
constexpr BYTE NoSuchPlayer = 1;

// The effect on every player acts only with this byte.
constexpr BYTE EveryPlayerEffectPlay = 1;
} // namespace ZkPlayerCode
