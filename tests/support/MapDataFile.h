// An editor map data file (".mgd") and a link file, as the editor writes
// them: for the map data file tests and the fuzz seeds.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace ZkTest
{
struct FMapDataFile
{
    unsigned int Flags = 0, SceneNo = 0;
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    // Block 1: vertex columns and rows, heights row by row.
    unsigned int Columns = 0, Rows = 0;
    std::vector<float> Heights;
    // Block 2: one byte a height cell.
    std::vector<unsigned char> Obstacles;
    // Block 4: property cell columns and rows, one value a cell.
    unsigned int PropertyColumns = 0, PropertyRows = 0;
    std::vector<unsigned int> Properties;
    // Block 8: the floor records (each as the floor writes it).
    std::vector<std::string> Floors;
    // Counts written in place of the true ones (a damaged file), when >= 0.
    long long HeightCount = -1, ObstacleCount = -1, PropertyCount = -1, FloorCount = -1;

    // The file of a manager freshly built over the rectangle: flat heights,
    // free cells, zero properties (flags 7).
    static FMapDataFile Fresh(unsigned int Scene, float SX, float SY, float EX, float EY, float Height = 0.f)
    {
        FMapDataFile F;
        F.Flags = 7, F.SceneNo = Scene;
        F.StartX = SX, F.StartY = SY, F.EndX = EX, F.EndY = EY;
        auto Cells = [](float W, int Size)
        { return static_cast<unsigned int>(std::ceil(std::trunc(W) / Size)); };
        F.Columns = Cells(EX - SX, 16) + 1, F.Rows = Cells(EY - SY, 16) + 1;
        F.Heights.assign(static_cast<size_t>(F.Columns) * F.Rows, Height);
        F.Obstacles.assign(static_cast<size_t>(F.Columns - 1) * (F.Rows - 1), 0);
        F.PropertyColumns = Cells(EX - SX, 256), F.PropertyRows = Cells(EY - SY, 256);
        F.Properties.assign(static_cast<size_t>(F.PropertyColumns) * F.PropertyRows, 0);
        return F;
    }

    std::string Bytes() const
    {
        std::string Out;
        auto Put = [&Out](const void* P, size_t N) { Out.append(static_cast<const char*>(P), N); };
        auto Dword = [&Put](long long V)
        {
            const unsigned int D = static_cast<unsigned int>(V);
            Put(&D, 4);
        };
        auto Count = [](long long Override, size_t Size)
        { return Override >= 0 ? Override : static_cast<long long>(Size); };
        Dword(Flags);
        Dword(SceneNo);
        for (float V : {StartX, StartY, EndX, EndY})
            Put(&V, 4);
        if (Flags & 1)
        {
            Dword(Columns), Dword(Rows), Dword(Count(HeightCount, Heights.size()));
            Put(Heights.data(), Heights.size() * 4);
        }
        if (Flags & 2)
        {
            Dword(Columns - 1), Dword(Rows - 1), Dword(Count(ObstacleCount, Obstacles.size()));
            Put(Obstacles.data(), Obstacles.size());
        }
        if (Flags & 4)
        {
            Dword(PropertyColumns), Dword(PropertyRows), Dword(Count(PropertyCount, Properties.size()));
            Put(Properties.data(), Properties.size() * 4);
        }
        if (Flags & 8)
        {
            Dword(Count(FloorCount, Floors.size()));
            for (const std::string& Floor : Floors)
                Out += Floor;
        }
        return Out;
    }
};

// A link file naming the first terrain of a manager: 2147483648, then the
// name in 256 UTF-16 units ending with a 0 unit.
inline std::string MapLinkFileBytes(const std::u16string& FirstTerrain)
{
    std::string Out;
    const unsigned int Mark = 0x80000000u;
    Out.append(reinterpret_cast<const char*>(&Mark), 4);
    std::u16string Name = FirstTerrain;
    Name.resize(256, u'\0');
    Out.append(reinterpret_cast<const char*>(Name.data()), 512);
    return Out;
}
} // namespace ZkTest
