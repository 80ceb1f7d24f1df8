// The map object data of static-mesh water: a grid over the water's
// rectangle whose heights are the mesh's top surface, cast from above.
#include <algorithm>
#include <cmath>

#include "Mesh.h"
#include "world/MapGeometry.h"
#include "world/editor/CI_ZKMapObjData.h"

namespace
{
constexpr FLOAT CastTop = 262143.f;
constexpr FLOAT UncoveredHeight = 0.05f;

// A point index along one axis, clamped to the grid.
INT ClampIndex(FLOAT Index, INT Points)
{
    if (!(Index >= 0.f))
        return 0;
    return Index >= Points - 1 ? Points - 1 : static_cast<INT>(Index);
}
} // namespace

void CI_ZKMapObjData::BuildStaticMeshFSMesh(const FVector& A, const FVector& B)
{
    guard(CI_ZKMapObjData::BuildStaticMeshFSMesh);
    Heights.clear();
    Obstacles.clear();
    // The grid's sectors come with it; BuildStaticMeshFSSectors lays them
    // again once the heights are in.
    BuildMesh(A, B);
    unguard;
}

void CI_ZKMapObjData::BuildStaticMeshFSHeight(UStaticMesh* Mesh)
{
    guard(CI_ZKMapObjData::BuildStaticMeshFSHeight);
    if (!Mesh || PointsPerRow == 0)
        return;
    const std::vector<WORD>& Indices = Mesh->IndexBuffer.Indices;
    const auto& Vertices = Mesh->VertexStream;
    for (size_t t = 0; t + 2 < Indices.size(); t += 3)
    {
        if (Indices[t] >= Vertices.size() || Indices[t + 1] >= Vertices.size() ||
            Indices[t + 2] >= Vertices.size())
            continue; // a broken index names no triangle
        const FVector& P0 = Vertices[Indices[t]].Position;
        const FVector& P1 = Vertices[Indices[t + 1]].Position;
        const FVector& P2 = Vertices[Indices[t + 2]].Position;
        const FLOAT MinX = std::min({P0.X, P1.X, P2.X}), MaxX = std::max({P0.X, P1.X, P2.X});
        const FLOAT MinY = std::min({P0.Y, P1.Y, P2.Y}), MaxY = std::max({P0.Y, P1.Y, P2.Y});
        const INT C0 = ClampIndex(std::floor((MinX - RegionMin.X) / 16.f), PointsPerRow);
        const INT C1 = ClampIndex(std::ceil((MaxX - RegionMin.X) / 16.f), PointsPerRow);
        const INT R0 = ClampIndex(std::floor((MinY - RegionMin.Y) / 16.f), PointRows);
        const INT R1 = ClampIndex(std::ceil((MaxY - RegionMin.Y) / 16.f), PointRows);
        for (INT r = R0; r < R1; r++)
            for (INT c = C0; c < C1; c++)
            {
                const FVector& Point = Grid.GetVertex(c, r).Position;
                FCheckResult Hit;
                if (!LineCheckResult(Hit, P0, P1, P2, FVector(Point.X, Point.Y, 0.f),
                                     FVector(Point.X, Point.Y, CastTop), false))
                    continue;
                // Half a unit above the surface; a surface at 0 still counts
                // as covered.
                const FLOAT H = Hit.Location.Z == 0.f ? 0.1f : Hit.Location.Z + 0.5f;
                if (PointHeight(c, r) == 0.f || PointHeight(c, r) < H)
                    SetPointHeight(c, r, H);
            }
    }
    ExtendHeightBorders();
    Grid.BumpRevision();
    unguard;
}

// The points just outside the covered run of each row, then of each column,
// take the neighbouring height; every point still uncovered gets a trace.
void CI_ZKMapObjData::ExtendHeightBorders()
{
    const auto Extend = [](INT Count, auto At)
    {
        INT First = -1, Last = -1;
        for (INT i = 0; i < Count; i++)
            if (*At(i) != 0.f)
                Last = i, First = First < 0 ? i : First;
        if (First < 0)
            return;
        if (First > 0)
            *At(First - 1) = *At(First);
        if (Last < Count - 1)
            *At(Last + 1) = *At(Last);
    };
    for (INT r = 0; r < PointRows; r++)
        Extend(PointsPerRow, [&](INT c) { return &Grid.GetVertex(c, r).Position.Z; });
    for (INT c = 0; c < PointsPerRow; c++)
        Extend(PointRows, [&](INT r) { return &Grid.GetVertex(c, r).Position.Z; });
    for (INT r = 0; r < PointRows; r++)
        for (INT c = 0; c < PointsPerRow; c++)
            if (PointHeight(c, r) == 0.f)
                SetPointHeight(c, r, UncoveredHeight);
}

void CI_ZKMapObjData::BuildStaticMeshFSSectors()
{
    guard(CI_ZKMapObjData::BuildStaticMeshFSSectors);
    if (PointsPerRow == 0)
        return;
    std::vector<FLOAT> Kept;
    for (const FI_HIVertex& V : Grid.GetVertices())
        Kept.push_back(V.Position.Z);
    const FVector Far = RegionMin + FVector(16.f * (PointsPerRow - 1), 16.f * (PointRows - 1), 0);
    Grid.BuildMeshes(RegionMin, Far);
    for (INT r = 0; r < PointRows; r++)
        for (INT c = 0; c < PointsPerRow; c++)
            SetPointHeight(c, r, Kept[static_cast<size_t>(r) * PointsPerRow + c]);
    Grid.BumpRevision();
    unguard;
}
