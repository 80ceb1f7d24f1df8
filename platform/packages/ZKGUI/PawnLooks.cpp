#include "PawnLooks.h"

#include "Engine.h"

namespace
{
FString MeshName(const UObject* Mesh)
{
    return Mesh ? Mesh->GetPathName() : FString(TEXT("none"));
}

// The actor's mesh and the parts on its skeleton.
FString DescribeBody(AActor* Actor)
{
    FString Text = MeshName(Actor->Mesh);
    FString Parts;
    for (const FAvatarMeshSlot& Slot : Actor->AvatarMeshes)
        if (Slot.Mesh)
            Parts += (Parts.IsEmpty() ? FString() : FString(TEXT(", "))) + MeshName(Slot.Mesh);
    if (!Parts.IsEmpty())
        Text += FString(TEXT(" [")) + Parts + TEXT("]");
    return Text;
}

// The meshes hanging on the actor, and theirs in turn; an attached actor
// with parts of its own is a body riding the actor.
void DescribeAttached(AActor* Actor, FString& Text, INT Depth)
{
    if (Depth > 2)
        return;
    for (AActor* Child : Actor->Attached)
    {
        if (!Child || Child->bDeleteMe || !Child->Mesh)
            continue;
        bool bBody = false;
        for (const FAvatarMeshSlot& Slot : Child->AvatarMeshes)
            bBody = bBody || Slot.Mesh;
        Text += bBody ? FString(TEXT(" + rider ")) + DescribeBody(Child)
                      : FString(TEXT(" + ")) + MeshName(Child->Mesh);
        if (Child->AttachmentBone != NAME_None)
            Text += FString(TEXT("@")) + *Child->AttachmentBone;
        if (Child->bHidden)
            Text += TEXT(" (hidden)");
        DescribeAttached(Child, Text, Depth + 1);
    }
}
} // namespace

FString DescribePawnLooks(AActor* Pawn)
{
    if (!Pawn || !Pawn->Mesh)
        return TEXT("no mesh");
    FString Text = FString(TEXT("mesh ")) + DescribeBody(Pawn);
    DescribeAttached(Pawn, Text, 0);
    return Text;
}
