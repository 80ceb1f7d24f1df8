/*
 * Finds the floor triangle hit by a segment whose hit point lies nearest to the eye, testing the
 * floor's box and then each sector's box first, so that triangles are tried only where the segment
 * can meet them.
 */
#include "world/SectorLineCheck.h"

#include "world/MapGeometry.h"

// Result is written only on a hit; after false it holds what the caller left in it.
bool ZkSectorsLineCheck(const FBox& Box, const std::vector<CI_ZKMapSector>& Sectors,
                        const std::vector<FI_HIVertex>& Vertices, const FVector& Eye, FCheckResult& Result,
                        const FVector& FarPoint, const FVector& NearPoint)
{
    if (!Box.IsValid || !BoundingBoxLineCheck(NearPoint, FarPoint, Box.Min, Box.Max, true))
        return false;
    bool bHit = false;
    FLOAT Best = 0.f;
    for (const CI_ZKMapSector& S : Sectors)
    {
        if (!S.PrimitiveCount || !SegmentRectOverlaps(NearPoint, FarPoint, S.Box) ||
            !BoundingBoxLineCheck(NearPoint, FarPoint, S.Box.Min, S.Box.Max, true))
            continue;
        for (size_t T = 0; T + 2 < S.Indices.size(); T += 3)
        {
            FCheckResult Hit;
            // Indices count from the sector's own first vertex: FirstVertex 100 and index 5 read
            // vertex 105.
            const FVector& A = Vertices[S.FirstVertex + S.Indices[T]].Position;
            const FVector& B = Vertices[S.FirstVertex + S.Indices[T + 1]].Position;
            const FVector& C = Vertices[S.FirstVertex + S.Indices[T + 2]].Position;
            if (!LineCheckResult(Hit, A, B, C, FarPoint, NearPoint, false))
                continue;
            // Height is ignored, and on a tie the earlier hit stays.
            const FLOAT Dist = (Hit.Location - Eye).Size2D();
            if (!bHit || Dist < Best)
                bHit = true, Best = Dist, Result = Hit;
        }
    }
    return bHit;
}
