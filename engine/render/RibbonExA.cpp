// Ribbon A: its samples smoothed by Hermite points inserted between every
// two neighbours each time it is drawn, drawn in its own fading colour.
#include "render/URibbonEmitterEx.h"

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
    auto Edge = [this](INT i)
    {
        const FRibbonPoint& P = AdjustedPoints(i);
        return P.Location + P.AxisNormal * P.Width;
    };
    // Back to front, so that insertions leave the points still to visit.
    for (INT i = n - 2; i >= 0; i--)
    {
        CurLocation = AdjustedPoints(i).Location;
        NextLocation = AdjustedPoints(i + 1).Location;
        CurEdge = Edge(i);
        NextEdge = Edge(i + 1);
        if (i > 0)
        {
            PrevLocation = AdjustedPoints(i - 1).Location;
            PrevEdge = Edge(i - 1);
        }
        if (i < n - 2)
        {
            AfterNextLocation = AdjustedPoints(i + 2).Location;
            AfterNextEdge = Edge(i + 2);
        }
        NextTangent = NextLocation - CurLocation;
        NextEdgeTangent = NextEdge - CurEdge;
        CurTangent = i == 0 ? NextTangent : CurLocation - PrevLocation;
        CurEdgeTangent = i == 0 ? NextEdgeTangent : CurEdge - PrevEdge;

        InterPointCount = Max(ComputeInterPointCount(), 0);
        const FLOAT Width = AdjustedPoints(i).Width;
        AdjustedPoints.Insert(i + 1, InterPointCount);
        for (INT j = 1; j <= InterPointCount; j++)
        {
            const FLOAT t = static_cast<FLOAT>(j) / (InterPointCount + 1);
            FRibbonPoint& P = AdjustedPoints(i + j);
            P.Location = FVector3Hermite(&CurLocation, &CurTangent, &NextLocation, &NextTangent, t);
            P.AxisNormal = RibbonSafeNormal(
                FVector3Hermite(&CurEdge, &CurEdgeTangent, &NextEdge, &NextEdgeTangent, t) - P.Location);
            P.Width = Width;
        }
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
