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
    for (const TPoint& P : Points)
    {
        BoundingBox += P.Location + P.AxisNormal * P.Width * (1.f - WidthSplit) + Offset;
        BoundingBox += P.Location - P.AxisNormal * P.Width * WidthSplit + Offset;
    }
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
