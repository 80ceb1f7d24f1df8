// What the scene manager asks of its neighbours (the game manager's region
// rule, the GUI's font, the event data and the login's server flag), in one
// place, so that the manager's own code reads as its rules.
#pragma once

#include "Core.h"

#include "world/SceneMapRecords.h"

// Whether a record marked for Region applies to this client (the region
// rule of the game manager, with the data's edition 5 and no forcing).
ENGINE_API bool ZkSceneRegionApplies(WORD Region);
// The width in pixels of a text in the GUI's font.
ENGINE_API INT ZkSceneTextWidth(const TCHAR* Text);
// The name of an NPC from the event NPC data ("" when unknown).
ENGINE_API FString ZkSceneNpcName(INT NpcID);
// The sentence of a text ID from the event strings ("" when unknown or
// without an event manager).
ENGINE_API FString ZkSceneEventText(WORD TextID);
// The event manager's map-area blocks, numbered from 1 (element 0 unused),
// or null without them.
ENGINE_API const TArray<FZkEventBlock>* ZkSceneMapJumpBlocks();
// The server flag of the login reply that lets kind 55 hints be listed.
ENGINE_API bool ZkSceneHintServerFlag();
