// The codes "ZKGUI.XQ_ConnectGame" is refreshed with: the board and its
// counts after a message, the score board, and the block-removal aid (its
// count, each blink while the aid picks a block, and its end with the
// game's).
#pragma once

#include "CoreTypes.h"

namespace ConGamePage
{
constexpr INT Board = 1;
constexpr INT Score = 2;
constexpr INT BlockRemoval = 3;
} // namespace ConGamePage
