// The modes of the massacre activity's table that lock the player for a
// while (1 to 3); the table's page is refreshed with the mode plus one.
#pragma once

#include "CoreTypes.h"

namespace ZkMassacre
{
constexpr BYTE LockModeFirst = 1;
constexpr BYTE LockModeLast = 3;
} // namespace ZkMassacre
