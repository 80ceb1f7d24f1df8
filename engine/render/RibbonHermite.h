// The weights of the extended ribbons' Hermite curve at one parameter:
// worked out once for the points of a segment's place and its edge alike,
// inline, as the trails fill hundreds of points a frame.
#pragma once

#include "EngineTypes.h"

struct FRibbonHermite
{
    explicit FRibbonHermite(FLOAT t)
    {
        const FLOAT t2 = t * t, t3 = t2 * t;
        P0 = 2.f * t3 - 3.f * t2 + 1.f;
        T0 = t3 - 2.f * t2 + t;
        P1 = -2.f * t3 + 3.f * t2;
        T1 = t3 - t2;
    }
    // The curve from A (tangent TA) to B (tangent TB) at the parameter.
    FVector Of(const FVector& A, const FVector& TA, const FVector& B, const FVector& TB) const
    {
        return A * P0 + TA * T0 + B * P1 + TB * T1;
    }

    FLOAT P0, T0, P1, T1;
};
