// Builds map packs and their scene, static-obstacle and dynamic-obstacle
// entries byte by byte from the documented layouts, for the map tests and
// the load benchmark.
#pragma once

#include "Core.h"

#include <string>
#include <utility>
#include <vector>

namespace ZkTest
{
// A bitmap of one bit a cell (set = blocked), rows of Stride bytes.
struct FMapBits
{
    int Width = 0, Height = 0, Stride = 0;
    std::vector<BYTE> Bytes;

    FMapBits() = default;
    FMapBits(int InWidth, int InHeight, int InStride = 0);
    void Block(int X, int Y);
    void BlockRect(int X0, int Y0, int X1, int Y1);
};

struct FMapContact
{
    INT Type, FloorID, OtherID, X, Y, TargetX, TargetY;
};

struct FMapFloorSpec
{
    DWORD ID = 1;
    DWORD Columns = 0, Rows = 0;
    DWORD StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    DWORD Unused = 0;
    std::vector<SWORD> Heights; // Columns x Rows, row by row
    FMapBits Bits;              // empty: no bitmap stored
    std::vector<FMapContact> Contacts;

    // A flat floor of Columns x Rows vertices at Height, all cells free.
    static FMapFloorSpec Flat(DWORD ID, DWORD StartX, DWORD StartY, DWORD Columns, DWORD Rows, SWORD Height);
};

struct FMapDynObstacle
{
    BYTE ID, GroupID;
    DWORD StartX, StartY, EndX, EndY;
};

struct FMapSceneSpec
{
    FLOAT StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    bool bObstacles = false, bBlock4 = false, bHeights = false, bFloors = false, bDynObstacles = false;
    FMapBits Obstacles;
    std::vector<DWORD> Block4;
    std::vector<SWORD> Heights;
    std::vector<FMapFloorSpec> Floors;
    std::vector<FMapDynObstacle> DynObstacles;

    // A scene of Columns x Rows cells from (StartX, StartY) with every block:
    // heights from Height(i, j), a free bitmap, no floors or dynamic
    // obstacles yet.
    template <typename HeightFn>
    static FMapSceneSpec Grid(FLOAT StartX, FLOAT StartY, int Cells, int RowCells, HeightFn Height)
    {
        FMapSceneSpec S;
        S.StartX = StartX, S.StartY = StartY;
        S.EndX = StartX + 16.f * Cells, S.EndY = StartY + 16.f * RowCells;
        S.bObstacles = S.bHeights = true;
        S.Obstacles = FMapBits(Cells, RowCells);
        for (int j = 0; j <= RowCells; j++)
            for (int i = 0; i <= Cells; i++)
                S.Heights.push_back(static_cast<SWORD>(Height(i, j)));
        return S;
    }
};

// Little-endian writers of the entry fields.
void PutDword(std::string& Out, DWORD Value);
void PutFloat(std::string& Out, FLOAT Value);
void PutWord(std::string& Out, WORD Value);

std::string BuildFloorRecord(const FMapFloorSpec& Floor);
std::string BuildSceneEntry(const FMapSceneSpec& Scene);
std::string BuildStaticObstacleEntry(const FMapBits& Bits);
std::string BuildDynamicObstacleEntry(const std::vector<FMapDynObstacle>& Obstacles);
// A pack of named entries, their data laid one after another.
std::string BuildPack(const std::vector<std::pair<std::string, std::string>>& Entries);

// The installation's map data folder, and a pack written into it.
std::string MapDataDir();
void WritePack(const char* FileName, const std::string& Bytes);
// Removes every pack from the map data folder.
void RemovePacks();
} // namespace ZkTest
