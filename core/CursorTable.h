// The game's 33 animated mouse cursors, loaded on first use from
// "../Cursor/ZkCursor00.ani" .. "../Cursor/ZkCursor32.ani".
#pragma once

#include "CoreTypes.h"

constexpr INT ZK_CURSOR_COUNT = 33;

// Shows cursor Index (1..32; 0 or less shows the current one again).
CORE_API void appSetCursor(INT Index);
// The current cursor's index (0 until the first positive appSetCursor).
CORE_API INT appGetCursorIndex();
