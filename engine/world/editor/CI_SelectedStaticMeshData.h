// A static-mesh actor selected in the editor, with the transforms it had
// when it was selected, so that the map data of its old placement can be
// removed after it moved.
#pragma once

#include "Core.h"

class AActor;

struct ENGINE_API CI_SelectedStaticMeshData
{
    AActor* Actor = nullptr;
    FMatrix LocalToWorld;
    FMatrix WorldToLocal;
};
