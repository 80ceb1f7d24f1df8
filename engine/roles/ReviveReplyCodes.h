// The codes of Send_ReviveByItemReply, the answer to a revive by another
// player's item: its fixed kind byte and the answer.
#pragma once

#include "CoreTypes.h"

namespace ZkReviveReply
{
constexpr BYTE Kind = 2;
constexpr BYTE Accept = 1;
constexpr BYTE Refuse = 0;
} // namespace ZkReviveReply
