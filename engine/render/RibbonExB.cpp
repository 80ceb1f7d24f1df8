// Ribbon B's update: the tick decays the length and fades the colour; the
// render samples the bones, extends the trail by one key segment, measures
// the length and cuts the trail to it.
#include "render/RibbonSampleList.h"
#include "render/URibbonEmitterEx.h"

template void URibbonEmitter::PlaceHeadAndBounds(const TArray<FRibbonPointEx>&);
template void URibbonEmitter::AddSample(TArray<FRibbonPointEx>&, FRibbonPointEx&, const FVector&,
                                        const FVector&, FLOAT, FLOAT);
template void URibbonEmitter::ShrinkStopped(TArray<FRibbonPointEx>&, FLOAT);

namespace
{
FLOAT EdgeStep(const TArray<FRibbonPointEx>& Points, INT i)
{
    return FDist(Points(i).Edge(), Points(i + 1).Edge());
}

// From the edge of point i + 1 back towards that of point i.
FVector BackAlongEdge(const TArray<FRibbonPointEx>& Points, INT i)
{
    return RibbonSafeNormal(Points(i).Edge() - Points(i + 1).Edge());
}

bool DrawsSamplePoints(BYTE DrawMode)
{
    return DrawMode == RDM_Billboards || DrawMode == RDM_BoxStrands;
}
} // namespace

INT URibbonEmitterEx_B::UpdateParticles(FLOAT DeltaTime)
{
    LastDeltaTime = DeltaTime;
    if (!bRenderUpdate)
    {
        if (!bLengthDecayedInRender && RibbonLength > 0.f)
            DecayLength(DeltaTime);
        bLengthDecayedInRender = 0;
        if (bDying)
            FadeWhileDying(DeltaTime);
        return 0;
    }
    const INT Result = UParticleEmitter::UpdateParticles(DeltaTime);
    if (!Owner || !ActiveHead())
        return Result;
    PlaceHeadAndBounds(RibbonPointsEx);
    if (!bSampling || bKilled)
    {
        // The trail keeps its last shape while the samples run out.
        ShrinkStopped(RibbonPointsEx, DeltaTime);
        return RibbonPointsEx.Num();
    }
    FVector Location, Axis;
    FLOAT Width = RibbonWidth;
    GetNewRibbonPointEx(&Location, &Axis, &Width);
    if (Axis.IsZero())
        return RibbonPointsEx.Num();
    AddSample(RibbonPointsEx, LastSampleEx, Location, Axis, Width, DeltaTime);
    ProcessInterpolation();
    // Emptied with their room kept: they are rebuilt every drawn frame.
    DrawPoints.Empty(DrawPoints.Num());
    if (DrawsSamplePoints(DrawMode))
        SamplePoints.Empty(SamplePoints.Num());
    if (TrailPoints.Num())
    {
        MeasureLength(DeltaTime);
        BuildDrawnList();
    }
    return DrawPoints.Num();
}

void URibbonEmitterEx_B::DecayLength(FLOAT DeltaTime)
{
    if (bStepLengthDecay)
    {
        // Without a positive interval there is no step to take.
        LengthDecayTimer += DeltaTime;
        while (LengthDecayInterval > 0.f && LengthDecayTimer > LengthDecayInterval)
        {
            RibbonLength *= LengthDecayFactor;
            LengthDecayTimer -= LengthDecayInterval;
        }
    }
    else
        RibbonLength -= DeltaTime * LengthDecayRate;
    if (RibbonLength <= DeadLength)
    {
        RibbonLength = DeadLength;
        bFinished = 1;
    }
    if (bClampLength)
        RibbonLength = Clamp(RibbonLength, MinLength, MaxLength);
}

void URibbonEmitterEx_B::FadeWhileDying(FLOAT DeltaTime)
{
    if (ColorA > 0)
        ColorA = static_cast<INT>(ColorA - DeltaTime * FadeSpeed);
    if (DrawStyle != 1)
    {
        // The colour falls with the alpha, once a tick.
        for (INT* Channel : {&ColorR, &ColorG, &ColorB})
            if (*Channel > 0)
                *Channel = static_cast<INT>(*Channel * ColorA * (1.f / 255));
        if (ColorR <= FadeThreshold || ColorG <= FadeThreshold || ColorB <= FadeThreshold)
            bFinished = 1;
    }
    if (ColorA <= FadeThreshold)
        bFinished = 1;
}

void URibbonEmitterEx_B::MeasureLength(FLOAT DeltaTime)
{
    const INT n = TrailPoints.Num();
    if (RibbonLength == 0.f)
    {
        // A new ribbon starts with its whole trail.
        for (INT i = 0; i + 1 < n; i++)
            RibbonLength += EdgeStep(TrailPoints, i);
        return;
    }
    // Only the newest segment grows the length: up to the second key point.
    INT Keys = 0;
    for (INT i = 0; i + 1 < n; i++)
    {
        if (TrailPoints(i).KeyInterCount != 0 && ++Keys == 2)
            break;
        RibbonLength += EdgeStep(TrailPoints, i);
    }
    DecayLength(DeltaTime);
    bLengthDecayedInRender = 1;
}

void URibbonEmitterEx_B::BuildDrawnList()
{
    const INT n = TrailPoints.Num();
    KeyPointCount = n;
    const bool bSamples = DrawsSamplePoints(DrawMode) && SamplePointCount > 0;
    const FLOAT Step = bSamples ? RibbonLength / SamplePointCount : 0.f;
    FLOAT Acc = 0.f;
    INT Keys = 0;
    for (INT i = 0; i + 1 < n; i++)
    {
        DrawPoints.AddItem(TrailPoints(i));
        if (TrailPoints(i).KeyInterCount != 0)
            Keys++;
        Acc += EdgeStep(TrailPoints, i);
        const FVector Back = BackAlongEdge(TrailPoints, i);
        // Sample m lies m * Step along the edge line from the head.
        while (bSamples && SamplePoints.Num() < SamplePointCount && Acc >= (SamplePoints.Num() + 1) * Step)
            SamplePoints.AddItem(TrailPoints(i + 1).Edge() + Back * (Acc - (SamplePoints.Num() + 1) * Step));
        if (Acc >= RibbonLength)
        {
            // The last drawn point is moved back so that its edge lies at the
            // ribbon length.
            FRibbonPointEx End = TrailPoints(i + 1);
            End.Location += Back * (Acc - RibbonLength);
            DrawPoints.AddItem(End);
            ShortenTrail(i, Keys);
            return;
        }
    }
    DrawPoints.AddItem(TrailPoints.Last());
}

void URibbonEmitterEx_B::ShortenTrail(INT Cut, INT Keys)
{
    // Two key segments stay for the next update's fill.
    INT Keep = Cut + 1;
    for (INT j = Cut + 1; Keys < 2; j++)
    {
        if (j >= TrailPoints.Num())
            return;
        if (TrailPoints(j).KeyInterCount != 0)
            Keys++;
        Keep = j;
    }
    TrailPoints.Remove(Keep + 1, TrailPoints.Num() - Keep - 1);
}
