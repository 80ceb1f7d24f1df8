// The flag of the sample role's alliance as the server sends it: a 32 x 32
// image (three bytes a pixel: blue, green, red) with a pure green border,
// which the client draws transparent, around a red field with a gold bar.
#pragma once

#include "CoreTypes.h"

#include <string>

namespace ZkSampleAllyFlag
{
constexpr int Side = 32;
constexpr DWORD Version = 2;

inline std::string Image()
{
    std::string Bytes;
    for (int Y = 0; Y < Side; Y++)
        for (int X = 0; X < Side; X++)
        {
            const bool bBorder = X == 0 || Y == 0 || X == Side - 1 || Y == Side - 1;
            const bool bBar = Y >= 14 && Y <= 17;
            const BYTE B = 0, G = bBorder ? 255 : bBar ? 200 : 0, R = bBorder ? 0 : 220;
            Bytes += char(B);
            Bytes += char(G);
            Bytes += char(R);
        }
    return Bytes;
}
} // namespace ZkSampleAllyFlag
