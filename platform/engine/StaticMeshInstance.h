// The per-actor data of a static mesh: the colours of its vertices, which
// the renderer rebuilds from when the revision changes.
#pragma once

#include "Actor.h"

#include <cstdio>

struct FStaticMeshColorStream
{
    TArray<FColor> Colors;
    INT Revision = 0;
};

class ENGINE_API UStaticMeshInstance : public UObject
{
    DECLARE_CLASS(UStaticMeshInstance, UObject, Engine)
public:
    FStaticMeshColorStream ColorStream;
    // --- The game's fields and members.
#if __has_include("widen/StaticMeshInstanceFields.h")
#include "widen/StaticMeshInstanceFields.h"
#endif
    // ---
};
