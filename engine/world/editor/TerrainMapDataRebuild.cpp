// Whole-level work of the terrain tools on the map data: rebuilding the
// managers from the terrains, merging the terrains of one scene into one
// manager, and saving every terrain's file.
#include <algorithm>
#include <set>

#include "InfoActors.h"
#include "Level.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/MapDataFiles.h"
#include "world/editor/TerrainMapData.h"

namespace
{
// A new manager for the terrain over its visible part, with its heights.
CI_ZKMapDataManager* BuildFromTerrain(ATerrainInfo* Terrain)
{
    FVector Start, End;
    Terrain->GetVisibleStartEnd(Start, End);
    CI_ZKMapDataManager* Manager = new CI_ZKMapDataManager(Terrain);
    Manager->BuildMeshes(Start, End, true);
    Manager->UpdateVertices(Terrain, Start, End);
    return Manager;
}

bool FirstOfManager(ATerrainInfo* Terrain)
{
    return Terrain && Terrain->MapDataManager && Terrain->MapDataManager->GetTerrainInfoIdx(Terrain) == 0;
}
} // namespace

CI_ZKMapDataManager* FTerrainTools::MergeZKMapData(ATerrainInfo* A, ATerrainInfo* B)
{
    guard(FTerrainTools::MergeZKMapData);
    if (!A || !B || A->SceneNo != B->SceneNo || !A->MapDataManager || !B->MapDataManager ||
        A->MapDataManager == B->MapDataManager)
        return nullptr;
    CI_ZKMapDataManager *OldA = A->MapDataManager, *OldB = B->MapDataManager;
    FVector StartA, EndA, StartB, EndB;
    OldA->GetStartEnd(StartA, EndA);
    OldB->GetStartEnd(StartB, EndB);
    const FVector Start(std::min(StartA.X, StartB.X), std::min(StartA.Y, StartB.Y), 0);
    const FVector End(std::max(EndA.X, EndB.X), std::max(EndA.Y, EndB.Y), 0);
    if (End.X - Start.X > ZKMAP_MaxExtent || End.Y - Start.Y > ZKMAP_MaxExtent)
    {
        appDebugMessagef(TEXT("整合後的地表資料長寬超過上限(%d)，請檢查Terrain的大小或場景編號"),
                         ZKMAP_MaxExtent);
        return nullptr;
    }
    CI_ZKMapDataManager* Merged = new CI_ZKMapDataManager(A);
    Merged->BuildMeshes(Start, End, true);
    OldA->CalculateLowest();
    OldB->CalculateLowest();
    // Cells that neither manager covers stay blocked at the lowest height.
    const float Lowest = std::min(OldA->GetLowest(), OldB->GetLowest());
    Merged->SetAllHeight(Lowest);
    Merged->SetLowest(Lowest);
    Merged->SetAllObstacle(1);
    Merged->UpdateByZKMapDataManager(OldA);
    Merged->UpdateByZKMapDataManager(OldB);
    return Merged;
    unguard;
}

void FTerrainTools::ReBuildZKMapData(const ULevel* Level, E_BuildZKMapData Kind)
{
    guard(FTerrainTools::ReBuildZKMapData);
    FindAllTerrainInfo(Level);
    const INT Count = TerrainInfos.Num();
    if (Count == 0)
        return;

    // Step 1: the managers of the terrains, new or kept.
    std::set<ATerrainInfo*> Added;
    if (Kind == EBZK_All)
    {
        for (INT j = 0; j < Count; j++)
            DeleteMapDataManager(Level, TerrainInfos(j)->MapDataManager);
        GWarn->BeginSlowTask(TEXT("重建ZKMapData"), 1);
        for (INT j = 0; j < Count; j++)
        {
            GWarn->StatusUpdatef(j + 1, Count, TEXT("重建ZKMapData:%d/%d "), j + 1, Count);
            TerrainInfos(j)->MapDataManager = BuildFromTerrain(TerrainInfos(j));
        }
    }
    else if (Kind == EBZK_New)
    {
        GWarn->BeginSlowTask(TEXT("檢查需新增的ZKMapData"), 1);
        for (INT j = 0; j < Count; j++)
        {
            ATerrainInfo* Terrain = TerrainInfos(j);
            if (Terrain->MapDataManager)
                continue;
            GWarn->StatusUpdatef(j + 1, Count, TEXT("建立需新增的ZKMapData:%d/%d "), j + 1, Count);
            Added.insert(Terrain);
            Terrain->MapDataManager = BuildFromTerrain(Terrain);
            Terrain->MapDataManager->SetModified();
        }
    }
    else
    {
        GWarn->BeginSlowTask(TEXT("重建ZKMapData"), 1);
        for (INT j = 0; j < Count; j++)
        {
            ATerrainInfo* Terrain = TerrainInfos(j);
            if (!Terrain->MapDataManager)
                continue;
            GWarn->StatusUpdatef(j + 1, Count, TEXT("重建ZKMapData:%d/%d "), j + 1, Count);
            FVector Start, End;
            Terrain->GetVisibleStartEnd(Start, End);
            Terrain->MapDataManager->UpdateVertices(Terrain, Start, End);
            Terrain->MapDataManager->SetModified();
        }
    }
    GWarn->EndSlowTask();

    // Step 2: the terrains of one scene end in one manager, whose first
    // terrain is the earliest of them.
    if (Count > 1)
    {
        GWarn->BeginSlowTask(TEXT("整併ZKMapData"), 1);
        for (INT i = 0; i < Count; i++)
            for (INT j = i + 1; j < Count; j++)
            {
                GWarn->StatusUpdatef(i + 1, Count, TEXT("整併ZKMapData:ZKMapData%d <-- ZKMapData%d "), i, j);
                CI_ZKMapDataManager* Merged = MergeZKMapData(TerrainInfos(i), TerrainInfos(j));
                if (!Merged)
                    continue;
                CI_ZKMapDataManager *OldA = TerrainInfos(i)->MapDataManager,
                                    *OldB = TerrainInfos(j)->MapDataManager;
                for (INT k = 0; k < Count; k++)
                    if (TerrainInfos(k)->MapDataManager == OldA || TerrainInfos(k)->MapDataManager == OldB)
                        TerrainInfos(k)->MapDataManager = Merged;
                if (CurrentMap == OldA || CurrentMap == OldB)
                    CurrentMap = nullptr;
                delete OldA;
                delete OldB;
            }
        GWarn->EndSlowTask();
    }

    // Step 3: each manager's tables, by its first terrain.
    GWarn->BeginSlowTask(TEXT("更新 ZKMapData"), 1);
    for (INT i = 0; i < Count; i++)
    {
        ATerrainInfo* Terrain = TerrainInfos(i);
        if (!FirstOfManager(Terrain))
            continue;
        CI_ZKMapDataManager* Manager = Terrain->MapDataManager;
        const INT Number = i + 1;
        const bool bNew = Added.count(Terrain) != 0;
        const bool bHeights = Kind == EBZK_All || Kind == EBZK_Heights || (Kind == EBZK_New && bNew);
        const bool bObstacles = Kind == EBZK_All || Kind == EBZK_Obstacles || (Kind == EBZK_New && bNew);
        if (bHeights)
        {
            GWarn->StatusUpdatef(Number, Count, TEXT("更新 ZKMapData%d 的高度表"), Number);
            Manager->ReBuildHeightTable(Level, Number);
        }
        if (bObstacles)
        {
            GWarn->StatusUpdatef(Number, Count, TEXT("更新 ZKMapData%d 的障礙點表"), Number);
            Manager->ReBuildObstacleTable(Level, Number);
        }
        Manager->RefreshObstacleStreamsSectors();
    }
    GWarn->EndSlowTask();
    unguard;
}

bool FTerrainTools::SaveZKMapData(ULevel* Level, TArray<CI_SelectedStaticMeshData>& Selected)
{
    guard(FTerrainTools::SaveZKMapData);
    FindAllTerrainInfo(Level);
    const INT Count = TerrainInfos.Num();
    if (Count == 0)
        return false;
    // As the editor always did: every pair is merged and the result dropped
    // (the managers' lowest heights are recomputed and a merge too large is
    // reported); saving keeps the managers as they are.
    for (INT i = 0; i < Count; i++)
        for (INT j = i + 1; j < Count; j++)
            delete MergeZKMapData(TerrainInfos(i), TerrainInfos(j));
    for (INT i = 0; i < Count; i++)
    {
        ATerrainInfo* Terrain = TerrainInfos(i);
        if (!Terrain || !Terrain->MapDataManager)
            continue;
        if (!SharesManagerWithEarlier(TerrainInfos, i))
        {
            // The moved static meshes are imprinted again and the floors
            // rebuilt before the file is written.
            Terrain->MapDataManager->UpdateZKMapBySelected(Selected);
            Terrain->MapDataManager->ResetFloors(Level);
        }
        if (!Terrain->SaveZKMapData())
            return false;
    }
    return true;
    unguard;
}
