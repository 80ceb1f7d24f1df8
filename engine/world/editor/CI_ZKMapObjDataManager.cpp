/*
 * Owns the map object data of the level's meshes and finds an entry by comparing mesh path names
 * one after another. Adding looks the mesh up first, so a path name is listed once, and an entry
 * stays only if its file loads.
 */
#include "world/editor/CI_ZKMapObjDataManager.h"

#include <algorithm>

#include "Mesh.h"
#include "world/editor/CI_ZKMapObjData.h"

CI_ZKMapObjDataManager::~CI_ZKMapObjDataManager()
{
    // Unlinking comes before the deletes, or the meshes would keep pointers to freed data.
    for (INT i = 0; i < Selected.Num(); i++)
        Unlink(Selected(i).Actor);
    Selected.Empty();
    for (CI_ZKMapObjData* D : Data)
        delete D;
    Data.clear();
}

INT CI_ZKMapObjDataManager::AddStaticMeshData(UStaticMesh* Mesh)
{
    guard(CI_ZKMapObjDataManager::AddStaticMeshData);
    if (!Mesh || GetStaticMeshData(Mesh))
        return -1;
    Data.push_back(new CI_ZKMapObjData);
    // A failed load takes the new entry out again, so no later lookup finds it.
    if (!Data.back()->Load(Mesh))
    {
        delete Data.back();
        Data.pop_back();
        return -1;
    }
    return static_cast<INT>(Data.size()) - 1;
    unguard;
}

CI_ZKMapObjData* CI_ZKMapObjDataManager::GetStaticMeshData(UStaticMesh* Mesh)
{
    guard(CI_ZKMapObjDataManager::GetStaticMeshData);
    if (!Mesh)
        return nullptr;
    const FString Path = Mesh->GetPathName();
    for (CI_ZKMapObjData* D : Data)
    {
        TCHAR Name[256];
        D->GetName(Name);
        if (Path == FString(Name))
            return D;
    }
    return nullptr;
    unguard;
}

void CI_ZKMapObjDataManager::ReLoadStaticMeshData()
{
    guard(CI_ZKMapObjDataManager::ReLoadStaticMeshData);
    for (CI_ZKMapObjData* D : Data)
        D->ReLoad();
    unguard;
}
