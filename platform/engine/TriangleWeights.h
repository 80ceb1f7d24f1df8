// The per-pixel test of the scene's triangle fills, four pixels of a row at
// once: each lane works a pixel's barycentric weights with the very float
// operations, in the same order, that the one-pixel test uses (a corner
// minus the pixel centre, two products, their difference, over the area),
// so that the pixels accepted and their weights are the same to the bit.
#pragma once

#include "EngineTypes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// floor(V) and ceil(V) of a V held to a small range (a pixel box's edges),
// as ints, without the library's calls.
inline INT FloorInt(FLOAT V)
{
    const INT I = INT(V);
    return I - (FLOAT(I) > V);
}
inline INT CeilInt(FLOAT V)
{
    const INT I = INT(V);
    return I + (FLOAT(I) < V);
}

struct FTriangleWeights
{
    // Corners' X and Y and the triangle's doubled signed area.
    FTriangleWeights(FLOAT X0, FLOAT Y0, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT InArea)
        : X{X0, X1, X2}, Y{Y0, Y1, Y2}, Area(InArea)
    {
    }

    // The row's centre line, set before its pixels are weighed.
    void SetRow(INT PY)
    {
        const FLOAT CY = PY + 0.5f;
        for (INT i = 0; i < 3; i++)
            DY[i] = Y[i] - CY;
    }

    // The weights of pixel PX of the row set last; false when the test
    // refuses it (a weight below zero: weights that are not numbers pass).
    bool One(INT PX, FLOAT& W0, FLOAT& W1, FLOAT& W2) const
    {
        const FLOAT CX = PX + 0.5f;
        W0 = ((X[1] - CX) * DY[2] - (X[2] - CX) * DY[1]) / Area;
        if (W0 < 0.f)
            return false;
        W1 = ((X[2] - CX) * DY[0] - (X[0] - CX) * DY[2]) / Area;
        if (W1 < 0.f)
            return false;
        W2 = 1.f - W0 - W1;
        return !(W2 < 0.f);
    }

    // The weights of the 2 x 2 pixels from (PX, PY), lane i the pixel
    // (PX + i % 2, PY + i / 2), and the lanes the test accepts (bit i), as
    // One works each after SetRow of its row.
    unsigned Quad(INT PX, INT PY, FLOAT (&W)[3][4]) const
    {
#if defined(__SSE2__)
        const __m128 CX =
            _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(PX), _mm_setr_epi32(0, 1, 0, 1))),
                       _mm_set1_ps(0.5f));
        const __m128 CY =
            _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(PY), _mm_setr_epi32(0, 0, 1, 1))),
                       _mm_set1_ps(0.5f));
        const __m128 D0 = _mm_sub_ps(_mm_set1_ps(X[0]), CX), D1 = _mm_sub_ps(_mm_set1_ps(X[1]), CX),
                     D2 = _mm_sub_ps(_mm_set1_ps(X[2]), CX);
        const __m128 E0 = _mm_sub_ps(_mm_set1_ps(Y[0]), CY), E1 = _mm_sub_ps(_mm_set1_ps(Y[1]), CY),
                     E2 = _mm_sub_ps(_mm_set1_ps(Y[2]), CY);
        const __m128 A = _mm_set1_ps(Area), Zero = _mm_setzero_ps();
        const __m128 W0 = _mm_div_ps(_mm_sub_ps(_mm_mul_ps(D1, E2), _mm_mul_ps(D2, E1)), A);
        const __m128 W1 = _mm_div_ps(_mm_sub_ps(_mm_mul_ps(D2, E0), _mm_mul_ps(D0, E2)), A);
        const __m128 W2 = _mm_sub_ps(_mm_sub_ps(_mm_set1_ps(1.f), W0), W1);
        _mm_storeu_ps(W[0], W0);
        _mm_storeu_ps(W[1], W1);
        _mm_storeu_ps(W[2], W2);
        const __m128 Out =
            _mm_or_ps(_mm_or_ps(_mm_cmplt_ps(W0, Zero), _mm_cmplt_ps(W1, Zero)), _mm_cmplt_ps(W2, Zero));
        return unsigned(~_mm_movemask_ps(Out)) & 15u;
#else
        unsigned In = 0;
        FTriangleWeights Row = *this;
        for (INT i = 0; i < 4; i++)
        {
            Row.SetRow(PY + i / 2);
            if (Row.One(PX + i % 2, W[0][i], W[1][i], W[2][i]))
                In |= 1u << i;
        }
        return In;
#endif
    }

    // The lanes of Quad inside a box Columns x Rows wide (each 1 or 2).
    static unsigned QuadLanes(INT Columns, INT Rows)
    {
        const unsigned Row = Columns == 2 ? 3u : 1u;
        return Rows == 2 ? Row | Row << 2 : Row;
    }

    // Calls Visit(X, W0, W1, W2) for each pixel of the row's span
    // [From, To) the test accepts, left to right: four at a time where the
    // processor has 16-byte registers and the span is long enough.
    template <typename FVisit> void Span(INT From, INT To, FVisit&& Visit) const
    {
        INT PX = From;
#if defined(__SSE2__)
        if (To - From >= 8)
            PX = Fours(From, To, Visit);
#endif
        for (; PX < To; PX++)
        {
            FLOAT W0, W1, W2;
            if (One(PX, W0, W1, W2))
                Visit(PX, W0, W1, W2);
        }
    }

    FLOAT X[3], Y[3];
    FLOAT Area;
    // The corners' Y less the row's centre.
    FLOAT DY[3] = {};

private:
#if defined(__SSE2__)
    // The whole fours of [From, To), each lane as One works it; returns the
    // first pixel left.
    template <typename FVisit> INT Fours(INT From, INT To, FVisit& Visit) const
    {
        const __m128 X0 = _mm_set1_ps(X[0]), X1 = _mm_set1_ps(X[1]), X2 = _mm_set1_ps(X[2]);
        const __m128 Y0 = _mm_set1_ps(DY[0]), Y1 = _mm_set1_ps(DY[1]), Y2 = _mm_set1_ps(DY[2]);
        const __m128 A = _mm_set1_ps(Area), One = _mm_set1_ps(1.f), Zero = _mm_setzero_ps();
        __m128 CX =
            _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(From), _mm_setr_epi32(0, 1, 2, 3))),
                       _mm_set1_ps(0.5f));
        INT PX = From;
        for (; To - PX >= 4; PX += 4)
        {
            // The centres are whole numbers and a half, exact as floats.
            const __m128 D0 = _mm_sub_ps(X0, CX), D1 = _mm_sub_ps(X1, CX), D2 = _mm_sub_ps(X2, CX);
            CX = _mm_add_ps(CX, _mm_set1_ps(4.f));
            const __m128 W0 = _mm_div_ps(_mm_sub_ps(_mm_mul_ps(D1, Y2), _mm_mul_ps(D2, Y1)), A);
            const __m128 W1 = _mm_div_ps(_mm_sub_ps(_mm_mul_ps(D2, Y0), _mm_mul_ps(D0, Y2)), A);
            const __m128 W2 = _mm_sub_ps(_mm_sub_ps(One, W0), W1);
            const __m128 Out =
                _mm_or_ps(_mm_or_ps(_mm_cmplt_ps(W0, Zero), _mm_cmplt_ps(W1, Zero)), _mm_cmplt_ps(W2, Zero));
            unsigned In = unsigned(~_mm_movemask_ps(Out)) & 15u;
            if (!In)
                continue;
            FLOAT W[3][4];
            _mm_storeu_ps(W[0], W0);
            _mm_storeu_ps(W[1], W1);
            _mm_storeu_ps(W[2], W2);
            while (In)
            {
                const INT i = __builtin_ctz(In);
                In &= In - 1u;
                Visit(PX + i, W[0][i], W[1][i], W[2][i]);
            }
        }
        return PX;
    }
#endif
};
