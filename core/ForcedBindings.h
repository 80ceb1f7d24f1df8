// The game's fixed input bindings: the mouse buttons, the wheel, the mouse
// axes and the print-screen key always run the game's own commands, whatever
// the user's input settings say.
#pragma once

#include "CoreTypes.h"

// The binding forced on a configuration key (compared ignoring case), or null
// for a key that loads from the configuration as usual.
CORE_API const TCHAR* appForcedBinding(const TCHAR* Key);
