// The height grid of the map data manager: from the terrains' visible
// quads, the static meshes of the level, or a mesh seen from above.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cmath>

#include "Client.h"
#include "InfoActors.h"
#include "Level.h"
#include "Mesh.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapBuildProgress.h"
#include "world/editor/MapTerrainHeight.h"

namespace
{
// What BuildHeight casts from and to: heights above the ground only.
constexpr FLOAT CastTop = 262143.f;

// The height-map quad under P when it lies inside the terrain's map and is
// visible.
bool VisibleQuad(const ATerrainInfo& T, const FVector& P, int& X, int& Y, FVector& Map)
{
    // Tested first, because the transform and the bitmap below are read from this terrain.
    if (!MapTerrainIsWhole(T))
        return false;
    Map = T.ToHeightmap.TransformFVector(P);
    // Floor, not a cast, so that -0.3 becomes -1 and is refused; a cast would turn it into quad 0.
    // The negated test below also refuses NaN, for which each comparison is false.
    const double FX = std::floor(Map.X), FY = std::floor(Map.Y);
    if (!(FX >= 0 && FY >= 0 && FX < T.HeightmapX && FY < T.HeightmapY))
        return false;
    X = static_cast<int>(FX), Y = static_cast<int>(FY);
    return T.GetQuadVisibilityBitmap(X, Y) != 0;
}

// Each sector's box from the vertices its indices reference.
void RebuildSectorBoxes(CI_ZKMapData& Grid)
{
    const std::vector<FI_HIVertex>& V = Grid.GetVertices();
    for (CI_ZKMapSector& S : Grid.GetSectors())
    {
        // Starts from an empty box, so that a sector whose ground has sunk also gets a smaller box
        // instead of keeping the old extent.
        S.Box = FBox();
        for (WORD Index : S.Indices)
        {
            // Indices are 16 bits wide and count from the sector's first vertex, which lets a grid
            // hold more vertices than a WORD can number: FirstVertex 70000 and index 5 mean vertex
            // 70005.
            const size_t i = static_cast<size_t>(S.FirstVertex) + Index;
            if (i < V.size())
                S.Box += V[i].Position;
        }
    }
    Grid.BumpRevision();
}

// Vertex indices of the grid covering Min..Max: floor of the first, ceil of
// the last, clamped.
void VertexRange(const CI_ZKMapData& Grid, const FVector& Min, const FVector& Max, int& X0, int& Y0, int& X1,
                 int& Y1)
{
    FVector Start, End;
    Grid.GetStartEnd(Start, End);
    int SX, SY, SZ, Columns, Rows;
    Grid.GetScale(SX, SY, SZ);
    Grid.GetQuad(Columns, Rows);
    // The count must be at least 1, since std::clamp needs its upper bound not below its lower
    // one. The callers return on a grid without vertices before they get here.
    auto Clamp = [](double V, int Count) { return static_cast<int>(std::clamp(V, 0.0, Count - 1.0)); };
    // The range is rounded outwards. With a start of 0 and a scale of 100, 250..610 gives columns
    // 2 to 7. A region wholly beside the grid is clamped to its edge line and not to an empty
    // range, so the caller still visits those vertices.
    X0 = Clamp(std::floor((Min.X - Start.X) / SX), Columns);
    Y0 = Clamp(std::floor((Min.Y - Start.Y) / SY), Rows);
    X1 = Clamp(std::ceil((Max.X - Start.X) / SX), Columns);
    Y1 = Clamp(std::ceil((Max.Y - Start.Y) / SY), Rows);
}

// Where the vertical segment through (X, Y) meets triangle A, B, C from
// above; false beside it or off the segment.
bool CastDown(const FVector& A, const FVector& B, const FVector& C, FLOAT X, FLOAT Y, FLOAT& Z)
{
    const FVector From(X, Y, CastTop), To(X, Y, 0.f);
    // The normal's direction follows the winding of the triangle, and its length is not needed:
    // both the division for T and the edge tests work with it unnormalised.
    const FVector N = (B - A) ^ (C - A);
    const FLOAT Denominator = N | (To - From);
    // Zero means the triangle stands upright or has no area, so a vertical line has no single
    // meeting point with it.
    if (Denominator == 0.f)
        return false;
    // T runs from 0 at CastTop to 1 at height 0, so a surface below zero gives T over 1 and is a
    // miss.
    const FLOAT T = (N | (A - From)) / Denominator;
    if (T < 0.f || T > 1.f)
        return false;
    const FVector P = From + (To - From) * T;
    // P is inside when it lies on the inner side of all three edges. Comparing with N itself makes
    // the test work for either winding, and a zero counts as inside, so a point on an edge shared
    // by two triangles is not lost between them.
    if ((((B - A) ^ (P - A)) | N) < 0.f || (((C - B) ^ (P - B)) | N) < 0.f || (((A - C) ^ (P - C)) | N) < 0.f)
        return false;
    Z = P.Z;
    return true;
}

// The actors whose static meshes make part of the ground: not floors.
bool IsGroundMeshActor(AActor* Actor)
{
    const AStaticMeshActor* Mesh = Cast<AStaticMeshActor>(Actor);
    return Mesh && Mesh->DrawType == DT_StaticMesh && Mesh->StaticMesh && !Mesh->bMapFloor;
}

// Copies the first and the last raised vertex of a line of Count vertices
// (At(k) is the k-th) to its outer neighbour.
template <class FAt> void ExtendLine(int Count, FAt At)
{
    int First = -1, Last = -1;
    for (int k = 0; k < Count; k++)
        if (At(k) != 0.f)
        {
            if (First < 0)
                First = k;
            Last = k;
        }
    if (First > 0)
        At(First - 1) = At(First);
    if (Last >= 0 && Last + 1 < Count)
        At(Last + 1) = At(Last);
}
} // namespace

bool CI_ZKMapDataManager::GetTerrainHeight(const FVector* P, float& Height)
{
    // Where terrains overlap, the first in the list with a visible quad under the point decides.
    // Height is left unwritten when the result is false, so callers must test the result before
    // using it.
    for (ATerrainInfo* T : TerrainInfos)
    {
        int X, Y;
        FVector Map;
        if (!T || !VisibleQuad(*T, *P, X, Y, Map))
            continue;
        // The last two arguments are the position within the quad, from 0 up to but not including
        // 1.
        Height = MapTerrainHeight(*T, X, Y, Map.X - X, Map.Y - Y);
        return true;
    }
    return false;
}

bool CI_ZKMapDataManager::GetTerrainVisiblility(const FVector& P)
{
    for (ATerrainInfo* T : TerrainInfos)
    {
        int X, Y;
        FVector Map;
        if (T && VisibleQuad(*T, P, X, Y, Map))
            return true;
    }
    return false;
}

void CI_ZKMapDataManager::ImprintLevelMeshes(const ULevel* Level, bool bHeights, bool bObstacles,
                                             FMapBuildProgress& Progress)
{
    if (!Level)
        return;
    const int Count = Level->Actors.Num();
    for (int i = 0; i < Count; i++)
    {
        // Progress steps for skipped actors too, so the count reaches the total whatever the level
        // holds.
        if (IsGroundMeshActor(Level->Actors(i)))
            AddActorDataToMap(Level->Actors(i), bHeights, bObstacles);
        Progress.Step(i + 1, Count);
    }
}

void CI_ZKMapDataManager::ReBuildHeightTable(const ULevel* Level, int Number)
{
    guard(CI_ZKMapDataManager::ReBuildHeightTable);
    if (!HeightMap)
        return;
    bModified = true;
    // The grid is laid out anew before its size is read and its vertices are filled.
    HeightMap->Init(Lowest);
    int Columns, Rows;
    HeightMap->GetQuad(Columns, Rows);
    FMapBuildProgress Terrain{TEXT("更新 ZKMapData%d 的高度表-Terrain: %d%c"), Number};
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
        {
            FVector& V = HeightMap->GetVertex(i, j).Position;
            float H;
            // Vertices over a terrain hole or beside every terrain fall to Lowest, which is read
            // here and not recomputed.
            V.Z = GetTerrainHeight(&V, H) ? H : Lowest;
            Terrain.Step(j * Columns + i + 1, Columns * Rows);
        }
    FMapBuildProgress Meshes{TEXT("更新 ZKMapData%d 的高度表-物件:%d%c "), Number};
    // Meshes come after the terrain because AddActorDataToMap compares a mesh with the height
    // already in the grid; run earlier, their heights would be overwritten by the loop above.
    ImprintLevelMeshes(Level, true, false, Meshes);
    // Needed here because imprinting meshes changes heights without touching the sector boxes.
    RebuildSectorBoxes(*HeightMap);
    if (PropertyMap)
    {
        // The property grid takes its heights from the finished height grid, so it has to follow
        // both the terrain and the mesh pass.
        PropertyMap->Init(Lowest);
        for (FI_HIVertex& V : PropertyMap->GetVertices())
            V.Position.Z = HeightMap->GetHeight(V.Position);
        RebuildSectorBoxes(*PropertyMap);
    }
    UpdateObstacleSectors();
    unguard;
}

void CI_ZKMapDataManager::UpdateVertices(ATerrainInfo* Terrain, FVector& Min, FVector& Max)
{
    guard(CI_ZKMapDataManager::UpdateVertices);
    if (!Terrain)
        return;
    if (HeightMap)
        HeightMap->UpdateVertices(Terrain, Min, Max);
    if (PropertyMap)
        PropertyMap->UpdateVertices(Terrain, Min, Max);
    // Runs after the height grid has its new heights, since those are what it reads.
    UpdateLowest(Min, Max);
    UpdateObstacleSectors();
    unguard;
}

void CI_ZKMapDataManager::UpdateLowest(const FVector& Min, const FVector& Max)
{
    if (!HeightMap || HeightMap->GetVertices().empty())
        return;
    int X0, Y0, X1, Y1;
    VertexRange(*HeightMap, Min, Max, X0, Y0, X1, Y1);
    // This can only bring Lowest down. If the lowest spot of the map is raised, Lowest keeps the
    // old value until CalculateLowest scans the whole grid.
    for (int j = Y0; j <= Y1; j++)
        for (int i = X0; i <= X1; i++)
            Lowest = std::min(Lowest, HeightMap->GetVertex(i, j).Position.Z);
}

void CI_ZKMapDataManager::CalculateLowest()
{
    if (!HeightMap || HeightMap->GetVertices().empty())
        return;
    const std::vector<FI_HIVertex>& V = HeightMap->GetVertices();
    // The empty grid is turned away above, so min_element does not return the end iterator that is
    // dereferenced here.
    Lowest = std::min_element(V.begin(), V.end(),
                              [](const FI_HIVertex& A, const FI_HIVertex& B)
                              { return A.Position.Z < B.Position.Z; })
                 ->Position.Z;
}

void CI_ZKMapDataManager::SetAllHeight(float Height)
{
    if (!HeightMap)
        return;
    // Sector boxes are not changed here; DestroyHeight flattens them itself.
    for (FI_HIVertex& V : HeightMap->GetVertices())
        V.Position.Z = Height;
    HeightMap->BumpRevision();
}

void CI_ZKMapDataManager::DestroyHeight(UViewport* Viewport)
{
    guard(CI_ZKMapDataManager::DestroyHeight);
    if (HeightMap)
    {
        SetAllHeight(0.f);
        // Only the Z extent collapses, as the vertices have not moved in X or Y.
        for (CI_ZKMapSector& S : HeightMap->GetSectors())
            S.Box.Min.Z = S.Box.Max.Z = 0.f;
        UpdateObstacleSectors();
    }
    if (Viewport)
        Viewport->Repaint(1);
    unguard;
}

void CI_ZKMapDataManager::BuildHeight(UViewport* Viewport, UStaticMesh* Mesh)
{
    guard(CI_ZKMapDataManager::BuildHeight);
    if (!Mesh || !HeightMap || HeightMap->GetVertices().empty())
        return;
    const std::vector<WORD>& I = Mesh->IndexBuffer.Indices;
    const std::vector<FStaticMeshVertex>& P = Mesh->VertexStream;
    // Three indices make a triangle, and one or two left over at the end are ignored.
    for (size_t t = 0; t + 2 < I.size(); t += 3)
    {
        if (I[t] >= P.size() || I[t + 1] >= P.size() || I[t + 2] >= P.size())
            continue;
        const FVector &A = P[I[t]].Position, &B = P[I[t + 1]].Position, &C = P[I[t + 2]].Position;
        // Z is 0 in both corners because VertexRange reads X and Y only. The mesh positions are
        // compared with the grid as they stand, with no actor transform.
        const FVector Min(std::fmin(A.X, std::fmin(B.X, C.X)), std::fmin(A.Y, std::fmin(B.Y, C.Y)), 0);
        const FVector Max(std::fmax(A.X, std::fmax(B.X, C.X)), std::fmax(A.Y, std::fmax(B.Y, C.Y)), 0);
        int X0, Y0, X1, Y1;
        // The bounding rectangle is wider than the triangle; CastDown then drops the vertices that
        // are beside it.
        VertexRange(*HeightMap, Min, Max, X0, Y0, X1, Y1);
        for (int j = Y0; j <= Y1; j++)
            for (int i = X0; i <= X1; i++)
            {
                FVector& V = HeightMap->GetVertex(i, j).Position;
                FLOAT Z;
                if (!CastDown(A, B, C, V.X, V.Y, Z))
                    continue;
                // A hit at 12 is stored as 12.5. The height must not end up as 0, because 0 means
                // "not raised" both in the test below and in ExtendLine.
                FLOAT H = std::clamp(Z + 0.5f, 0.f, CastTop);
                if (H == 0.f)
                    H = 0.1f;
                // The highest surface wins, so the order of the triangles does not matter, and a
                // greater height already in the grid survives.
                if (V.Z == 0.f || V.Z < H)
                {
                    V.Z = H;
                    HeightMap->UpdateSectorBoundingBox(V);
                }
            }
    }
    int Columns, Rows;
    HeightMap->GetQuad(Columns, Rows);
    // Rows first, then columns, so that the second pass also extends what the first one added and
    // the corners are filled: a single raised vertex away from the border grows into a block of 3
    // by 3.
    for (int j = 0; j < Rows; j++)
        ExtendLine(Columns, [&](int k) -> FLOAT& { return HeightMap->GetVertex(k, j).Position.Z; });
    for (int i = 0; i < Columns; i++)
        ExtendLine(Rows, [&](int k) -> FLOAT& { return HeightMap->GetVertex(i, k).Position.Z; });
    HeightMap->BumpRevision();
    UpdateObstacleSectors();
    if (Viewport)
        Viewport->Repaint(1);
    unguard;
}
