// The value kinds of a status's area hit: the targets' values are inner
// damage or healing; any other kind hits with the status's own good or bad
// number.
#pragma once

#include "CoreTypes.h"

namespace ZkStatusArea
{
constexpr BYTE ValueInner = 1;
constexpr BYTE ValueHeal = 2;
} // namespace ZkStatusArea
