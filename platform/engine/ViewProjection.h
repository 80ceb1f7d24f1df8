// A scene node's projection worked out once for many points: the view's
// axes and focal length. FSceneNode::Project projects through it, so a
// batch of points projected here lands where Project puts each.
#pragma once

#include "SceneNode.h"

struct FViewProjection
{
    explicit FViewProjection(const FSceneNode& Node);
    // Screen X and Y, the distance ahead and 1; behind the viewer (or on
    // its plane) W is 0.
    FPlane Project(const FVector& Point) const;

    FCoords Axes;
    FVector Origin;
    FLOAT Focal = 0.f;
    FLOAT HalfX = 0.f, HalfY = 0.f;
};
