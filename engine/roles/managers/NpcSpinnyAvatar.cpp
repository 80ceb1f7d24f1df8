// The user interface's preview of an NPC type: a preview actor dressed in
// the type's mesh and variant skins, and undressed again.
#include "roles/managers/FZkNpcMgr.h"

#include "Engine.h"
#include "roles/npc/NpcMaterials.h"

namespace
{
void DestroyAttached(AActor& Actor)
{
    TArray<AActor*> Attached = Actor.Attached;
    for (AActor* A : Attached)
        if (A)
        {
            DestroyAttached(*A);
            if (A->XLevel)
                A->XLevel->DestroyActor(A);
        }
}
} // namespace

void FZkNpcMgr::CreateSpinnyAvatar(AActor* Actor, INT NpcType)
{
    guard(FZkNpcMgr::CreateSpinnyAvatar);
    const _ZK_NpcClientDataType* Record = Actor ? GetClientData(NpcType) : nullptr;
    if (!Record)
        return;
    USkeletalMesh* Mesh = ZkLoadNpcMesh(Record->PackageName, sizeof(Record->PackageName), Record->MeshName,
                                        sizeof(Record->MeshName));
    if (!Mesh)
    {
        Actor->SetMesh(nullptr);
        return;
    }
    Actor->SetMesh(Mesh);
    // The first skin that does not load ends the list there.
    ZkDressVariantSkins(*Actor, *Mesh, Record->SkinLetter);
    unguard;
}

void FZkNpcMgr::DestroySpinnyAvatar(AActor* Actor)
{
    if (!Actor)
        return;
    DestroyAttached(*Actor);
    Actor->SetMesh(nullptr);
    Actor->Skins.Empty();
}
