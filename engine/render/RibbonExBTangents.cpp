// Ribbon B's Hermite tangents: each taken from a chosen difference of the
// segment's points and edges, then reversed and scaled. The edge tangents
// use the same table as the point tangents with points and edges swapped.
#include "render/URibbonEmitterEx.h"

namespace
{
enum ESegmentKind
{
    SEG_Last,
    SEG_First,
    SEG_Inner,
};

// The segment's own vectors (0 before, 1 its start, 2 its end, 3 after)
// and the other kind's (edges for points, points for edges).
struct FSegmentVectors
{
    const FVector* Own[4];
    const FVector* Other[4];
};

FVector Half(const FVector& A, const FVector& B)
{
    return (A + B) * 0.5f;
}

// The tangent at the segment's start by source; a source above 4 keeps the
// previous tangent.
void StartTangent(const FSegmentVectors& V, BYTE Source, ESegmentKind Kind, FVector& Out)
{
    const FVector &P0 = *V.Own[0], &P1 = *V.Own[1], &P2 = *V.Own[2];
    const FVector &Q0 = *V.Other[0], &Q1 = *V.Other[1], &Q2 = *V.Other[2];
    switch (Source)
    {
    case 0:
        Out = Kind == SEG_First ? P2 - P1 : P1 - P0;
        break;
    case 1:
        Out = Kind == SEG_First ? Half(P1 - Q1, P2 - P1) : P1 - Q0;
        break;
    case 2:
        Out = P1 - Q1;
        break;
    case 3:
        Out = P1 - Q2;
        break;
    case 4:
        Out = P1 - P2;
        break;
    default:
        break;
    }
}

// The tangent at the segment's end by source.
void EndTangent(const FSegmentVectors& V, BYTE Source, ESegmentKind Kind, FVector& Out)
{
    const FVector &P1 = *V.Own[1], &P2 = *V.Own[2], &P3 = *V.Own[3];
    const FVector &Q1 = *V.Other[1], &Q2 = *V.Other[2], &Q3 = *V.Other[3];
    const bool bLast = Kind == SEG_Last;
    switch (Source)
    {
    case 0:
        Out = P2 - P1;
        break;
    case 1:
        Out = P2 - Q1;
        break;
    case 2:
        Out = P2 - Q2;
        break;
    case 3:
        Out = bLast ? Half(P2 - Q2, P1 - P2) : P2 - Q3;
        break;
    case 4:
        Out = bLast ? P1 - P2 : P2 - P3;
        break;
    default:
        break;
    }
}

void Finish(FVector& Tangent, BYTE Negate, FLOAT Scale)
{
    if (Negate == 1)
        Tangent *= -1.f;
    Tangent *= Scale;
}
} // namespace

void URibbonEmitterEx_B::GetByBoneST1T2ET1T2()
{
    const ESegmentKind Kind = CurrentSegment == KeyPointCount - 2 ? SEG_Last
                              : CurrentSegment == 0               ? SEG_First
                                                                  : SEG_Inner;
    const FSegmentVectors Points{{&PrevLocation, &CurLocation, &NextLocation, &AfterNextLocation},
                                 {&PrevEdge, &CurEdge, &NextEdge, &AfterNextEdge}};
    const FSegmentVectors Edges{{&PrevEdge, &CurEdge, &NextEdge, &AfterNextEdge},
                                {&PrevLocation, &CurLocation, &NextLocation, &AfterNextLocation}};
    StartTangent(Points, CurTangentSource, Kind, CurTangent);
    Finish(CurTangent, CurTangentNegate, CurTangentScale);
    EndTangent(Points, NextTangentSource, Kind, NextTangent);
    Finish(NextTangent, NextTangentNegate, NextTangentScale);
    StartTangent(Edges, CurEdgeTangentSource, Kind, CurEdgeTangent);
    Finish(CurEdgeTangent, CurEdgeTangentNegate, CurEdgeTangentScale);
    EndTangent(Edges, NextEdgeTangentSource, Kind, NextEdgeTangent);
    Finish(NextEdgeTangent, NextEdgeTangentNegate, NextEdgeTangentScale);
}
