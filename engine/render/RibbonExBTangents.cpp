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

const FVector& OwnAt(const FSegmentVectors& V, INT i)
{
    return *V.Own[i];
}
const FVector& OtherAt(const FSegmentVectors& V, INT i)
{
    return *V.Other[i];
}

// A tangent's formula for the segment's kind; the tables hold one row per
// source byte (0 to 4), and a source above 4 keeps the previous tangent.
using FRibbonTangentRow = FVector (*)(const FSegmentVectors& V, ESegmentKind Kind);

const FRibbonTangentRow StartTangentRows[] = {
    [](const FSegmentVectors& V, ESegmentKind Kind)
    { return Kind == SEG_First ? OwnAt(V, 2) - OwnAt(V, 1) : OwnAt(V, 1) - OwnAt(V, 0); },
    [](const FSegmentVectors& V, ESegmentKind Kind)
    {
        return Kind == SEG_First ? Half(OwnAt(V, 1) - OtherAt(V, 1), OwnAt(V, 2) - OwnAt(V, 1))
                                 : OwnAt(V, 1) - OtherAt(V, 0);
    },
    [](const FSegmentVectors& V, ESegmentKind) { return OwnAt(V, 1) - OtherAt(V, 1); },
    [](const FSegmentVectors& V, ESegmentKind) { return OwnAt(V, 1) - OtherAt(V, 2); },
    [](const FSegmentVectors& V, ESegmentKind) { return OwnAt(V, 1) - OwnAt(V, 2); },
};

const FRibbonTangentRow EndTangentRows[] = {
    [](const FSegmentVectors& V, ESegmentKind) { return OwnAt(V, 2) - OwnAt(V, 1); },
    [](const FSegmentVectors& V, ESegmentKind) { return OwnAt(V, 2) - OtherAt(V, 1); },
    [](const FSegmentVectors& V, ESegmentKind) { return OwnAt(V, 2) - OtherAt(V, 2); },
    [](const FSegmentVectors& V, ESegmentKind Kind)
    {
        return Kind == SEG_Last ? Half(OwnAt(V, 2) - OtherAt(V, 2), OwnAt(V, 1) - OwnAt(V, 2))
                                : OwnAt(V, 2) - OtherAt(V, 3);
    },
    [](const FSegmentVectors& V, ESegmentKind Kind)
    { return Kind == SEG_Last ? OwnAt(V, 1) - OwnAt(V, 2) : OwnAt(V, 2) - OwnAt(V, 3); },
};

template <size_t N>
void TangentBySource(const FRibbonTangentRow (&Rows)[N], const FSegmentVectors& V, BYTE Source,
                     ESegmentKind Kind, FVector& Out)
{
    if (Source < N)
        Out = Rows[Source](V, Kind);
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
    TangentBySource(StartTangentRows, Points, CurTangentSource, Kind, CurTangent);
    Finish(CurTangent, CurTangentNegate, CurTangentScale);
    TangentBySource(EndTangentRows, Points, NextTangentSource, Kind, NextTangent);
    Finish(NextTangent, NextTangentNegate, NextTangentScale);
    TangentBySource(StartTangentRows, Edges, CurEdgeTangentSource, Kind, CurEdgeTangent);
    Finish(CurEdgeTangent, CurEdgeTangentNegate, CurEdgeTangentScale);
    TangentBySource(EndTangentRows, Edges, NextEdgeTangentSource, Kind, NextEdgeTangent);
    Finish(NextEdgeTangent, NextEdgeTangentNegate, NextEdgeTangentScale);
}
