// The digest bytes the engine's connection code sends: the launcher stores
// the checksum of the client files in bytes 1 (low) and 2 (high).
#pragma once

#include "CoreTypes.h"

extern CORE_API BYTE GMD5[16];
