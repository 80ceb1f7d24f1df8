// A vertex of a stream that the picture tests submit: the position, the
// colour and the texture position, packed as the stand-in reads a stream.
#pragma once

#include "Engine.h"

#pragma pack(push, 1)
struct FTestVertex
{
    FVector Position;
    DWORD Color;
    FLOAT U, V;
};
#pragma pack(pop)
static_assert(sizeof(FTestVertex) == 24);
