// What the scene manager asks of its neighbours (the game manager's region
// rule, the GUI's font and the event strings), in one place, so that the
// manager's own code reads as its rules.
#pragma once

#include "Core.h"

#include "world/SceneMapRecords.h"

// Whether a record marked for Region applies to this client (the region
// rule of the game manager, with the data's edition 5 and no forcing).
ENGINE_API bool ZkSceneRegionApplies(WORD Region);
// The width in pixels of a text in the GUI's font.
ENGINE_API INT ZkSceneTextWidth(const TCHAR* Text);
// The sentence of a text ID from the event strings ("" when unknown or
// without an event manager).
ENGINE_API FString ZkSceneEventText(WORD TextID);
