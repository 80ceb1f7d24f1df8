// The map object data of the level's static meshes, one per mesh, each
// linked from its mesh.
#pragma once

#include "Core.h"

#include <vector>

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

private:
    std::vector<CI_ZKMapObjData*> Data; // owned
};
