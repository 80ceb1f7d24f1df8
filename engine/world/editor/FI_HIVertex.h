// A vertex of the map grids as the renderer takes it: position and colour,
// 16 bytes.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
struct FI_HIVertex
{
    FVector Position;
    FColor Color;
};
#pragma pack(pop)
static_assert(sizeof(FI_HIVertex) == 16);

// Written as X, Y, Z, then the colour as R, G, B, A.
inline FArchive& operator<<(FArchive& Ar, FI_HIVertex& V)
{
    return Ar << V.Position.X << V.Position.Y << V.Position.Z << V.Color.R << V.Color.G << V.Color.B
              << V.Color.A;
}
