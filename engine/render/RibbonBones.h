// The two bones a ribbon takes its points from, and the frame changes the
// sampling uses.
#pragma once

#include "render/RibbonEmitter.h"

// V given in Frame's axes, in world terms.
inline FVector RibbonToWorld(const FCoords& Frame, const FVector& V)
{
    return Frame.XAxis * V.X + Frame.YAxis * V.Y + Frame.ZAxis * V.Z;
}

// V in Frame's axes.
inline FVector RibbonToLocal(const FCoords& Frame, const FVector& V)
{
    return {V | Frame.XAxis, V | Frame.YAxis, V | Frame.ZAxis};
}

// The bones found: their frames and their points (origin plus the bone's
// offset in its own frame).
struct FRibbonBones
{
    FCoords Start, End;
    FVector StartPoint, EndPoint;
    bool bEnd = false;
};

enum ERibbonBonesResult
{
    RBONES_None,     // no bones in use: the point comes from the actor
    RBONES_Unusable, // the mesh has no skeletal instance: nothing is sampled
    RBONES_Found,
};

// Looks the bones up on the mesh of the actor the emitter follows. A missing
// start bone turns bone tracking off for good (axis PAXIS_AxisNormal), with a
// warning when bWarnStart; a missing end bone of a bone-to-bone axis turns it
// into the start bone's direction.
ERibbonBonesResult FindRibbonBones(URibbonEmitter& Ribbon, FRibbonBones& Out, bool bWarnStart = true);
