// The level's lit actors sorted by kind, in the level's order, as both
// light-data files list them: null and unlit actors are left out, and each
// actor goes to the first kind it passes, tested in this order: (lights,)
// terrains, static meshes, zones, fluid surfaces, sky bodies.
#pragma once

#include "Engine.h"

class AZkBasePlanet;

struct FLevelLightActors
{
    TArray<ALight*> Lights;
    TArray<ATerrainInfo*> Terrains;
    TArray<AActor*> StaticMeshes;
    TArray<AZoneInfo*> Zones;
    TArray<AFluidSurfaceInfo*> FluidSurfaces;
    TArray<AZkBasePlanet*> SkyBodies;
};

// bWithLights: the level light file's sort, which tests for a light first.
FLevelLightActors SortLevelLightActors(ULevel* Level, bool bWithLights);

// The level's actor with that object name, or null.
AActor* FindLevelActor(ULevel* Level, const TCHAR* Name);
