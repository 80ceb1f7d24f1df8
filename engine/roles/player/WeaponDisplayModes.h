// The own player's weapon display byte (FZkPlayer::WeaponDisplay): whether
// the player shows its weapon display actor.
#pragma once

#include "CoreTypes.h"

namespace ZkWeaponDisplay
{
constexpr BYTE Shown = 1;
} // namespace ZkWeaponDisplay
