/*
 * Walks the level's actor list, either to sort the lit actors into lists by kind or to find a
 * single actor by name. Both return the level's own pointers, which stay good only as long as the
 * actors do.
 */
#include "world/scene/LevelLightActors.h"

#include "roles/pawns/ZkActors.h"

FLevelLightActors SortLevelLightActors(ULevel* Level, bool bWithLights)
{
    FLevelLightActors Sorted;
    if (!Level)
        return Sorted;
    for (AActor* Actor : Level->Actors)
    {
        if (!Actor || Actor->bUnlit)
            continue;
        // Without bWithLights a light is not dropped here: it goes on to the later tests and is
        // listed as a static mesh if it has a mesh instance.
        if (bWithLights && Actor->IsA(ALight::StaticClass()))
            Sorted.Lights.AddItem(static_cast<ALight*>(Actor));
        else if (auto* Terrain = Cast<ATerrainInfo>(Actor))
            Sorted.Terrains.AddItem(Terrain);
        else if (Actor->StaticMeshInstance)
            Sorted.StaticMeshes.AddItem(Actor);
        else if (auto* Zone = Cast<AZoneInfo>(Actor))
            Sorted.Zones.AddItem(Zone);
        else if (Actor->DrawType == DT_FluidSurface && Actor->IsA(AFluidSurfaceInfo::StaticClass()))
            Sorted.FluidSurfaces.AddItem(static_cast<AFluidSurfaceInfo*>(Actor));
        else if (Actor->DrawType == DT_Sprite && Actor->IsA(AZkBasePlanet::StaticClass()))
            Sorted.SkyBodies.AddItem(static_cast<AZkBasePlanet*>(Actor));
    }
    return Sorted;
}

// A linear search in which the first match wins; unlit actors, which the sort leaves out, are
// found too.
AActor* FindLevelActor(ULevel* Level, const TCHAR* Name)
{
    if (!Level || !Name)
        return nullptr;
    for (AActor* Actor : Level->Actors)
        if (Actor && appStrcmp(Actor->GetName(), Name) == 0)
            return Actor;
    return nullptr;
}
