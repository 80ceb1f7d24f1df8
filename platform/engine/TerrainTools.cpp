/*
 * Holds the shared state of the terrain tools and applies the visibility brush, which finds its
 * terrain there; Init clears that terrain, so it has to be chosen afterwards.
 */
#include "TerrainTools.h"

#include <algorithm>

FTerrainTools GTerrainTools;

void FTerrainTools::Init()
{
    CurrentTerrain = nullptr;
    CurrentBrush = nullptr;
    GameInit();
}

void UTerrainBrushVisibility::Execute(UBOOL bAdditive)
{
    ATerrainInfo* Terrain = GTerrainTools.CurrentTerrain;
    if (!Terrain || Terrain->SelectedVertices.Num() == 0)
        return;
    // The box starts inside out and grows with each vertex: (2, 5) and (4, 3) give 2 to 4 by 3 to
    // 5.
    INT MinX = Terrain->HeightmapX, MinY = Terrain->HeightmapY, MaxX = 0, MaxY = 0;
    for (const FSelectedTerrainVertex& V : Terrain->SelectedVertices)
    {
        Terrain->SetQuadVisibilityBitmap(V.HeightmapX, V.HeightmapY, bAdditive);
        if (!bAdditive)
            GameQuadHidden(Terrain, V.HeightmapX, V.HeightmapY);
        MinX = std::min(MinX, V.HeightmapX), MinY = std::min(MinY, V.HeightmapY);
        MaxX = std::max(MaxX, V.HeightmapX), MaxY = std::max(MaxY, V.HeightmapY);
    }
    Terrain->Update(0.f, MinX, MinY, MaxX, MaxY);
}
