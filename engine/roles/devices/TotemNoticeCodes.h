// The refusal flag of the totem message that says the scene holds as many
// barrier staffs as it may.
#pragma once

#include "CoreTypes.h"

namespace ZkTotemCode
{
constexpr BYTE SceneFull = 1;
} // namespace ZkTotemCode
