// The terrains of a level and the map data managers they share.
#pragma once

#include "Core.h"

#include <vector>

#include "TArray.h"

class ULevel;
class ATerrainInfo;
class CI_ZKMapDataManager;

// The level's actors whose class is ATerrainInfo or a subclass, in actor
// order (none for a null level).
ENGINE_API std::vector<ATerrainInfo*> GetLevelTerrains(const ULevel* Level);

// Whether a terrain of the list before Index has the same manager as the
// one at Index: a manager is worked on once, by its earliest terrain.
ENGINE_API bool SharesManagerWithEarlier(const TArray<ATerrainInfo*>& Terrains, INT Index);

// Deletes Manager and clears every pointer to it that its own terrains, the
// level's terrains and the terrain tools hold, so that none is used after it.
ENGINE_API void DeleteMapDataManager(const ULevel* Level, CI_ZKMapDataManager* Manager);
