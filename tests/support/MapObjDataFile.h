// A static mesh's ".ogd" map object data file, as the map tools write it:
// for the map object data tests and the fuzz seeds.
#pragma once

#include <string>
#include <vector>

namespace ZkTest
{
struct FMapObjDataFile
{
    bool bHeights = true, bObstacles = true;
    float AX = 0, AY = 0, BX = 0, BY = 0;
    std::vector<float> Heights;           // row by row
    std::vector<unsigned char> Obstacles; // one a cell, row by row

    std::string Bytes() const
    {
        std::string Out;
        auto Put = [&Out](const void* P, size_t N) { Out.append(static_cast<const char*>(P), N); };
        auto Dword = [&Put](unsigned int V) { Put(&V, 4); };
        Dword((bHeights ? 1u : 0u) | (bObstacles ? 2u : 0u));
        Dword(0);
        for (float F : {AX, AY, BX, BY})
            Put(&F, 4);
        if (bHeights)
        {
            Out.append(8, '\0');
            Dword(static_cast<unsigned int>(Heights.size()));
            Put(Heights.data(), Heights.size() * 4);
        }
        if (bObstacles)
        {
            Out.append(8, '\0');
            Dword(static_cast<unsigned int>(Obstacles.size()));
            Put(Obstacles.data(), Obstacles.size());
        }
        return Out;
    }
};
} // namespace ZkTest
