// The extended ribbons' shared parts: the frame-rate estimate, the Hermite
// curve, the count of points to insert in a segment and the dying fade.
#include "Stats.h"
#include "render/RibbonHermite.h"
#include "render/URibbonEmitterEx.h"

// One value for the program; the last frame's time is read from the
// engine's frame statistics.
FLOAT URibbonEmitterEx_Base::AverageFrameTime = 0.f;

void URibbonEmitterEx_Base::Initialize(INT Count)
{
    Super::Initialize(Count);
    if (InterPointMode != IPM_FrameRate && InterPointMode != IPM_FrameRateSafe)
        return;
    const FLOAT F = GStats.FrameMs / 1000.f;
    AverageFrameTime = AverageFrameTime == 0.f ? F : 0.98f * AverageFrameTime + 0.02f * F;
    if (InterPointMode == IPM_FrameRate)
        FrameRateEstimate = F != 0.f ? static_cast<INT>(1.f / F) : 0;
    else
        FrameRateEstimateSafe = AverageFrameTime != 0.f ? static_cast<INT>(1.f / AverageFrameTime) : 0;
}

FVector URibbonEmitterEx_Base::FVector3Hermite(const FVector* P0, const FVector* T0, const FVector* P1,
                                               const FVector* T1, FLOAT t)
{
    return FRibbonHermite(t).Of(*P0, *T0, *P1, *T1);
}

FLOAT URibbonEmitterEx_Base::CurveLength(const FVector& P0, const FVector& T0, const FVector& P1,
                                         const FVector& T1) const
{
    FLOAT Sum = 0.f;
    const FLOAT Steps = static_cast<FLOAT>(LengthSteps + 1);
    for (INT k = 0; k <= LengthSteps; k++)
        Sum += FDist(FVector3Hermite(&P0, &T0, &P1, &T1, (k + 1) / Steps),
                     FVector3Hermite(&P0, &T0, &P1, &T1, k / Steps));
    return Sum;
}

FLOAT URibbonEmitterEx_Base::CurveFirstStep(const FVector& P0, const FVector& T0, const FVector& P1,
                                            const FVector& T1) const
{
    // With no step at all (LengthSteps -1) the first step is taken as nothing.
    if (LengthSteps + 1 == 0)
        return 0.f;
    const FLOAT t1 = 1.f / (LengthSteps + 1);
    return FDist(FVector3Hermite(&P0, &T0, &P1, &T1, t1), P0);
}

INT URibbonEmitterEx_Base::ComputeInterPointCount() const
{
    switch (InterPointMode)
    {
    case IPM_Fixed:
        return InterPointNum;
    case IPM_ArcLength:
    case IPM_FirstStep:
    {
        // Without a spacing to divide by, no point is inserted.
        if (InterPointSpacing <= 0.f)
            return 0;
        FLOAT Length;
        if (InterPointMode == IPM_ArcLength)
            Length = Max(CurveLength(CurLocation, CurTangent, NextLocation, NextTangent),
                         CurveLength(CurEdge, CurEdgeTangent, NextEdge, NextEdgeTangent));
        else
            Length =
                Max(CurveFirstStep(CurLocation, CurTangent, NextLocation, NextTangent) * LengthSteps + 1.f,
                    CurveFirstStep(CurEdge, CurEdgeTangent, NextEdge, NextEdgeTangent) * LengthSteps + 1.f);
        return static_cast<INT>(Length / InterPointSpacing) - 1;
    }
    case IPM_FrameRate:
    case IPM_FrameRateSafe:
    {
        // A frame-rate band that is empty or reversed gives the most points.
        if (HighFrameRate <= LowFrameRate)
            return MaxInterPoints;
        const INT Estimate = InterPointMode == IPM_FrameRate ? FrameRateEstimate : FrameRateEstimateSafe;
        const INT R = Clamp(Estimate, LowFrameRate, HighFrameRate);
        return MaxInterPoints -
               static_cast<INT>(static_cast<FLOAT>(R - LowFrameRate) / (HighFrameRate - LowFrameRate) *
                                (MaxInterPoints - MinInterPoints));
    }
    default:
        return 0;
    }
}

void URibbonEmitterEx_Base::FadeOwnColour(FLOAT DeltaTime)
{
    const FLOAT Step = DeltaTime * FadeSpeed;
    auto Fade = [Step](INT& Channel)
    {
        if (Channel > 0)
            Channel = static_cast<INT>(Channel - Step);
    };
    const bool bAlphaOnly = DrawStyle == 1;
    Fade(ColorA);
    if (!bAlphaOnly)
    {
        Fade(ColorR);
        Fade(ColorG);
        Fade(ColorB);
    }
    const FLOAT T = FadeThreshold;
    if (ColorA <= T || (!bAlphaOnly && (ColorR <= T || ColorG <= T || ColorB <= T)))
        bFinished = 1;
}
