// The avatar parts of an actor drawn on the actor's own skeleton: each
// filled slot's skin stream holds the skeleton's bones where they stand in
// the world this frame. Nothing is rasterised; the render interface counts
// the parts drawn.
#include "Actor.h"
#include "Mesh.h"
#include "MeshInstance.h"
#include "RenderDevice.h"

void DrawAvatarParts(AActor* Actor, FRenderInterface* RI)
{
#if __has_include("widen/ActorFields.h")
    if (!Actor || Actor->AvatarMeshes.Num() == 0)
        return;
    USkeletalMeshInstance* Skeleton = Cast<USkeletalMeshInstance>(Actor->GetMeshInstance());
    USkeletalMesh* Bones = Skeleton ? Skeleton->GetSkeletalMesh() : nullptr;
    for (FAvatarMeshSlot& Slot : Actor->AvatarMeshes)
    {
        if (!Slot.Mesh)
            continue;
        if (!Slot.SkinStream)
            Slot.SkinStream = new FSkinVertexStream();
        Slot.SkinStream->Vertices.Empty();
        for (INT i = 0; Bones && i < Bones->RefBones.Num(); i++)
            Slot.SkinStream->Vertices.AddItem(Skeleton->GetBoneCoords(i).Origin);
        Slot.SkinStream->LOD = 0;
        Slot.StreamLOD = 0;
        if (RI)
            RI->AvatarPartsDrawn++;
    }
#else
    (void)Actor;
    (void)RI;
#endif
}
