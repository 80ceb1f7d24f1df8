// The ribbon's life: its settings on load, its points on spawn and clean-up,
// and the update that stores, moves and drops samples.
#include "render/RibbonEmitter.h"

#include "render/RibbonBones.h"

#include <cstring>

IMPLEMENT_CLASS(URibbonEmitter)

void FRibbonVertexStream::GetStreamData(void* Dest) const
{
    if (Vertices.Num())
        std::memcpy(Dest, &Vertices(0), GetSize());
}

void URibbonEmitter::PostLoad()
{
    MaxParticles = 1;
    Super::PostLoad();
}

void URibbonEmitter::PostEditChange()
{
    MaxParticles = 1;
    Super::PostEditChange();
}

void URibbonEmitter::Initialize(INT Count)
{
    Super::Initialize(Count);
    CurrentInterval = SampleTimer = SampleInterval;
    bShrinkTimed = 0;
    ActiveSheetCount = SheetCount > 0 ? SheetCount : 1;
}

void URibbonEmitter::CleanUp()
{
    Super::CleanUp();
    if (bSampling)
        RibbonPoints.Empty();
}

void URibbonEmitter::SpawnParticle(INT ParticleIndex, FLOAT SpawnTime, INT Flags, INT SpawnFlags,
                                   const FVector& LocalLocationOffset)
{
    Super::SpawnParticle(ParticleIndex, SpawnTime, Flags, SpawnFlags, LocalLocationOffset);
    if (bSampling)
        RibbonPoints.Empty();
    CurrentInterval = SampleInterval;
}

FLOAT URibbonEmitter::GetGlobalScale(FLOAT)
{
    const FParticle* Head = ActiveHead();
    return (BoolWord0 & EB0_SizeScalesGlobally) && Head ? Head->Size.X : 1.f;
}

FParticle* URibbonEmitter::ActiveHead()
{
    return Particles.Num() && (Particles(0).Flags & FParticle::PTF_Active) ? &Particles(0) : nullptr;
}

void URibbonEmitter::PlaceHeadAndBounds(const TArray<FRibbonPoint>& Points)
{
    ActiveHead()->Location = Owner->Location;
    const FVector Offset = CoordinateSystem == PTCS_Relative ? Owner->Location : FVector();
    for (const FRibbonPoint& P : Points)
    {
        BoundingBox += P.Location + P.AxisNormal * P.Width * (1.f - WidthSplit) + Offset;
        BoundingBox += P.Location - P.AxisNormal * P.Width * WidthSplit + Offset;
    }
}

INT URibbonEmitter::UpdateParticles(FLOAT DeltaTime)
{
    const INT Result = Super::UpdateParticles(DeltaTime);
    if (!Owner || !ActiveHead())
        return Result;
    PlaceHeadAndBounds(RibbonPoints);
    if (bSampling && !bKilled)
    {
        FVector Location, Axis;
        FLOAT Width = RibbonWidth;
        GetNewRibbonPoint(&Location, &Axis, &Width);
        if (!Axis.IsZero())
            AddSample(Location, Axis, Width, DeltaTime);
    }
    else
        ShrinkStopped(DeltaTime);
    return RibbonPoints.Num();
}

void URibbonEmitter::AddSample(const FVector& Location, const FVector& Axis, FLOAT Width, FLOAT DeltaTime)
{
    const bool bWasEmpty = RibbonPoints.Num() == 0;
    if (bWasEmpty)
        RibbonPoints.AddZeroed();
    const FRibbonPoint New{Location, Axis, Width};
    RibbonPoints(0) = New;

    const FVector Drift =
        RibbonToWorld(GMath_RotationCoords(Owner->Rotation), ActiveHead()->Velocity) * DeltaTime;
    for (INT i = 1; i < RibbonPoints.Num(); i++)
        RibbonPoints(i).Location += Drift;
    LastSample.Location += Drift;

    bool bIdle = false;
    SampleTimer += DeltaTime;
    if (SampleTimer >= CurrentInterval)
    {
        if (bWasEmpty || FDist(Location, LastSample.Location) >= MinSampleDistance ||
            (Axis | LastSample.AxisNormal) <= MinSampleAxisDot)
        {
            bShrinking = 0;
            RibbonPoints.InsertItem(1, New);
            SampleTimer = 0.f;
            LastSample = New;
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
        if (RibbonPoints.Num() > 1)
            RibbonPoints.Remove(RibbonPoints.Num() - 1);
        SampleTimer = 0.f;
    }
    if (RibbonPoints.Num() > MaxPoints)
        RibbonPoints.Remove(RibbonPoints.Num() - 1);
}

void URibbonEmitter::ShrinkStopped(FLOAT DeltaTime)
{
    if (!bShrinkTimed)
    {
        bShrinkTimed = 1;
        if (bShrinkWithLifetime)
        {
            // A single point takes the whole remaining life.
            const FParticle* Head = ActiveHead();
            const INT Gaps = Max(RibbonPoints.Num() - 1, 1);
            CurrentInterval = (Head->MaxLifetime - Head->Time) / Gaps;
        }
    }
    if (bShrinkWhenStopped && RibbonPoints.Num() >= 1)
    {
        bShrinking = 1;
        SampleTimer += DeltaTime;
        if (SampleTimer >= CurrentInterval)
        {
            SampleTimer = 0.f;
            RibbonPoints.Remove(RibbonPoints.Num() - 1);
        }
    }
}
