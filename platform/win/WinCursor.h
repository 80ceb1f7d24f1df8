// Mouse cursors of the Windows stand-in: cursors loaded from files or taken
// from the system's set, and the one shown, kept so that tests can see it.
#pragma once

#include "CoreTypes.h"

#include <string>

// A loaded cursor: where it came from (the file as given, or the system
// cursor's number).
struct FWinCursor
{
    std::u16string File;
    INT SystemId = 0;
};
using HCURSOR = FWinCursor*;

// The system's standard arrow (a resource number, as MAKEINTRESOURCE gives).
#define IDC_ARROW (reinterpret_cast<const ANSICHAR*>(static_cast<PTRINT>(32512)))

// Loads a cursor file (a static or animated cursor); null when the file
// cannot be read or is empty. Paths go through the core's path mapping.
CORE_API HCURSOR LoadCursorFromFileW(const TCHAR* FileName);
// A system cursor by resource number (Instance must be null); null for a
// named resource.
CORE_API HCURSOR LoadCursorA(void* Instance, const ANSICHAR* CursorName);
// Shows Cursor (null hides it); returns the one shown before.
CORE_API HCURSOR SetCursor(HCURSOR Cursor);
// The cursor shown now.
CORE_API HCURSOR GetCursor();
