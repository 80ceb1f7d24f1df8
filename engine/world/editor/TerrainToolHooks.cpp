// The terrain's hooks that keep its map data in step with the editor: a
// height edit updates the manager's vertices, hiding a quad frees its cell,
// and a destroyed terrain takes its manager along when it owns it.
#include <algorithm>

#include "InfoActors.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/TerrainMapData.h"

void ATerrainInfo::GameUpdate(INT StartX, INT StartY, INT EndX, INT EndY, UBOOL UpdateLighting)
{
    guard(ATerrainInfo::GameUpdate);
    if (!GIsEditor || (EndX == 0 && EndY == 0) || UpdateLighting || MapDataUpdateLock != 0 ||
        !MapDataManager || Vertices.Num() == 0)
        return;
    // Both corners are kept on the vertex table (the original clamped the
    // first only below and the last only above).
    const INT Last = Vertices.Num() - 1;
    FVector Min = Vertices(std::clamp(StartX + StartY * HeightmapX, 0, Last));
    FVector Max = Vertices(std::clamp(EndX + EndY * HeightmapX, 0, Last));
    MapDataManager->UpdateVertices(this, Min, Max);
    unguard;
}

void ATerrainInfo::GameTerrainDestroy()
{
    guard(ATerrainInfo::GameTerrainDestroy);
    // The tools' list forgets the terrain even without a manager: the camera
    // choice reads the list between whole-level operations.
    for (INT i = 0; i < GTerrainTools.TerrainInfos.Num(); i++)
        if (GTerrainTools.TerrainInfos(i) == this)
            GTerrainTools.TerrainInfos(i) = nullptr;
    CI_ZKMapDataManager* Manager = MapDataManager;
    if (!Manager)
        return;
    if (GTerrainTools.CurrentMap == Manager)
        GTerrainTools.CurrentMap = nullptr;
    MapDataManager = nullptr;
    if (Manager->GetTerrainInfoIdx(this) == 0)
    {
        // The other terrains of the manager lose it too.
        DeleteMapDataManager(XLevel, Manager);
        return;
    }
    // A terrain merged into another's manager leaves its terrain list, which
    // would otherwise keep a destroyed terrain.
    std::vector<ATerrainInfo*> Kept;
    for (int i = 0; i < Manager->GetTerrainInfoCount(); i++)
        if (ATerrainInfo* Terrain = Manager->GetTerrainInfo(i); Terrain != this)
            Kept.push_back(Terrain);
    Manager->ClearTerrainInfos();
    for (ATerrainInfo* Terrain : Kept)
        Manager->AddTerrainInfo(Terrain);
    unguard;
}

void UTerrainBrushVisibility::GameQuadHidden(ATerrainInfo* Terrain, INT X, INT Y)
{
    if (Terrain && Terrain->MapDataManager)
        Terrain->MapDataManager->SetObstacle(X, Y, 0, true);
}

void ATerrainInfo::GetVisibleStartEnd(FVector& Start, FVector& End)
{
    guard(ATerrainInfo::GetVisibleStartEnd);
    FBox Box;
    const INT Quads = HeightmapX - 1;
    auto Vertex = [this](INT X, INT Y) { return Vertices(X + Y * HeightmapX); };
    if (Vertices.Num() >= HeightmapX * HeightmapY)
        for (INT Y = 0; Y + 1 < HeightmapY; Y++)
        {
            INT Left = 0;
            while (Left < Quads && !GetQuadVisibilityBitmap(Left, Y))
                Left++;
            if (Left == Quads)
                continue;
            INT Right = Quads - 1;
            while (Right > Left && !GetQuadVisibilityBitmap(Right, Y))
                Right--;
            Box += Vertex(Left, Y);
            Box += Vertex(Right + 1, Y + 1);
        }
    Start = Box.IsValid ? Box.Min : FVector();
    End = Box.IsValid ? Box.Max : FVector();
    unguard;
}
