// Ribbon A: its samples smoothed by Hermite points inserted between every
// two neighbours each time it is drawn, drawn in its own fading colour.
#include "render/RibbonHermite.h"
#include "render/URibbonEmitterEx.h"

#include <utility>
#include <vector>

namespace
{
// The interpolation's buffers, the thread's, kept between frames.
struct FFillBuffers
{
    TArray<FRibbonPoint> Points;
    std::vector<FRibbonPoint> Filled;
    std::vector<INT> First, Count;
};

// Reached once a call through a function of its own: in a shared library
// every use of a thread's variable is a call, which the compiler repeats
// after each call it makes.
[[gnu::noinline]] FFillBuffers& FillBuffers()
{
    thread_local FFillBuffers Buffers;
    return Buffers;
}
} // namespace

INT URibbonEmitterEx_A::UpdateParticles(FLOAT DeltaTime)
{
    LastDeltaTime = DeltaTime;
    if (!bRenderUpdate)
    {
        if (bDying)
            FadeOwnColour(DeltaTime);
        return 0;
    }
    const INT Result = UParticleEmitter::UpdateParticles(DeltaTime);
    if (!Owner || !ActiveHead())
        return Result;
    PlaceHeadAndBounds(RibbonPoints);
    if (!bSampling || bKilled)
    {
        // The drawn shape stays as it was while the points run out.
        ShrinkStopped(DeltaTime);
        return RibbonPoints.Num();
    }
    FVector Location, Axis;
    FLOAT Width = RibbonWidth;
    GetNewRibbonPointEx(&Location, &Axis, &Width);
    if (Axis.IsZero())
        return RibbonPoints.Num();
    AddSample(Location, Axis, Width, DeltaTime);
    AdjustedPoints = RibbonPoints;
    AdjustRibbonByBonePointInterpolation();
    return AdjustedPoints.Num();
}

void URibbonEmitterEx_A::AdjustRibbonByBonePointInterpolation()
{
    const INT n = AdjustedPoints.Num();
    if (n <= 2)
        return;
    // The points are taken out and the filled list built in their place;
    // the buffers are the thread's, kept between frames.
    FFillBuffers& Buffers = FillBuffers();
    TArray<FRibbonPoint>& P = Buffers.Points;
    std::swap(P, AdjustedPoints);
    auto Edge = [](const FRibbonPoint& Point) { return Point.Location + Point.AxisNormal * Point.Width; };
    // Back to front, as if each segment's points were inserted in place:
    // the point after the segment's end is then the first point filled into
    // the segment after it. The filled points are gathered and put in place
    // once, so that the list is not shifted for every segment.
    std::vector<FRibbonPoint>& Filled = Buffers.Filled;
    std::vector<INT>& First = Buffers.First;
    std::vector<INT>& Count = Buffers.Count;
    Filled.clear();
    First.assign(n - 1, 0);
    Count.assign(n - 1, 0);
    for (INT i = n - 2; i >= 0; i--)
    {
        CurLocation = P(i).Location;
        NextLocation = P(i + 1).Location;
        CurEdge = Edge(P(i));
        NextEdge = Edge(P(i + 1));
        if (i > 0)
        {
            PrevLocation = P(i - 1).Location;
            PrevEdge = Edge(P(i - 1));
        }
        if (i < n - 2)
        {
            const FRibbonPoint& After = Count[i + 1] ? Filled[First[i + 1]] : P(i + 2);
            AfterNextLocation = After.Location;
            AfterNextEdge = Edge(After);
        }
        NextTangent = NextLocation - CurLocation;
        NextEdgeTangent = NextEdge - CurEdge;
        CurTangent = i == 0 ? NextTangent : CurLocation - PrevLocation;
        CurEdgeTangent = i == 0 ? NextEdgeTangent : CurEdge - PrevEdge;

        InterPointCount = Max(ComputeInterPointCount(), 0);
        First[i] = static_cast<INT>(Filled.size());
        Count[i] = InterPointCount;
        for (INT j = 1; j <= InterPointCount; j++)
        {
            const FRibbonHermite Curve(static_cast<FLOAT>(j) / (InterPointCount + 1));
            FRibbonPoint Point;
            Point.Location = Curve.Of(CurLocation, CurTangent, NextLocation, NextTangent);
            Point.AxisNormal = RibbonSafeNormal(Curve.Of(CurEdge, CurEdgeTangent, NextEdge, NextEdgeTangent) -
                                                Point.Location);
            Point.Width = P(i).Width;
            Filled.push_back(Point);
        }
    }
    AdjustedPoints.Empty(n + static_cast<INT>(Filled.size()));
    for (INT i = 0; i < n; i++)
    {
        AdjustedPoints.AddItem(P(i));
        if (i < n - 1)
            for (INT j = 0; j < Count[i]; j++)
                AdjustedPoints.AddItem(Filled[First[i] + j]);
    }
}

INT URibbonEmitterEx_A::RenderParticles(FDynamicActor*, FLevelSceneNode*, TList<FDynamicLight*>*,
                                        FRenderInterface* RI)
{
    bRenderUpdate = 1;
    UpdateParticles(LastDeltaTime);
    bRenderUpdate = 0;
    FParticle* Head = ActiveHead();
    if (AdjustedPoints.Num() < 2 || !Head)
        return 0;
    // The head never expires while the ribbon is drawn.
    Head->MaxLifetime = Head->Time + 1.f;
    auto Channel = [](INT C) { return static_cast<BYTE>(Clamp(C, 0, 255)); };
    const FColor Colour(Channel(ColorR), Channel(ColorG), Channel(ColorB), Channel(ColorA));
    return DrawRibbon(AdjustedPoints, &Colour, RI);
}
