// The ribbon's life: its settings on load, its points on spawn and clean-up,
// and the update that stores, moves and drops samples.
#include "render/RibbonEmitter.h"

#include "render/RibbonSampleList.h"

#include <cstring>

IMPLEMENT_CLASS(URibbonEmitter)

void FRibbonVertexStream::GetStreamData(void* Dest) const
{
    // An empty array has no element 0 to take the address of.
    if (Vertices.Num())
        std::memcpy(Dest, &Vertices(0), GetSize());
}

void URibbonEmitter::PostLoad()
{
    // Set before the base class runs, so that it already sees the limit of one; a loaded value is
    // overridden.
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
    // A sheet count of 0 or below still gives one sheet.
    ActiveSheetCount = SheetCount > 0 ? SheetCount : 1;
}

void URibbonEmitter::CleanUp()
{
    Super::CleanUp();
    // Once sampling is off, the stored points survive both clean-up and a new spawn.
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

// Looking at the first particle is enough, since the ribbon is limited to one.
FParticle* URibbonEmitter::ActiveHead()
{
    return Particles.Num() && (Particles(0).Flags & FParticle::PTF_Active) ? &Particles(0) : nullptr;
}

// The base update runs first because it can end the head's life, so the head is tested after it.
// Without an owner or a live head the base's count is returned, otherwise the number of ribbon
// points.
INT URibbonEmitter::UpdateParticles(FLOAT DeltaTime)
{
    const INT Result = Super::UpdateParticles(DeltaTime);
    if (!Owner || !ActiveHead())
        return Result;
    PlaceHeadAndBounds(RibbonPoints);
    if (bSampling && !bKilled)
    {
        FVector Location, Axis;
        // Goes in as the default width, which GetNewRibbonPoint can replace.
        FLOAT Width = RibbonWidth;
        GetNewRibbonPoint(&Location, &Axis, &Width);
        // A zero axis means there is no point, so the whole sample step is skipped for this
        // update.
        if (!Axis.IsZero())
            AddSample(Location, Axis, Width, DeltaTime);
    }
    else
        ShrinkStopped(DeltaTime);
    return RibbonPoints.Num();
}

// Builds the plain-point versions here, so that files which include just the class header can link
// its inline AddSample and ShrinkStopped.
template void URibbonEmitter::PlaceHeadAndBounds(const TArray<FRibbonPoint>&);
template void URibbonEmitter::AddSample(TArray<FRibbonPoint>&, FRibbonPoint&, const FVector&, const FVector&,
                                        FLOAT, FLOAT);
template void URibbonEmitter::ShrinkStopped(TArray<FRibbonPoint>&, FLOAT);
