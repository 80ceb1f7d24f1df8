// The lighting objects of terrains and static meshes.
#include "StaticMeshInstance.h"
#include "TerrainSector.h"

IMPLEMENT_CLASS(UTerrainSector)
IMPLEMENT_CLASS(UStaticMeshInstance)
