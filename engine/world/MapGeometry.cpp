/*
 * Tests a segment against triangles, four-cornered faces and boxes in two steps: find where it
 * crosses the shape's plane, then see whether that point lies within the edges. The yes-or-no
 * tests and the one that fills a hit result share both steps. The plane and face tests take End
 * before Start while the box tests take Start first, and a swap compiles unnoticed because both
 * are vectors.
 */
#include "world/MapGeometry.h"

#include <cmath>

namespace
{
// The point where the segment crosses the plane of A, B, C, or false when it
// runs parallel or the crossing lies off the segment.
bool PlaneCrossing(const FVector& A, const FVector& Normal, const FVector& End, const FVector& Start,
                   FLOAT& Time, FVector& Point)
{
    const FVector Dir = End - Start;
    const FLOAT Dot = Normal | Dir;
    if (std::fabs(Dot) < 1e-8f)
        return false;
    // The normal's length cancels out here, so it need not be a unit vector. With the plane at Z
    // 0, Start at Z 10 and End at Z -30, this is -10 / -40 = 0.25.
    Time = (Normal | (A - Start)) / Dot;
    if (Time < 0.f || Time > 1.f)
        return false;
    Point = Start + Dir * Time;
    return true;
}

// Whether P, on the polygon's plane, lies inside its edges (convex corners in
// order, either winding).
bool InsideEdges(const FVector* Corners, int Count, const FVector& Normal, const FVector& P)
{
    bool bPositive = false, bNegative = false;
    for (int i = 0; i < Count; i++)
    {
        const FVector& A = Corners[i];
        const FVector& B = Corners[(i + 1) % Count];
        const FLOAT Side = ((B - A) ^ (P - A)) | Normal;
        if (Side > 1e-4f)
            bPositive = true;
        else if (Side < -1e-4f)
            bNegative = true;
    }
    // Only corners seen from both sides put P outside, which is why either winding works. A point
    // on an edge sets neither flag there and counts as inside.
    return !(bPositive && bNegative);
}

bool PolygonCheck(const FVector* Corners, int Count, const FVector& End, const FVector& Start)
{
    const FVector Normal = (Corners[1] - Corners[0]) ^ (Corners[2] - Corners[0]);
    FLOAT Time;
    FVector Point;
    return PlaneCrossing(Corners[0], Normal, End, Start, Time, Point) &&
           InsideEdges(Corners, Count, Normal, Point);
}
} // namespace

bool LineCheck(const FVector& A, const FVector& B, const FVector& C, const FVector& End, const FVector& Start)
{
    // Corners on one line give a zero normal, which PlaneCrossing rejects as parallel.
    const FVector Corners[3] = {A, B, C};
    return PolygonCheck(Corners, 3, End, Start);
}

bool RectangleCheck(const FVector& A, const FVector& B, const FVector& C, const FVector& D,
                    const FVector& End, const FVector& Start)
{
    const FVector Corners[4] = {A, B, C, D};
    // A face without extent on one axis (a flat box's side) has no plane.
    if (((Corners[1] - Corners[0]) ^ (Corners[2] - Corners[0])).SizeSquared() < 1e-12f)
        return false;
    return PolygonCheck(Corners, 4, End, Start);
}

bool BoundingBoxLineCheck(const FVector& Start, const FVector& End, const FVector& Mn, const FVector& Mx,
                          bool bByRectangles)
{
    const FVector P[8] = {{Mn.X, Mn.Y, Mn.Z}, {Mx.X, Mn.Y, Mn.Z}, {Mx.X, Mx.Y, Mn.Z}, {Mn.X, Mx.Y, Mn.Z},
                          {Mn.X, Mn.Y, Mx.Z}, {Mx.X, Mn.Y, Mx.Z}, {Mx.X, Mx.Y, Mx.Z}, {Mn.X, Mx.Y, Mx.Z}};
    // Each row walks round its face, so A-C is a diagonal and the triangles A, B, C and A, C, D
    // cover it exactly.
    static const int Faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                    {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5}};
    for (const auto& F : Faces)
    {
        const FVector &A = P[F[0]], &B = P[F[1]], &C = P[F[2]], &D = P[F[3]];
        if (bByRectangles ? RectangleCheck(A, B, C, D, End, Start)
                          : (LineCheck(A, B, C, End, Start) || LineCheck(A, C, D, End, Start)))
            return true;
    }
    return false;
}

bool LineCheckResult(FCheckResult& Result, const FVector& A, const FVector& B, const FVector& C,
                     const FVector& End, const FVector& Start, bool bOneSided)
{
    const FVector Normal = ((B - A) ^ (C - A)).SafeNormal();
    // One-sided hits need the segment to run against the normal, so swapping B and C turns the
    // side that can be hit.
    if (Normal.SizeSquared() == 0.f || (bOneSided && (Normal | (End - Start)) >= -0.0001f))
        return false;
    FLOAT Time;
    FVector Point;
    const FVector Corners[3] = {A, B, C};
    if (!PlaneCrossing(A, Normal, End, Start, Time, Point) || !InsideEdges(Corners, 3, Normal, Point))
        return false;
    Result.Location = Point;
    Result.Normal = Normal;
    Result.Time = Time;
    return true;
}

bool SegmentRectOverlaps(const FVector& Start, const FVector& End, const FBox& Box)
{
    // Touching counts as overlap, and Z is ignored. This is only a coarse test: (0,0)-(10,10)
    // overlaps a box from (8,0) to (10,2) without crossing it.
    return std::fmax(Start.X, End.X) >= Box.Min.X && std::fmin(Start.X, End.X) <= Box.Max.X &&
           std::fmax(Start.Y, End.Y) >= Box.Min.Y && std::fmin(Start.Y, End.Y) <= Box.Max.Y;
}
