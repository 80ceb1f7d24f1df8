// The pixels of a row worth testing against a triangle: where the row's
// centre line crosses the triangle's edges, widened by a margin that covers
// the rounding of the per-pixel test, so that a raster tests a short span
// a row in place of the whole bounding box and still finds every pixel the
// test accepts.
#pragma once

#include "EngineTypes.h"

#include <algorithm>
#include <cmath>

struct FTriangleRows
{
    // Corners' X and Y.
    FTriangleRows(FLOAT X0, FLOAT Y0, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2) : X{X0, X1, X2}, Y{Y0, Y1, Y2}
    {
    }
    // The span [Left, Right) of row PY's pixels within [Low, High); false
    // when the row misses the triangle.
    bool Span(INT PY, INT Low, INT High, INT& Left, INT& Right) const
    {
        // A narrow triangle's rows are tested whole: the crossings would
        // cost more than the pixels they spare.
        if (High - Low <= NarrowWidth)
        {
            Left = Low, Right = High;
            return true;
        }
        const FLOAT CY = PY + 0.5f;
        FLOAT From = 0.f, To = 0.f;
        bool bAny = false;
        auto Take = [&](FLOAT At)
        {
            From = bAny ? std::min(From, At) : At;
            To = bAny ? std::max(To, At) : At;
            bAny = true;
        };
        for (INT e = 0; e < 3; e++)
        {
            const INT f = (e + 1) % 3;
            const FLOAT YA = Y[e], YB = Y[f];
            // Corners within the margin of the row count themselves.
            if (std::fabs(YA - CY) <= Margin)
                Take(X[e]);
            if ((YA - CY) * (YB - CY) < 0.f)
                Take(X[e] + (CY - YA) / (YB - YA) * (X[f] - X[e]));
        }
        if (!(From == From) || !(To == To))
        {
            // Corners that are not numbers: the whole row is tested.
            Left = Low, Right = High;
            return true;
        }
        if (!bAny)
            return false;
        const FLOAT L = std::floor(From) - Margin, R = std::ceil(To) + Margin;
        Left = L > FLOAT(Low) ? INT(L) : Low;
        Right = R < FLOAT(High) ? INT(R) : High;
        return true;
    }

    // Pixels either side of the crossing: far more than the test's
    // rounding for any triangle of screen size.
    static constexpr FLOAT Margin = 2.f;
    static constexpr INT NarrowWidth = 12;
    FLOAT X[3], Y[3];
};
