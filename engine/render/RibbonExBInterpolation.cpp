// Ribbon B's trail: the samples become key points, and points are filled in
// between neighbouring keys (straight, on a Hermite curve with the scaled
// axis, or on the curves of the point and its edge), so that a swing
// sampled once a frame still draws as a smooth curve. After the first build
// only the newest segment is filled per drawn frame.
#include "render/RibbonEmitter.h"
#include "render/URibbonEmitterEx.h"

void URibbonEmitterEx_B::ProcessInterpolation()
{
    switch (InterpolationType)
    {
    case RINT_None:
        TrailPoints = RibbonPointsEx;
        break;
    case RINT_Linear:
        RibbonLinearInterpolation();
        break;
    case RINT_Hermite:
        RibbonHermiteInterpolation();
        break;
    case RINT_ByBonePoint:
        RibbonByBonePointInterpolation();
        break;
    default:
        break;
    }
}

void URibbonEmitterEx_B::RibbonLinearInterpolation()
{
    InterpolateTrail(RINT_Linear);
}

void URibbonEmitterEx_B::RibbonHermiteInterpolation()
{
    InterpolateTrail(RINT_Hermite);
}

void URibbonEmitterEx_B::RibbonByBonePointInterpolation()
{
    InterpolateTrail(RINT_ByBonePoint);
}

void URibbonEmitterEx_B::GetAdjustInterPointNum()
{
    InterPointCount = Max(ComputeInterPointCount(), 1);
}

namespace
{
FRibbonPointEx FreshPoint(const FRibbonPointEx& From)
{
    return FRibbonPointEx{From.Location, From.AxisNormal, From.Width};
}
} // namespace

void URibbonEmitterEx_B::InterpolateTrail(BYTE Type)
{
    // Four samples, the head among them, make the first three key points.
    KeyPointCount = RibbonPointsEx.Num() - 1;
    if (KeyPointCount < 3)
        return;
    if (TrailPoints.Num() == 0)
    {
        KeyPoints.Empty(RibbonPointsEx.Num());
        for (INT i = 1; i < RibbonPointsEx.Num(); i++)
            KeyPoints.AddItem(RibbonPointsEx(i));
        TrailPoints = KeyPoints;
        // Back to front, so that the keys still to visit keep their places.
        for (INT s = KeyPointCount - 2; s >= 0; s--)
            FillSegment(Type, s, s);
        return;
    }
    const FRibbonPointEx& Head = RibbonPointsEx(0);
    // A bone point that has not moved adds nothing.
    if (Type == RINT_ByBonePoint && KeyPoints.Num() && Head.Location == KeyPoints(0).Location)
        return;
    KeyPoints.InsertItem(0, FreshPoint(Head));
    KeyPoints.Remove(KeyPoints.Num() - 1);
    KeyPointCount = KeyPoints.Num();
    bool bRedone = false;
    for (INT s = KeyPointCount - 2; s >= 0; s--)
    {
        if (KeyPoints(s).Flags & FRibbonPointEx::RPF_Interpolated)
            continue;
        if (Type == RINT_ByBonePoint && !bRedone && s + 1 <= KeyPointCount - 2)
        {
            // The previous segment is filled again now that its newer
            // neighbour is known.
            bRedone = true;
            KeyPoints(s + 1).Flags &= ~FRibbonPointEx::RPF_Interpolated;
            const INT Old = Min(TrailPoints(0).KeyInterCount + 1, TrailPoints.Num());
            TrailPoints.Remove(0, Old);
            TrailPoints.InsertItem(0, FreshPoint(KeyPoints(s + 1)));
            FillSegment(Type, s + 1, 0);
        }
        TrailPoints.InsertItem(0, FreshPoint(KeyPoints(s)));
        FillSegment(Type, s, 0);
    }
}

void URibbonEmitterEx_B::LoadWorkingVectors(BYTE Type, INT s, INT t)
{
    const bool bPrev = s > 0, bAfterNext = s != KeyPointCount - 2;
    if (bPrev)
        PrevLocation = KeyPoints(s - 1).Location;
    CurLocation = KeyPoints(s).Location;
    NextLocation = KeyPoints(s + 1).Location;
    if (bAfterNext)
        AfterNextLocation = KeyPoints(s + 2).Location;
    // Hermite edges are the scaled axes of the trail's points around the
    // segment; by bone point the edge points of the keys. A trail point that
    // is not there (a trail cut short) leaves its edge as it was.
    auto Edge = [&](INT Offset, FVector& Out)
    {
        if (Type == RINT_Hermite)
        {
            if (TrailPoints.IsValidIndex(t + Offset))
            {
                const FRibbonPointEx& P = TrailPoints(t + Offset);
                Out = P.AxisNormal * (P.Width + 1.f);
            }
        }
        else if (KeyPoints.IsValidIndex(s + Offset))
            Out = KeyPoints(s + Offset).Edge();
    };
    if (bPrev)
        Edge(-1, PrevEdge);
    Edge(0, CurEdge);
    Edge(1, NextEdge);
    if (bAfterNext)
        Edge(2, AfterNextEdge);
    GetByBoneST1T2ET1T2();
}

void URibbonEmitterEx_B::FillSegment(BYTE Type, INT s, INT t)
{
    CurrentSegment = s;
    KeyPoints(s).Flags |= FRibbonPointEx::RPF_Interpolated;
    if (Type == RINT_Linear)
    {
        // A straight segment is measured as a straight curve from its own
        // ends, so that the length modes count on this segment.
        const FRibbonPointEx &A = TrailPoints(t), &B = TrailPoints(t + 1);
        CurLocation = A.Location, NextLocation = B.Location;
        CurTangent = NextTangent = NextLocation - CurLocation;
        CurEdge = A.Edge(), NextEdge = B.Edge();
        CurEdgeTangent = NextEdgeTangent = NextEdge - CurEdge;
    }
    else
        LoadWorkingVectors(Type, s, t);
    GetAdjustInterPointNum();
    const INT N = InterPointCount;
    TrailPoints(t).KeyInterCount = N;
    const FRibbonPointEx A = TrailPoints(t);
    TrailPoints.Insert(t + 1, N);
    const FRibbonPointEx B = TrailPoints(t + N + 1);
    for (INT k = 1; k <= N; k++)
    {
        const FLOAT p = static_cast<FLOAT>(k) / (N + 1);
        FRibbonPointEx& P = TrailPoints(t + k);
        P = FRibbonPointEx{};
        P.Width = A.Width;
        if (Type == RINT_Linear)
        {
            P.Location = A.Location + (B.Location - A.Location) * p;
            P.AxisNormal = RibbonSafeNormal(A.AxisNormal + (B.AxisNormal - A.AxisNormal) * p);
            continue;
        }
        P.Location = FVector3Hermite(&CurLocation, &CurTangent, &NextLocation, &NextTangent, p);
        const FVector E = FVector3Hermite(&CurEdge, &CurEdgeTangent, &NextEdge, &NextEdgeTangent, p);
        P.AxisNormal = RibbonSafeNormal(Type == RINT_Hermite ? E : E - P.Location);
    }
}
