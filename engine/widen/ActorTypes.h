// Types of the game's fields of AActor, included before the class.
#pragma once

class USkeletalMesh;
class UMaterial;
struct FSkinVertexStream;

// One avatar part: an extra skeletal mesh drawn with the actor's own
// skeleton.
struct FAvatarMeshSlot
{
    USkeletalMesh* Mesh = nullptr; // null: the slot is empty
    TArray<UMaterial*> Skins;      // skin overrides by material index
    // Built by the renderer on first use; owned by the slot.
    FSkinVertexStream* SkinStream = nullptr;
    // The level of detail the stream was built for; -1 forces a rebuild.
    INT StreamLOD = -1;
};
