// The kinds of the void battlefield's pending notice the GUI data model
// keeps until the next map has loaded: the battlefield opens later, or its
// joining closes later.
#pragma once

#include "CoreTypes.h"

namespace ZkVoidBattleNotice
{
constexpr BYTE OpensLater = 2;
constexpr BYTE ClosesLater = 3;
} // namespace ZkVoidBattleNotice
