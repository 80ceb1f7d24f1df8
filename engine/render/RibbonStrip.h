// What the ribbons' strips share: the direction the sheets turn around,
// the texture U of a point with the moving tail's end smoothing, and the
// transform of relative coordinates.
#pragma once

#include "Actor.h"
#include "render/RibbonEmitter.h"

// Relative points are drawn turned by Ref's rotation and moved to its
// location.
inline FMatrix RibbonFrameMatrix(const AActor& Ref)
{
    const FCoords C = GMath_RotationCoords(Ref.Rotation);
    FMatrix M;
    const FVector Rows[3] = {C.XAxis, C.YAxis, C.ZAxis};
    for (int r = 0; r < 3; r++)
        M.M[r][0] = Rows[r].X, M.M[r][1] = Rows[r].Y, M.M[r][2] = Rows[r].Z;
    return M * FMatrix::Translation(Ref.Location);
}

// The direction the sheets turn around at point i of n.
template <class TPoint> FVector RibbonSheetDirection(const TArray<TPoint>& P, INT i, INT n)
{
    if (i >= 2)
        return RibbonSafeNormal(P(i).Location - P(i - 1).Location);
    // The second point of a two-point ribbon has no point after it: it
    // turns around the same segment as the head.
    if (i + 1 >= n)
        return RibbonSafeNormal(P(i).Location - P(i - 1).Location);
    FVector D = RibbonSafeNormal(P(i + 1).Location - P(i).Location);
    if (D.IsZero() && i + 2 < n)
        D = RibbonSafeNormal(P(i + 2).Location - P(i).Location);
    return D;
}

// How a strip of Count points moves this frame: f is the share of the
// sample interval gone by.
struct FRibbonStripTiming
{
    FLOAT f = 0.f;
    bool bTailMoving = false;
    bool bGrowing = false;
    bool bShrinking = false;

    FRibbonStripTiming(const URibbonEmitter& R, INT Count)
    {
        // A zero interval (a setting the ribbon does not support) counts as
        // no progress rather than dividing by zero.
        f = R.CurrentInterval > 0.f ? Clamp(R.SampleTimer, 0.f, R.CurrentInterval) / R.CurrentInterval : 0.f;
        const bool bStopped = !R.bSampling || R.bKilled;
        bShrinking = R.bShrinking;
        bTailMoving = (R.bSampling && Count == R.MaxPoints) || (bStopped && R.bShrinkWhenStopped) ||
                      (R.bSampling && R.bShrinkWhenIdle && R.bShrinking);
        bGrowing = R.bSampling && !R.bShrinking && Count < R.MaxPoints;
    }
    // The U parameter of interior point i of n (0 < i < n - 1).
    FLOAT InteriorU(INT i, INT n) const
    {
        const FLOAT b = 1.f / (n - 1);
        FLOAT t;
        if (!(bTailMoving && bShrinking) && !bGrowing)
            t = (i + f) / (n - 1);
        else if (!bShrinking)
            t = (i + f) * ((1.f / n - b) * f + b);
        else
            t = ((1.f / (n - 2) - b) * f + b) * i;
        return Clamp(t, 0.f, 1.f);
    }
    // Whether point i's vertices slide towards the point before it by f.
    bool Smoothed(INT i, INT n) const
    {
        return bTailMoving && ((i == 1 && !bShrinking) || (i == n - 1 && !bGrowing));
    }
};
