// Writes map packs and their scene, static-obstacle and dynamic-obstacle
// entries in the layout the client reads: the fixed records are the client's
// own packed record types, the variable parts follow them field by field.
// Header-only, so that the sample installation, the tests and the benchmarks
// build their packs with the same writer.
#pragma once

#include "Core.h"

#include "world/CI_MergeFile.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZKGameMapFloor.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ZkMapPack
{
// A bitmap of one bit a cell (set = blocked), rows of Stride bytes.
struct FMapBits
{
    int Width = 0, Height = 0, Stride = 0;
    std::vector<BYTE> Bytes;

    FMapBits() = default;
    FMapBits(int InWidth, int InHeight, int InStride = 0)
        : Width(InWidth), Height(InHeight), Stride(InStride ? InStride : (InWidth + 7) / 8),
          Bytes(static_cast<size_t>(Stride) * InHeight, 0)
    {
    }
    void Block(int X, int Y) { Bytes[static_cast<size_t>(Y) * Stride + X / 8] |= BYTE(1u << (X % 8)); }
    void BlockRect(int X0, int Y0, int X1, int Y1)
    {
        for (int Y = Y0; Y <= Y1; Y++)
            for (int X = X0; X <= X1; X++)
                Block(X, Y);
    }
    bool IsBlocked(int X, int Y) const
    {
        return (Bytes[static_cast<size_t>(Y) * Stride + X / 8] >> (X % 8)) & 1;
    }
};

using FMapContact = FI_ContactData;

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
    static FMapFloorSpec Flat(DWORD ID, DWORD StartX, DWORD StartY, DWORD Columns, DWORD Rows, SWORD Height)
    {
        FMapFloorSpec F;
        F.ID = ID;
        F.Columns = Columns, F.Rows = Rows;
        F.StartX = StartX, F.StartY = StartY;
        F.EndX = StartX + Columns - 1, F.EndY = StartY + Rows - 1;
        F.Heights.assign(static_cast<size_t>(Columns) * Rows, Height);
        F.Bits = FMapBits(static_cast<int>(Columns), static_cast<int>(Rows));
        return F;
    }
};

struct FMapDynObstacle
{
    BYTE ID, GroupID;
    DWORD StartX, StartY, EndX, EndY;
    DWORD Stored = 0; // kept as the editor stores it; the client does not read it
};

struct FMapSceneSpec
{
    FLOAT StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    bool bObstacles = false, bBlock4 = false, bHeights = false, bFloors = false, bDynObstacles = false;
    FMapBits Obstacles;
    std::vector<DWORD> Block4;
    DWORD Block4Columns = 0, Block4Rows = 0; // the property grid's cells
    std::vector<SWORD> Heights;
    DWORD HeightColumns = 0, HeightRows = 0; // not read by the client
    std::vector<FMapFloorSpec> Floors;
    std::vector<FMapDynObstacle> DynObstacles;

    // A scene of Cells x RowCells cells from (StartX, StartY) with every
    // block: heights from Height(i, j), a free bitmap, no floors or dynamic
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
inline void PutDword(std::string& Out, DWORD Value)
{
    for (int i = 0; i < 4; i++)
        Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}
inline void PutFloat(std::string& Out, FLOAT Value)
{
    DWORD Bits;
    std::memcpy(&Bits, &Value, 4);
    PutDword(Out, Bits);
}
inline void PutWord(std::string& Out, WORD Value)
{
    Out += static_cast<char>(Value & 0xFF);
    Out += static_cast<char>(Value >> 8);
}
// A packed record of the client as it lies in the file.
template <class T> void PutRecord(std::string& Out, const T& Record)
{
    Out.append(reinterpret_cast<const char*>(&Record), sizeof(T));
}

namespace Detail
{
inline void PutBitmap(std::string& Out, const FMapBits& Bits)
{
    PutDword(Out, Bits.Width);
    PutDword(Out, Bits.Height);
    PutDword(Out, static_cast<DWORD>(Bits.Bytes.size()));
    Out.append(reinterpret_cast<const char*>(Bits.Bytes.data()), Bits.Bytes.size());
}

inline void PutDynObstacles(std::string& Out, const std::vector<FMapDynObstacle>& List)
{
    PutDword(Out, static_cast<DWORD>(List.size()));
    for (const FMapDynObstacle& O : List)
        PutRecord(Out, FDynamicObstacleRecord{O.ID, O.GroupID, O.Stored, O.StartX, O.StartY, O.EndX, O.EndY});
}
} // namespace Detail

inline std::string BuildFloorRecord(const FMapFloorSpec& F)
{
    std::string Out;
    for (DWORD V : {F.ID, F.Columns, F.Rows, F.StartX, F.StartY, F.EndX, F.EndY, F.Unused})
        PutDword(Out, V);
    PutDword(Out, static_cast<DWORD>(F.Heights.size()));
    for (SWORD H : F.Heights)
        PutWord(Out, static_cast<WORD>(H));
    PutDword(Out, static_cast<DWORD>(F.Bits.Bytes.size()));
    if (!F.Bits.Bytes.empty())
    {
        PutDword(Out, F.Bits.Stride);
        Out.append(reinterpret_cast<const char*>(F.Bits.Bytes.data()), F.Bits.Bytes.size());
    }
    PutDword(Out, static_cast<DWORD>(F.Contacts.size()));
    for (const FMapContact& C : F.Contacts)
        PutRecord(Out, C);
    return Out;
}

inline std::string BuildSceneEntry(const FMapSceneSpec& S)
{
    auto Flag = [](bool bSet, ESceneBlock Block) { return bSet ? static_cast<DWORD>(Block) : 0u; };
    const DWORD Flags = Flag(S.bObstacles, SCENEBLOCK_Obstacles) | Flag(S.bBlock4, SCENEBLOCK_Block4) |
                        Flag(S.bHeights, SCENEBLOCK_Heights) | Flag(S.bFloors, SCENEBLOCK_Floors) |
                        Flag(S.bDynObstacles, SCENEBLOCK_DynObstacles);
    std::string Out;
    PutRecord(Out, FSceneEntryHeader{S.StartX, S.StartY, S.EndX, S.EndY, Flags});
    if (S.bObstacles)
        Detail::PutBitmap(Out, S.Obstacles);
    if (S.bBlock4)
    {
        PutDword(Out, S.Block4Columns);
        PutDword(Out, S.Block4Rows);
        PutDword(Out, static_cast<DWORD>(S.Block4.size()));
        for (DWORD V : S.Block4)
            PutDword(Out, V);
    }
    if (S.bHeights)
    {
        PutDword(Out, S.HeightColumns);
        PutDword(Out, S.HeightRows);
        PutDword(Out, static_cast<DWORD>(S.Heights.size()));
        for (SWORD H : S.Heights)
            PutWord(Out, static_cast<WORD>(H));
    }
    if (S.bFloors)
    {
        PutDword(Out, static_cast<DWORD>(S.Floors.size()));
        for (const FMapFloorSpec& F : S.Floors)
            Out += BuildFloorRecord(F);
    }
    if (S.bDynObstacles)
        Detail::PutDynObstacles(Out, S.DynObstacles);
    return Out;
}

inline std::string BuildStaticObstacleEntry(const FMapBits& Bits)
{
    std::string Out;
    PutDword(Out, 0);
    PutDword(Out, 0);
    Detail::PutBitmap(Out, Bits);
    return Out;
}

inline std::string BuildDynamicObstacleEntry(const std::vector<FMapDynObstacle>& Obstacles)
{
    std::string Out(1, '\0');
    Detail::PutDynObstacles(Out, Obstacles);
    return Out;
}

// A pack of named entries, their data laid one after another.
inline std::string BuildPack(const std::vector<std::pair<std::string, std::string>>& Entries)
{
    std::string Names, Table, Data;
    for (const auto& [Name, Bytes] : Entries)
    {
        Names += Name + '\n';
        PutRecord(Table,
                  FMergeFileEntry{static_cast<DWORD>(Data.size()), static_cast<DWORD>(Bytes.size()), 0, 0});
        Data += Bytes;
    }
    std::string Out;
    PutDword(Out, static_cast<DWORD>(Entries.size()));
    PutDword(Out, static_cast<DWORD>(Names.size()));
    return Out + Table + Names + Data;
}
} // namespace ZkMapPack
