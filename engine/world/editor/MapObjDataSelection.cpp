// The static-mesh actors selected in the editor: kept with their placement
// at selection, so that the map data of that placement can be taken out
// after they moved.
#include "world/editor/CI_ZKMapObjDataManager.h"

#include "Mesh.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/CI_ZKMapObjData.h"
#include "world/editor/MapActorTransforms.h"

// The link sits on the mesh, not the actor, so clearing it affects every actor that shares the
// mesh. The data itself is not deleted here.
void CI_ZKMapObjDataManager::Unlink(AActor* Actor)
{
    if (Actor && Actor->StaticMesh)
        Actor->StaticMesh->MapObjData = nullptr;
}

// Returns the new record's index, or -1 when the actor is of another class or already selected.
INT CI_ZKMapObjDataManager::AddSelectedStaticMeshActor(AActor* Actor)
{
    guard(CI_ZKMapObjDataManager::AddSelectedStaticMeshActor);
    if (!Cast<AStaticMeshActor>(Actor) || GetSelectedStaticMeshActor(Actor) >= 0)
        return -1;
    CI_SelectedStaticMeshData Record;
    Record.Actor = Actor;
    // Both matrices are taken now; later moves of the actor do not alter the record.
    Record.LocalToWorld = MapActorLocalToWorld(*Actor);
    Record.WorldToLocal = MapActorWorldToLocal(*Actor);
    return Selected.AddItem(Record);
    unguard;
}

INT CI_ZKMapObjDataManager::GetSelectedStaticMeshActor(AActor* Actor)
{
    if (!Cast<AStaticMeshActor>(Actor))
        return -1;
    for (INT i = 0; i < Selected.Num(); i++)
        if (Selected(i).Actor == Actor)
            return i;
    return -1;
}

// The pointer leads into the array's own storage, so do not hold it across an add or a removal.
CI_SelectedStaticMeshData* CI_ZKMapObjDataManager::GetSelectedStaticMesh(INT Index)
{
    return Selected.IsValidIndex(Index) ? &Selected(Index) : nullptr;
}

// Returns the last index still in use: 1 after removing one of three. Removing the only record
// gives -1, the same as an actor that was not selected.
INT CI_ZKMapObjDataManager::DeleteSelectedStaticMeshActor(AActor* Actor, CI_ZKMapDataManager* MapData)
{
    guard(CI_ZKMapObjDataManager::DeleteSelectedStaticMeshActor);
    const INT Index = GetSelectedStaticMeshActor(Actor);
    if (Index < 0)
        return -1;
    // Must come before the removal, since it is handed the record's address and needs the old
    // placement.
    if (MapData)
        MapData->DelActorDataFromMap(&Selected(Index));
    Unlink(Actor);
    Selected.Remove(Index);
    return Selected.Num() - 1;
    unguard;
}

void CI_ZKMapObjDataManager::Reset(bool Keep)
{
    guard(CI_ZKMapObjDataManager::Reset);
    for (CI_ZKMapObjData* D : Data)
        delete D;
    Data.clear();
    TArray<CI_SelectedStaticMeshData> Kept;
    for (INT i = 0; i < Selected.Num(); i++)
    {
        AActor* Actor = Selected(i).Actor;
        // Unlinks dropped records too, as their data was deleted above. Relinking in this same
        // loop would let a later record with the same mesh wipe the fresh link.
        Unlink(Actor);
        // Copies the whole record, so the placement from selection time is kept, not the current
        // one.
        if (Keep && Actor && Actor->bSelected)
            Kept.AddItem(Selected(i));
    }
    // The kept meshes' data is loaded again once every old link is gone.
    for (INT i = 0; i < Kept.Num(); i++)
        if (UStaticMesh* Mesh = Kept(i).Actor->StaticMesh)
        {
            AddStaticMeshData(Mesh);
            Mesh->MapObjData = GetStaticMeshData(Mesh);
        }
    Selected = Kept;
    unguard;
}
