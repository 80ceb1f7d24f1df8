// The trace teleport's kind that completes a call to the side, which the
// event messages pass when the called player accepted (alone, not as a
// party).
#pragma once

#include "CoreTypes.h"

namespace ZkTraceCall
{
constexpr BYTE Alone = 0;
constexpr BYTE CallToSide = 13;
} // namespace ZkTraceCall
