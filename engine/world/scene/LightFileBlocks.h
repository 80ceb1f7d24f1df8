// The blocks the two light-data files write alike (LightFileBlocks.cpp).
#pragma once

#include "world/scene/LevelLightActors.h"
#include "world/scene/LightFileWriter.h"

// One terrain record's name and colours (the caller ends the record).
void WriteLightTerrain(FLightFileWriter& W, ATerrainInfo* Terrain);
// The static meshes' block; bProgress shows the engine's slow task.
void WriteLightStaticMeshes(FLightFileWriter& W, const TArray<AActor*>& Meshes, bool bProgress);
void WriteLightFluidSurfaces(FLightFileWriter& W, const TArray<AFluidSurfaceInfo*>& Surfaces);
// A sky body's colour is written when its texture is a colour modifier.
void WriteLightSkyBodies(FLightFileWriter& W, const TArray<AZkBasePlanet*>& Bodies);
void WriteLightZones(FLightFileWriter& W, const TArray<AZoneInfo*>& Zones);
