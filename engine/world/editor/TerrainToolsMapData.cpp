// The terrain tools' side of the map data: the map and light-data file
// names, the level's terrains, and the manager the editor works on.
#include "Client.h"
#include "Controller.h"
#include "InfoActors.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/TerrainMapData.h"

namespace
{
// Both file-name setters cut their copy at this many characters, so MapFilename and
// LightDataFilename must each have room for that many.
constexpr INT NameUnits = 512;

// Only X and Y are tested and the borders count as inside, so a point on an edge shared by two
// maps is held by both. Height is left to the caller, and Manager must not be null.
bool Holds(CI_ZKMapDataManager* Manager, const FVector& P)
{
    FVector Start, End;
    Manager->GetStartEnd(Start, End);
    return P.X >= Start.X && P.X <= End.X && P.Y >= Start.Y && P.Y <= End.Y;
}
} // namespace

void FTerrainTools::GameInit()
{
    MapFilename[0] = 0;
    ClearTerrainInfo();
    CurrentMap = nullptr;
}

void FTerrainTools::SetMapFilename(TCHAR* Name)
{
    appStrncpy(MapFilename, Name, NameUnits);
}

TCHAR* FTerrainTools::GetMapFilename()
{
    return MapFilename;
}

void FTerrainTools::SetLightDataFilename(TCHAR* Name)
{
    appStrncpy(LightDataFilename, Name, NameUnits);
}

TCHAR* FTerrainTools::GetLightDataFilename()
{
    return LightDataFilename;
}

CI_ZKMapDataManager* FTerrainTools::GetCurrentZKMap()
{
    return CurrentMap;
}

void FTerrainTools::AddTerrainInfo(ATerrainInfo* Terrain)
{
    if (Terrain)
        TerrainInfos.AddItem(Terrain);
}

void FTerrainTools::ClearTerrainInfo()
{
    TerrainInfos.Empty();
}

void FTerrainTools::FindAllTerrainInfo(const ULevel* Level)
{
    // Clearing first keeps a second scan from listing each terrain twice. CurrentMap is left as it
    // was.
    ClearTerrainInfo();
    for (ATerrainInfo* Terrain : GetLevelTerrains(Level))
        AddTerrainInfo(Terrain);
}

// Picks, among the maps that lie around the camera in X and Y, the one whose lowest point is
// nearest below it. The result also stays in CurrentMap, which FillObstacle and DrawSelectingInfo
// then work on, and a camera over no map resets that to null.
CI_ZKMapDataManager* FTerrainTools::GetNowPosZKMapDataManager(UViewport* Viewport)
{
    guard(FTerrainTools::GetNowPosZKMapDataManager);
    CurrentMap = nullptr;
    if (!Viewport || !Viewport->Actor)
        return nullptr;
    const FVector Camera = Viewport->Actor->Location;
    FLOAT Best = 0.f;
    for (INT i = 0; i < TerrainInfos.Num(); i++)
    {
        CI_ZKMapDataManager* Manager = TerrainInfos(i) ? TerrainInfos(i)->MapDataManager : nullptr;
        if (!Manager || !Holds(Manager, Camera) || Manager->GetLowest() > Camera.Z)
            continue;
        const FLOAT Above = Camera.Z - Manager->GetLowest();
        // CurrentMap doubles as the "none yet" mark, so the starting Best is never compared. With
        // the camera at Z 500 and lowest points of 100 and 300, Above is 400, then 200, and the
        // second map wins; a tie keeps the earlier one.
        if (!CurrentMap || Above < Best)
            CurrentMap = Manager, Best = Above;
    }
    return CurrentMap;
    unguard;
}

// Takes the first match in list order, with no test of height, and leaves CurrentMap alone.
CI_ZKMapDataManager* FTerrainTools::GetZKMapDataManagerByLocation(FVector P)
{
    for (INT i = 0; i < TerrainInfos.Num(); i++)
        if (CI_ZKMapDataManager* Manager = TerrainInfos(i) ? TerrainInfos(i)->MapDataManager : nullptr;
            Manager && Holds(Manager, P))
            return Manager;
    return nullptr;
}

void FTerrainTools::ScanObstacleTable(const ULevel* Level)
{
    guard(FTerrainTools::ScanObstacleTable);
    FindAllTerrainInfo(Level);
    // The entries need no null test, since AddTerrainInfo drops null terrains. The scan gets the
    // terrain's place counted from one, so skipped entries leave gaps in the numbers.
    for (INT i = 0; i < TerrainInfos.Num(); i++)
        if (TerrainInfos(i)->MapDataManager && !SharesManagerWithEarlier(TerrainInfos, i))
            TerrainInfos(i)->MapDataManager->ScanObstacleTable(i + 1, TerrainInfos.Num());
    unguard;
}

void FTerrainTools::FillObstacle()
{
    if (CurrentMap)
        CurrentMap->FillObstacle(CurrentMap->GetFillPosition());
}

void FTerrainTools::DrawSelectingInfo(UViewport* Viewport)
{
    if (CurrentMap)
        CurrentMap->DrawSelectingInfo(Viewport, 10, 10);
}
