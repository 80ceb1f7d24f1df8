// An editor floor made from a static-mesh actor: the grid's cells under the
// mesh, the mesh's heights, and the cells the mesh lets one walk on.
#include <algorithm>
#include <cmath>

#include "Actor.h"
#include "world/editor/MapActorTransforms.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"
#include "world/editor/CI_ZKMapObjData.h"

namespace
{
// Added to every vertex height: where the mesh is at 100, the floor's vertex is at 105.
constexpr FLOAT HeightLift = 5.f;
} // namespace

// Wraps the loaded mesh data in two callbacks and leaves the building to InitFromGround. The
// callbacks hold references to locals of this method, so Ground must not be kept after it returns.
bool CI_ZKMapFloor::Init(AActor* Actor, CI_ZKMapData* Grid)
{
    guard(CI_ZKMapFloor::Init);
    if (!Actor || !Actor->StaticMesh || !Grid)
        return false;
    CI_ZKMapObjData Data;
    if (!Data.Load(Actor->StaticMesh))
        return false;
    const FMatrix LocalToWorld = MapActorLocalToWorld(*Actor), WorldToLocal = MapActorWorldToLocal(*Actor);
    FFloorGround Ground;
    Data.GetRegion(LocalToWorld, Ground.Min, Ground.Max);
    Ground.OriginZ = Actor->Location.Z;
    Ground.Height = [&](const FVector& P, FLOAT& H)
    { return Data.GetHeight(P, LocalToWorld, WorldToLocal, H); };
    Ground.Obstacle = [&](const FVector& P) { return Data.GetObstacle(P, LocalToWorld, WorldToLocal); };
    return InitFromGround(Actor, Ground, Grid);
    unguard;
}

bool CI_ZKMapFloor::InitFromGround(AActor* Actor, const FFloorGround& Ground, CI_ZKMapData* Grid)
{
    guard(CI_ZKMapFloor::InitFromGround);
    Clear();
    Owner = Actor;
    FVector GridStart, GridEnd;
    Grid->GetStartEnd(GridStart, GridEnd);
    // The mesh's box must overlap the grid in X and Y; merely touching an edge is not enough.
    if (!(Ground.Max.X > GridStart.X && Ground.Max.Y > GridStart.Y && Ground.Min.X < GridEnd.X &&
          Ground.Min.Y < GridEnd.Y))
        return false;
    int GridColumns, GridRows;
    Grid->GetQuad(GridColumns, GridRows);
    Grid->GetScale(CellSizeX, CellSizeY, CellSizeZ);
    // Rounding down here and up for the end makes the floor enclose the mesh. With 16-unit cells
    // and a mesh from 40 to 100 past the grid's start, StartX is 2 and EndX 7: 6 vertices, 5
    // cells, covering 32 to 112.
    StartX = std::max(0, static_cast<int>(std::floor((Ground.Min.X - GridStart.X) / CellSizeX)));
    StartY = std::max(0, static_cast<int>(std::floor((Ground.Min.Y - GridStart.Y) / CellSizeY)));
    EndX = std::min(GridColumns - 1, static_cast<int>(std::ceil((Ground.Max.X - GridStart.X) / CellSizeX)));
    EndY = std::min(GridRows - 1, static_cast<int>(std::ceil((Ground.Max.Y - GridStart.Y) / CellSizeY)));
    Columns = EndX - StartX + 1;
    Rows = EndY - StartY + 1;
    if (Columns < 1 || Rows < 1)
        return false;

    Vertices.resize(static_cast<size_t>(Columns) * Rows);
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
        {
            FI_HIVertex& V = Vertices[i + j * Columns];
            // X and Y are taken from the grid's own vertices, so floor cells line up with map
            // cells. Only Z is replaced, by the mesh height or, where there is none, the actor's
            // Z.
            V.Position = Grid->GetVertex(StartX + i, StartY + j).Position;
            FLOAT H = 0.f;
            V.Position.Z = (Ground.Height(V.Position, H) ? H : Ground.OriginZ) + HeightLift;
            V.Color = FloorColor;
        }
    FirstPos = Vertices.front().Position, LastPos = Vertices.back().Position;

    // Every cell starts out blocked and has to earn its freedom below.
    Obstacles.assign(static_cast<size_t>(Columns - 1) * static_cast<size_t>(std::max(0, Rows - 1)), 1);
    for (int j = 0; j + 1 < Rows; j++)
        for (int i = 0; i + 1 < Columns; i++)
        {
            const FVector& Corner = GetVertex(i, j);
            const FVector Centre(Corner.X + CellSizeX / 2.f, Corner.Y + CellSizeY / 2.f, Corner.Z);
            FLOAT H = 0.f;
            // A cell is free only if the mesh has a height under its centre, that height isn't
            // exactly 0 and the mesh reports no obstacle there. H is the height without the lift.
            if (Ground.Height(Centre, H) && H != 0.f && Ground.Obstacle(Centre) == 0)
                Obstacles[i + j * (Columns - 1)] = 0;
        }
    BuildSectors();
    return true;
    unguard;
}
