// Segment tests against the map grids' triangles, faces and boxes, shared by
// the terrain and floor picking.
#pragma once

#include "Core.h"

#include "EngineTypes.h"

// Whether the segment Start-End meets triangle A, B, C.
ENGINE_API bool LineCheck(const FVector& A, const FVector& B, const FVector& C, const FVector& End,
                          const FVector& Start);
// Whether the segment meets the planar face A, B, C, D (corners in order).
ENGINE_API bool RectangleCheck(const FVector& A, const FVector& B, const FVector& C, const FVector& D,
                               const FVector& End, const FVector& Start);
// Whether the segment meets one of the box's six faces, each tested as one
// face or as two triangles; a segment wholly inside the box meets none.
ENGINE_API bool BoundingBoxLineCheck(const FVector& Start, const FVector& End, const FVector& BoxMin,
                                     const FVector& BoxMax, bool bByRectangles);
// The segment against a triangle, filling Result (location, normal, time)
// on a hit; one-sided skips a triangle whose normal points along the segment.
ENGINE_API bool LineCheckResult(FCheckResult& Result, const FVector& A, const FVector& B, const FVector& C,
                                const FVector& End, const FVector& Start, bool bOneSided);
// Whether the X-Y rectangles of the segment and of the box overlap.
ENGINE_API bool SegmentRectOverlaps(const FVector& Start, const FVector& End, const FBox& Box);
