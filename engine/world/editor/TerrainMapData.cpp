/*
 * Lists a level's terrains, detects managers shared between them, and deletes a manager after
 * clearing the pointers to it.
 */
#include "world/editor/TerrainMapData.h"

#include "InfoActors.h"
#include "Level.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapDataManager.h"

std::vector<ATerrainInfo*> GetLevelTerrains(const ULevel* Level)
{
    std::vector<ATerrainInfo*> Terrains;
    if (!Level)
        return Terrains;
    for (AActor* Actor : Level->Actors)
        if (ATerrainInfo* Terrain = Cast<ATerrainInfo>(Actor))
            Terrains.push_back(Terrain);
    return Terrains;
}

bool SharesManagerWithEarlier(const TArray<ATerrainInfo*>& Terrains, INT Index)
{
    // The entry at Index must not be null, while earlier null entries are skipped. Two terrains
    // without a manager also compare as sharing one.
    for (INT j = 0; j < Index; j++)
        if (Terrains(j) && Terrains(j)->MapDataManager == Terrains(Index)->MapDataManager)
            return true;
    return false;
}

void DeleteMapDataManager(const ULevel* Level, CI_ZKMapDataManager* Manager)
{
    if (!Manager)
        return;
    // The manager's own list is walked first, then the level and the tools, because a terrain may
    // appear in only one of them.
    for (int i = 0; i < Manager->GetTerrainInfoCount(); i++)
        if (ATerrainInfo* Terrain = Manager->GetTerrainInfo(i); Terrain && Terrain->MapDataManager == Manager)
            Terrain->MapDataManager = nullptr;
    for (ATerrainInfo* Terrain : GetLevelTerrains(Level))
        if (Terrain->MapDataManager == Manager)
            Terrain->MapDataManager = nullptr;
    for (INT i = 0; i < GTerrainTools.TerrainInfos.Num(); i++)
        if (ATerrainInfo* Terrain = GTerrainTools.TerrainInfos(i);
            Terrain && Terrain->MapDataManager == Manager)
            Terrain->MapDataManager = nullptr;
    if (GTerrainTools.CurrentMap == Manager)
        GTerrainTools.CurrentMap = nullptr;
    // Comes last because the first loop still reads the manager's terrain list.
    delete Manager;
}
