// The map object data of the level's static meshes, one per mesh, each
// linked from its mesh, and the static-mesh actors selected in the editor
// with the placement each had when it was selected.
#pragma once

#include "Core.h"

#include <vector>

#include "TArray.h"
#include "world/editor/CI_SelectedStaticMeshData.h"

class AActor;
class CI_ZKMapDataManager;
class CI_ZKMapObjData;
class UStaticMesh;

class ENGINE_API CI_ZKMapObjDataManager
{
public:
    CI_ZKMapObjDataManager() = default;
    ~CI_ZKMapObjDataManager();
    CI_ZKMapObjDataManager(const CI_ZKMapObjDataManager&) = delete;
    CI_ZKMapObjDataManager& operator=(const CI_ZKMapObjDataManager&) = delete;

    // Loads the data of a mesh that has none yet; its index, or -1 when it
    // is there already or the mesh has no data file.
    INT AddStaticMeshData(UStaticMesh* Mesh);
    // The data stored under the mesh's path name, or null.
    CI_ZKMapObjData* GetStaticMeshData(UStaticMesh* Mesh);
    void ReLoadStaticMeshData();

    // The selection holds static-mesh actors only, each once: the new index,
    // or -1.
    INT AddSelectedStaticMeshActor(AActor* Actor);
    INT GetSelectedStaticMeshActor(AActor* Actor);
    CI_SelectedStaticMeshData* GetSelectedStaticMesh(INT Index);
    // Takes the actor out of the selection, and first its imprint out of
    // MapData when given; the new count - 1, or -1 when it was not listed.
    INT DeleteSelectedStaticMeshActor(AActor* Actor, CI_ZKMapDataManager* MapData);
    TArray<CI_SelectedStaticMeshData>& GetSelectedStaticMeshes() { return Selected; }
    // Deletes every data; with Keep the actors still selected in the editor
    // stay selected, their meshes' data loaded again and linked.
    void Reset(bool Keep);

private:
    // Clears the link from the actor's static mesh to its data.
    static void Unlink(AActor* Actor);

    TArray<CI_SelectedStaticMeshData> Selected;
    std::vector<CI_ZKMapObjData*> Data; // owned
};
