// Static meshes in the map data: a placed mesh's map object data imprinted
// on the height grid and the obstacle table, and taken out again from the
// placement it had when it was selected.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cmath>

#include "Mesh.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapObjData.h"
#include "world/editor/MapActorTransforms.h"

namespace
{
// The vertices of the grid inside a mesh's world region: ceil of its start,
// floor of its end, clamped; false when the region misses the rectangle.
bool RegionVertices(const CI_ZKMapData& Grid, const FVector& Start, const FVector& End, const FVector& Min,
                    const FVector& Max, int& X0, int& Y0, int& X1, int& Y1)
{
    // A region that only touches the rectangle's edge counts as a miss.
    if (!(Min.X < End.X && Min.Y < End.Y && Max.X > Start.X && Max.Y > Start.Y))
        return false;
    int SX, SY, SZ, Columns, Rows;
    Grid.GetScale(SX, SY, SZ);
    Grid.GetQuad(Columns, Rows);
    if (Columns < 1 || Rows < 1)
        return false;
    auto Clamp = [](double V, int Count) { return static_cast<int>(std::clamp(V, 0.0, Count - 1.0)); };
    // Rounded inwards, so a small mesh can fall between the vertices: with a start of 0 and a
    // scale of 100, a region of 120..180 gives X0 = 2 and X1 = 1, and the last line returns false.
    X0 = Clamp(std::ceil((Min.X - Start.X) / SX), Columns);
    Y0 = Clamp(std::ceil((Min.Y - Start.Y) / SY), Rows);
    X1 = Clamp(std::floor((Max.X - Start.X) / SX), Columns);
    Y1 = Clamp(std::floor((Max.Y - Start.Y) / SY), Rows);
    return X0 <= X1 && Y0 <= Y1;
}

// An actor can hold a mesh and be drawn as something else, so the draw type is tested as well as
// the pointer.
bool IsStaticMeshDrawn(const AActor* Actor)
{
    return Actor && Actor->DrawType == DT_StaticMesh && Actor->StaticMesh;
}
} // namespace

void CI_ZKMapDataManager::AddActorDataToMap(AActor* Actor, bool bHeights, bool bObstacles)
{
    guard(CI_ZKMapDataManager::AddActorDataToMap);
    if (!HeightMap || !IsStaticMeshDrawn(Actor) || Actor->IsAStaticMeshFSActor())
        return;
    CI_ZKMapObjData Data;
    // The object data is loaded into a local that lives for this call; DelActorDataFromMap uses
    // the data attached to the mesh instead.
    if (!Data.Load(Actor->StaticMesh))
        return;
    // Both directions are needed, as the grid vertex is given in world space while the object data
    // belongs to the mesh.
    const FMatrix LocalToWorld = MapActorLocalToWorld(*Actor), WorldToLocal = MapActorWorldToLocal(*Actor);
    FVector Min, Max;
    Data.GetRegion(LocalToWorld, Min, Max);
    int X0, Y0, X1, Y1;
    if (!RegionVertices(*HeightMap, StartPos, EndPos, Min, Max, X0, Y0, X1, Y1))
        return;
    const AStaticMeshActor* MeshActor = Cast<AStaticMeshActor>(Actor);
    // A null MeshActor, for an actor of another class drawn as a static mesh, simply means no
    // override.
    const bool bOverride = MeshActor && MeshActor->bMapHeightOverride;
    if (bHeights)
    {
        for (int j = Y0; j <= Y1; j++)
            for (int i = X0; i <= X1; i++)
            {
                FVector& V = HeightMap->GetVertex(i, j).Position;
                FLOAT H;
                // False means that the mesh has no height for this vertex, so the ground there
                // stays.
                if (!Data.GetHeight(V, LocalToWorld, WorldToLocal, H))
                    continue;
                // Normally a mesh can only raise the ground. With ground at 300 and the mesh at
                // 200 the vertex stays at 300, unless the actor overrides and the mesh's own cell
                // there is free, in which case it drops to 200.
                if (H > V.Z || (bOverride && Data.GetObstacle(V, LocalToWorld, WorldToLocal) == 0))
                    V.Z = H;
            }
        // The sector boxes wait for the next full height rebuild.
        HeightMap->BumpRevision();
    }
    if (bObstacles)
    {
        int Columns, Rows;
        HeightMap->GetQuad(Columns, Rows);
        // The region is in vertices but the table is in cells, and the last column and row of
        // vertices start no cell, hence the limit of count minus 2.
        for (int j = Y0; j <= std::min(Y1, Rows - 2); j++)
            for (int i = X0; i <= std::min(X1, Columns - 2); i++)
                SetObstacle(i, j,
                            Data.GetObstacle(HeightMap->GetVertex(i, j).Position, LocalToWorld, WorldToLocal),
                            true);
    }
    unguard;
}

void CI_ZKMapDataManager::DelActorDataFromMap(const CI_SelectedStaticMeshData* Selected)
{
    guard(CI_ZKMapDataManager::DelActorDataFromMap);
    if (!HeightMap || !Selected || !IsStaticMeshDrawn(Selected->Actor))
        return;
    CI_ZKMapObjData* Data = Selected->Actor->StaticMesh->MapObjData;
    if (!Data)
        return;
    // The matrices are those stored at selection, because the actor may have been moved since and
    // its current placement would point at the wrong vertices.
    FMatrix LocalToWorld = Selected->LocalToWorld, WorldToLocal = Selected->WorldToLocal;
    FVector Min, Max;
    Data->GetRegion(LocalToWorld, Min, Max);
    int X0, Y0, X1, Y1;
    if (!RegionVertices(*HeightMap, StartPos, EndPos, Min, Max, X0, Y0, X1, Y1))
        return;
    for (int j = Y0; j <= Y1; j++)
        for (int i = X0; i <= X1; i++)
        {
            FVector& V = HeightMap->GetVertex(i, j).Position;
            FLOAT H;
            // Uses the same test as the imprint, so vertices in the region that the mesh does not
            // cover keep their heights.
            if (!Data->GetHeight(V, LocalToWorld, WorldToLocal, H))
                continue;
            float Ground;
            // The same fallback as in ReBuildHeightTable: terrain height, or Lowest where no
            // terrain is visible.
            V.Z = GetTerrainHeight(&V, Ground) ? Ground : Lowest;
        }
    HeightMap->BumpRevision();
    if (PropertyMap)
    {
        // The whole property grid is sampled again, not just the mesh's region, and only after the
        // height grid is final.
        for (FI_HIVertex& V : PropertyMap->GetVertices())
            V.Position.Z = HeightMap->GetHeight(V.Position);
        PropertyMap->BumpRevision();
    }
    int Columns, Rows;
    HeightMap->GetQuad(Columns, Rows);
    // The cells of the region become free; the slope test is not run again here.
    for (int j = Y0; j <= std::min(Y1, Rows - 2); j++)
        for (int i = X0; i <= std::min(X1, Columns - 2); i++)
            SetObstacle(i, j, 0, true);
    unguard;
}

void CI_ZKMapDataManager::UpdateZKMapBySelected(TArray<CI_SelectedStaticMeshData>& Selected)
{
    guard(CI_ZKMapDataManager::UpdateZKMapBySelected);
    // All old placements are removed before a new one is added. In a single loop, removing the
    // second mesh could wipe out what the first had just imprinted where the two overlap.
    for (INT i = 0; i < Selected.Num(); i++)
        DelActorDataFromMap(&Selected(i));
    for (INT i = 0; i < Selected.Num(); i++)
    {
        AStaticMeshActor* Actor = Cast<AStaticMeshActor>(Selected(i).Actor);
        // A floor is left out of the ground, so its data is removed above and not put back.
        if (!Actor || Actor->bMapFloor)
            continue;
        // bMapFloor is false at this point, so this clears the mark. If the mesh later becomes a
        // floor, DeleteZKMapDataByNewFloors will then remove its data.
        Actor->bWasMapFloor = Actor->bMapFloor;
        AddActorDataToMap(Actor, true, true);
    }
    unguard;
}

void CI_ZKMapDataManager::DeleteZKMapDataByNewFloors(TArray<CI_SelectedStaticMeshData>& Selected)
{
    guard(CI_ZKMapDataManager::DeleteZKMapDataByNewFloors);
    for (INT i = 0; i < Selected.Num(); i++)
    {
        AStaticMeshActor* Actor = Cast<AStaticMeshActor>(Selected(i).Actor);
        if (!Actor || !Actor->bMapFloor || Actor->bWasMapFloor)
            continue;
        // Set so that a second call with the same selection skips this actor and does not reset
        // the ground again.
        Actor->bWasMapFloor = 1;
        DelActorDataFromMap(&Selected(i));
    }
    unguard;
}

FBox CI_ZKMapDataManager::GetPrimitiveMinBox(const UStaticMesh* Mesh)
{
    // The box is in the mesh's own space. A null mesh, or one without vertices, gives the empty
    // box.
    FBox Box;
    if (Mesh)
        for (const FStaticMeshVertex& V : Mesh->VertexStream)
            Box += V.Position;
    return Box;
}
