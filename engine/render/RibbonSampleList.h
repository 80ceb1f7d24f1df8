// The sampled point list of a ribbon, for any point record that starts with
// Location, AxisNormal and Width: the head placed and the box grown, a
// sample stored, moved and dropped, and the shrink once sampling stops.
#pragma once

#include "render/RibbonBones.h"
#include "render/RibbonEmitter.h"

template <class TPoint> void URibbonEmitter::PlaceHeadAndBounds(const TArray<TPoint>& Points)
{
    ActiveHead()->Location = Owner->Location;
    const FVector Offset = CoordinateSystem == PTCS_Relative ? Owner->Location : FVector();
    if (!Points.Num())
        return;
    // The points' own bounds first, in place (as the box grows: a missing
    // number gives way to the other), then the box grown by them once.
    auto Lower = [](FLOAT A, FLOAT B) { return (B < A || A != A) ? B : A; };
    auto Upper = [](FLOAT A, FLOAT B) { return (B > A || A != A) ? B : A; };
    FVector Lo, Hi;
    for (INT i = 0; i < Points.Num(); i++)
    {
        const TPoint& P = Points(i);
        const FVector Edges[2] = {P.Location + P.AxisNormal * P.Width * (1.f - WidthSplit) + Offset,
                                  P.Location - P.AxisNormal * P.Width * WidthSplit + Offset};
        for (INT e = 0; e < 2; e++)
        {
            const FVector& E = Edges[e];
            if (i == 0 && e == 0)
            {
                Lo = Hi = E;
                continue;
            }
            Lo = FVector(Lower(Lo.X, E.X), Lower(Lo.Y, E.Y), Lower(Lo.Z, E.Z));
            Hi = FVector(Upper(Hi.X, E.X), Upper(Hi.Y, E.Y), Upper(Hi.Z, E.Z));
        }
    }
    BoundingBox += Lo;
    BoundingBox += Hi;
}

template <class TPoint>
void URibbonEmitter::AddSample(TArray<TPoint>& Points, TPoint& Last, const FVector& Location,
                               const FVector& Axis, FLOAT Width, FLOAT DeltaTime)
{
    const bool bWasEmpty = Points.Num() == 0;
    if (bWasEmpty)
        Points.AddZeroed();
    const TPoint New{Location, Axis, Width};
    Points(0) = New;

    const FVector Drift =
        RibbonToWorld(GMath_RotationCoords(Owner->Rotation), ActiveHead()->Velocity) * DeltaTime;
    for (INT i = 1; i < Points.Num(); i++)
        Points(i).Location += Drift;
    Last.Location += Drift;

    bool bIdle = false;
    SampleTimer += DeltaTime;
    if (SampleTimer >= CurrentInterval)
    {
        if (bWasEmpty || FDist(Location, Last.Location) >= MinSampleDistance ||
            (Axis | Last.AxisNormal) <= MinSampleAxisDot)
        {
            bShrinking = 0;
            Points.InsertItem(1, New);
            SampleTimer = 0.f;
            Last = New;
        }
        else
        {
            SampleTimer = CurrentInterval;
            bIdle = true;
        }
    }
    if (bIdle && bShrinkWhenIdle)
    {
        bShrinking = 1;
        if (Points.Num() > 1)
            Points.Remove(Points.Num() - 1);
        SampleTimer = 0.f;
    }
    if (Points.Num() > MaxPoints)
        Points.Remove(Points.Num() - 1);
}

template <class TPoint> void URibbonEmitter::ShrinkStopped(TArray<TPoint>& Points, FLOAT DeltaTime)
{
    if (!bShrinkTimed)
    {
        bShrinkTimed = 1;
        if (bShrinkWithLifetime)
        {
            // A single point takes the whole remaining life.
            const FParticle* Head = ActiveHead();
            const INT Gaps = Max(Points.Num() - 1, 1);
            CurrentInterval = (Head->MaxLifetime - Head->Time) / Gaps;
        }
    }
    if (bShrinkWhenStopped && Points.Num() >= 1)
    {
        bShrinking = 1;
        SampleTimer += DeltaTime;
        if (SampleTimer >= CurrentInterval)
        {
            SampleTimer = 0.f;
            Points.Remove(Points.Num() - 1);
        }
    }
}
