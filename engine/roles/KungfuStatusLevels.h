// The levels of a player's martial-art status (FZkPlayer::KungfuStatusLv):
// set by the power-up's stages, 0 being none. The charge bar's length
// follows the second and third levels.
#pragma once

#include "CoreTypes.h"

namespace ZkKungfuStatusLv
{
constexpr BYTE ChargeStart = 1; // the power-up begins charging
constexpr BYTE Second = 2;
constexpr BYTE Third = 3;
} // namespace ZkKungfuStatusLv
