// A scene node's projection worked out once for many points: the view's
// axes and focal length. FSceneNode::Project projects through it, so a
// batch of points projected here lands where Project puts each.
#pragma once

#include "SceneNode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct FViewProjection
{
    explicit FViewProjection(const FSceneNode& Node);
    // Screen X and Y, the distance ahead and 1; behind the viewer (or on
    // its plane) W is 0. Inline, as the fills project every corner.
    FPlane Project(const FVector& Point) const
    {
        const FVector D = Point - Origin;
        const FLOAT Ahead = D | Axes.XAxis, Right = D | Axes.YAxis, Up = D | Axes.ZAxis;
        if (Ahead <= KINDA_SMALL_NUMBER)
            return FPlane(0, 0, Ahead, 0);
        return FPlane(HalfX + Right / Ahead * Focal, HalfY - Up / Ahead * Focal, Ahead, 1);
    }

    // Points of a vertex stream moved by Transform and projected, four at
    // a time where the processor has 16-byte registers: each lane is worked
    // with the very float operations of Transform.TransformFVector and
    // Project, so Out[i] is what Project(Transform.TransformFVector(P(i)))
    // gives. P(i) is the i-th point, Count of them; Out(i, Screen) takes
    // each.
    template <typename FPoint, typename FOut>
    void ProjectAll(const FMatrix& Transform, INT Count, FPoint&& P, FOut&& Out) const
    {
        INT i = 0;
#if defined(__SSE2__)
        // The constants, copied so that what Out writes cannot be them.
        const FMatrix T = Transform;
        const FLOAT(&M)[4][4] = T.M;
        const FCoords A = Axes;
        const FVector O = Origin;
        const FLOAT Half[2] = {HalfX, HalfY}, Focus = Focal;
        for (; i + 4 <= Count; i += 4)
        {
            const FVector V[4] = {P(i), P(i + 1), P(i + 2), P(i + 3)};
            const __m128 VX = _mm_setr_ps(V[0].X, V[1].X, V[2].X, V[3].X);
            const __m128 VY = _mm_setr_ps(V[0].Y, V[1].Y, V[2].Y, V[3].Y);
            const __m128 VZ = _mm_setr_ps(V[0].Z, V[1].Z, V[2].Z, V[3].Z);
            auto Row = [&](INT c)
            {
                return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(VX, _mm_set1_ps(M[0][c])),
                                                        _mm_mul_ps(VY, _mm_set1_ps(M[1][c]))),
                                             _mm_mul_ps(VZ, _mm_set1_ps(M[2][c]))),
                                  _mm_set1_ps(M[3][c]));
            };
            const __m128 DX = _mm_sub_ps(Row(0), _mm_set1_ps(O.X));
            const __m128 DY = _mm_sub_ps(Row(1), _mm_set1_ps(O.Y));
            const __m128 DZ = _mm_sub_ps(Row(2), _mm_set1_ps(O.Z));
            auto Dot = [&](const FVector& Axis)
            {
                return _mm_add_ps(
                    _mm_add_ps(_mm_mul_ps(DX, _mm_set1_ps(Axis.X)), _mm_mul_ps(DY, _mm_set1_ps(Axis.Y))),
                    _mm_mul_ps(DZ, _mm_set1_ps(Axis.Z)));
            };
            const __m128 Ahead = Dot(A.XAxis), Right = Dot(A.YAxis), Up = Dot(A.ZAxis);
            const __m128 F = _mm_set1_ps(Focus);
            // Behind the viewer (or on its plane): 0, 0, Ahead, 0.
            const __m128 Behind = _mm_cmple_ps(Ahead, _mm_set1_ps(KINDA_SMALL_NUMBER));
            const __m128 SX = _mm_andnot_ps(
                Behind, _mm_add_ps(_mm_set1_ps(Half[0]), _mm_mul_ps(_mm_div_ps(Right, Ahead), F)));
            const __m128 SY =
                _mm_andnot_ps(Behind, _mm_sub_ps(_mm_set1_ps(Half[1]), _mm_mul_ps(_mm_div_ps(Up, Ahead), F)));
            const __m128 SW = _mm_andnot_ps(Behind, _mm_set1_ps(1.f));
            alignas(16) FLOAT L[4][4];
            _mm_store_ps(L[0], SX);
            _mm_store_ps(L[1], SY);
            _mm_store_ps(L[2], Ahead);
            _mm_store_ps(L[3], SW);
            for (INT k = 0; k < 4; k++)
                Out(i + k, FPlane(L[0][k], L[1][k], L[2][k], L[3][k]));
        }
#endif
        for (; i < Count; i++)
            Out(i, Project(Transform.TransformFVector(P(i))));
    }

    FCoords Axes;
    FVector Origin;
    FLOAT Focal = 0.f;
    FLOAT HalfX = 0.f, HalfY = 0.f;
};
