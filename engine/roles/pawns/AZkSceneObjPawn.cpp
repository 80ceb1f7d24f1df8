#include "roles/pawns/AZkSceneObjPawn.h"

namespace
{
// Shadow traces of the engine.
const DWORD TRACE_Shadows = 0x100;
} // namespace

// Shadow and visibility traces hit a shown scene object; any other trace
// hits a colliding one only as "other" actors are hit, never as a pawn.
INT AZkSceneObjPawn::ShouldTrace(AActor*, DWORD TraceFlags)
{
    if (TraceFlags & (TRACE_Shadows | TRACE_Visible))
        return !bHidden;
    return bCollideActors ? static_cast<INT>(TraceFlags & TRACE_Others) : 0;
}

UBOOL AZkSceneObjPawn::SetFadeAlpha(BYTE Alpha)
{
    if (!Super::SetFadeAlpha(Alpha))
        return 0;
    if (!Mesh && !StaticMesh)
        return 1;
    DrawAlpha = FadeAlpha;
    if (FadeAlpha < 255)
        ZkActorFlags |= ZKF_AlphaDrawing;
    else
        ZkActorFlags &= ~ZKF_AlphaDrawing;
    AppliedFadeAlpha = FadeAlpha;
    return 1;
}
