// Picking on a floor's triangles, shared by the run-time and the editor's
// floors: the hit nearest to the eye on the ground of a segment that meets
// the floor's box.
#pragma once

#include "Core.h"

#include "EngineTypes.h"
#include "world/editor/CI_ZKMapSector.h"
#include "world/editor/FI_HIVertex.h"

#include <vector>

ENGINE_API bool ZkSectorsLineCheck(const FBox& Box, const std::vector<CI_ZKMapSector>& Sectors,
                                   const std::vector<FI_HIVertex>& Vertices, const FVector& Eye,
                                   FCheckResult& Result, const FVector& FarPoint, const FVector& NearPoint);
