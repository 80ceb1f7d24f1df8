// The picking ray of the editor's map tools: from a pixel of an editor
// viewport into the scene, as the grids, the floors and the dynamic
// obstacles are tested against it.
#pragma once

#include "Core.h"

class UViewport;

// The editor camera's render maps: top views, and the two side views.
enum EMapEditRendMap
{
    MAPREN_OrthXY = 13,
    MAPREN_OrthXZ = 14,
    MAPREN_OrthYZ = 15,
    MAPREN_TopView = 37,
};

// The segment through pixel (X, Y): in a top view straight down from
// Z = 262144, otherwise from the camera through the pixel's point on the near
// clipping plane; 524288 times the direction long. False in a side view or
// without a camera.
ENGINE_API bool MakeMapEditRay(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Start, FVector& End);
