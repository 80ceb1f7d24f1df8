// Steps shared by the roles that fade their pawn in and out (totems,
// devices, the base role): the pawn's alpha switch and value, the alpha
// a running fade has reached, and dropping the shadows at a fade-out.
#pragma once

#include "Pawn.h"
#include "roles/ActorRemoval.h"

// Turns alpha drawing of the pawn on or off; its render data is rebuilt.
inline void ZkSetPawnAlphaDrawing(APawn& Pawn, bool bOn)
{
    if (bOn)
        Pawn.ZkActorFlags |= AActor::ZKF_AlphaDrawing;
    else
        Pawn.ZkActorFlags &= ~AActor::ZKF_AlphaDrawing;
    Pawn.ClearRenderData();
}

inline void ZkSetPawnAlpha(APawn& Pawn, BYTE Alpha)
{
    Pawn.DrawAlpha = Alpha;
    Pawn.ClearRenderData();
}

// The alpha a fade has reached after Elapsed of Time seconds: above 255
// once a fade-in is over, below 0 once a fade-out is. A fade without a
// length is over at once.
inline INT ZkFadeAlpha(bool bFadeIn, FLOAT Elapsed, FLOAT Time)
{
    const FLOAT Done = Time > 0.f ? Elapsed / Time : 2.f;
    return bFadeIn ? static_cast<INT>(Done * 255.f) : static_cast<INT>(255.f - Done * 255.f);
}

// A pawn fading out drops its shadows at once (those still alive).
inline void ZkDestroyShadows(APawn& Pawn)
{
    for (AActor*& Shadow : Pawn.ShadowActors)
    {
        Shadow = ZkLiveActor(Shadow);
        ZkDestroyActor(Shadow);
    }
}
