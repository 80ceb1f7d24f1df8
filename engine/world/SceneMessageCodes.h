// The codes of the scene messages the world answers to: the modes of the
// instance entry question and its failure, and the switch byte of a dynamic
// obstacle.
#pragma once

#include "CoreTypes.h"

namespace ZkSceneCode
{
// The instance entry question's modes that ask (0 and 1 alike); a higher
// mode asks nothing.
constexpr BYTE InstanceAskLastMode = 1;
// The instance could not be entered.
constexpr BYTE InstanceEntryFailed = 1;

// The dynamic obstacle's switch byte that closes it; any other opens it.
constexpr BYTE ObstacleClose = 1;
} // namespace ZkSceneCode
