// The game's additions to the engine core, for the launcher and the engine
// module.
#pragma once

#include "ClientDigest.h"
#include "CursorTable.h"
#include "ForcedBindings.h"
#include "PhysicalMemory.h"
#include "RunningOS.h"
