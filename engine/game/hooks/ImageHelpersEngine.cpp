// Helpers of the engine object: the primitive count of a level, the
// loading screen's progress while a level is read, and a test hook of the
// path finder.
#include "Engine.h"
#include "game/manager/ZkUi.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
// This is both the length of the turn array in TestPathFinding and the limit handed to the path
// finder, so one constant keeps the search from being offered more room than the array has.
const INT MaxTestTurns = 100;
// The loading bar is scaled by this, so a finished count paints 90 percent and not 100.
const FLOAT ProgressShare = 0.9f;

// The terrain turn of a grid cell, at the cell's world position.
bool TerrainTurn(CI_ZKGameMapDataManager& Map, INT X, INT Y, CI_ZKGameMapDataManager::FI_PathTurn& Turn)
{
    Turn = CI_ZKGameMapDataManager::FI_PathTurn{};
    Turn.Type = ZkMap::PATHTURN_Terrain;
    // Cells are numbered row by row: with an obstacle width of 200, cell (5, 3) gets ID 5 + 200 *
    // 3 = 605. TestPathFinding compares these IDs, so both ends must be numbered with the same
    // width.
    Turn.ID = X + Map.GetObstacleWidth() * Y;
    Turn.Xindex = X;
    Turn.Yindex = Y;
    return Map.GetTerrain()->GetLocation(X, Y, Turn.Loc);
}

void ShowMessage(const TCHAR* Text)
{
    ZkUi::ChatLine(Text);
}
} // namespace

INT UGameEngine::GetMapPrimitiveCount(const ULevel* Level)
{
    guard(UGameEngine::GetMapPrimitiveCount);
    INT Total = 0;
    if (!Level)
        return 0;
    for (AActor* Actor : Level->Actors)
    {
        // Empty entries in the actor list are passed over.
        if (!Actor)
            continue;
        if (ATerrainInfo* Terrain = Cast<ATerrainInfo>(Actor))
        {
            if (!Terrain->TerrainMap)
                continue;
            // Each terrain cell counts as two triangles: a 128 x 128 map adds 2 * 128 * 128 =
            // 32768.
            const INT Amount = 2 * Terrain->TerrainMap->USize * Terrain->TerrainMap->VSize;
            Total += Amount;
            GNull->Logf(TEXT("Terrain : %d, Total : %d"), Amount, Total);
        }
        else if (Actor->DrawType == DT_StaticMesh && Actor->StaticMesh)
            Total += Actor->StaticMesh->Triangles;
    }
    return Total;
    unguard;
}

void UGameEngine::UpdateProgress()
{
    guard(UGameEngine::UpdateProgress);
    if (!ProgressVignette || !Client || !Client->Viewports.Num())
        return;
    UViewport* Viewport = Client->Viewports(0);
    // A viewport without an actor borrows the entry controller, and the link is set in both
    // directions before anything is painted.
    if (!Viewport->Actor && EntryController)
    {
        Viewport->Actor = EntryController;
        EntryController->Player = Viewport;
    }
    // The step is counted even while the total is still unknown; only the painting below needs a
    // total of at least 1, which also rules out a division by zero.
    ProgressDone++;
    if (ProgressTotal < 1)
        return;
    // The cast comes before the division, which would otherwise be a whole-number one. With 50 of
    // 200 steps done this gives 0.25 * 0.9 = 0.225; Min holds extra steps at the full share.
    const FLOAT Fraction =
        static_cast<FLOAT>(Min(ProgressDone, ProgressTotal)) / ProgressTotal * ProgressShare;
    // Fraction runs to 0.9 while LastPercent counts in hundredths, hence the factor. A step that
    // does not pass the last percentage paints nothing, so the bar never moves back.
    if (ProgressVignette->LastPercent < Fraction * 100.f)
    {
        // The loading flag is down only for the paint call and is set to 1 afterwards whatever it
        // was before.
        GIsLoadingLevel = 0;
        PaintProgress(ProgressVignette, Fraction);
        GIsLoadingLevel = 1;
    }
    unguard;
}

void UGameEngine::TestPathFinding(INT StartX, INT StartY, INT EndX, INT EndY)
{
    guard(UGameEngine::TestPathFinding);
    CI_ZKGameMapDataManager* Map = MapDataManager;
    if (!Map || !Map->GetTerrain())
        return;
    CI_ZKGameMapDataManager::FI_PathTurn Start, End;
    if (!TerrainTurn(*Map, StartX, StartY, Start) || !TerrainTurn(*Map, EndX, EndY, End))
        return;
    // A blocked start is only reported; the search still runs from it.
    if (Map->IsObstacle(Start.Loc))
        ShowMessage(TEXT("起點是障礙點"));
    CI_ZKGameMapDataManager::FI_PathTurn Turns[MaxTestTurns];
    int Count = 0;
    // The count must be at least 1 here, since the last turn is read at Count - 1.
    if (!Map->PathFinding(Start, End, Turns, MaxTestTurns, Count) || Count < 1)
        return;
    const CI_ZKGameMapDataManager::FI_PathTurn& Last = Turns[Count - 1];
    GNull->Logf(TEXT("終點: X:%f Y:%f"), Last.Loc.X, Last.Loc.Y);
    if (Map->IsObstacle(Last.Loc))
        ShowMessage(TEXT("終點是障礙點"));
    if (Turns[0].Type == Last.Type && Turns[0].ID == Last.ID)
        ShowMessage(TEXT("終點 == 起點"));
    unguard;
}

// Nothing to show: the hook stays for the engine's debug call.
void UGameEngine::ShowZKDebugInfo(UViewport*) {}
