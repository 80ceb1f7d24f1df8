// The codes the picture-matching game refreshes "ZKGUI.XQ_ConnectGame"
// with: the board and its counts after a message, and the block-removal
// aid (its count, and each blink while the aid picks a block).
#pragma once

#include "CoreTypes.h"

namespace ConGamePage
{
constexpr INT Board = 1;
constexpr INT BlockRemoval = 3;
} // namespace ConGamePage
