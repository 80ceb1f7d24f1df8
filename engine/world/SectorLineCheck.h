// Line tests shared by the run-time and the editor's floors: the hit
// nearest to the eye on the floor's triangles of a segment that meets the
// floor's box, and the stretch of a ground line that lies over the floor.
#pragma once

#include "Core.h"

#include <cmath>

#include "EngineTypes.h"
#include "world/editor/CI_ZKMapSector.h"
#include "world/editor/FI_HIVertex.h"

#include <vector>

ENGINE_API bool ZkSectorsLineCheck(const FBox& Box, const std::vector<CI_ZKMapSector>& Sectors,
                                   const std::vector<FI_HIVertex>& Vertices, const FVector& Eye,
                                   FCheckResult& Result, const FVector& FarPoint, const FVector& NearPoint);

// Walks From -> To in 16-unit steps on the ground and keeps the first and
// the last step the floor covers (X and Y only); false when none is.
template <class OutsideTest>
bool ZkFloorLineSpan(const FVector& From, const FVector& To, OutsideTest IsOutSide, FVector& First,
                     FVector& Last)
{
    const FVector Delta(To.X - From.X, To.Y - From.Y, 0);
    const FLOAT Length = Delta.Size2D();
    if (Length <= 0.f)
        return false;
    const FVector Dir = Delta / Length;
    const int Steps = static_cast<int>(std::ceil(Length / 16));
    bool bFound = false;
    for (int K = 1; K <= Steps; K++)
    {
        const FLOAT Dist = std::fmin(16.f * K, Length);
        const FVector P(From.X + std::floor(Dir.X * Dist + 0.5f), From.Y + std::floor(Dir.Y * Dist + 0.5f),
                        From.Z);
        if (IsOutSide(P))
            continue;
        if (!bFound)
            First.X = P.X, First.Y = P.Y;
        Last.X = P.X, Last.Y = P.Y;
        bFound = true;
    }
    return bFound;
}
