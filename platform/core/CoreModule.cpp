// The Core module: the engine-core stand-in, the Windows calls and the game's core changes.
#include "Core.h"
