#include "MapPackBuilder.h"

#include <cstring>
#include <filesystem>

#include "TestEnv.h"

namespace ZkTest
{
FMapBits::FMapBits(int InWidth, int InHeight, int InStride)
    : Width(InWidth), Height(InHeight), Stride(InStride ? InStride : (InWidth + 7) / 8),
      Bytes(static_cast<size_t>(Stride) * InHeight, 0)
{
}

void FMapBits::Block(int X, int Y)
{
    Bytes[static_cast<size_t>(Y) * Stride + X / 8] |= BYTE(1u << (X % 8));
}

void FMapBits::BlockRect(int X0, int Y0, int X1, int Y1)
{
    for (int Y = Y0; Y <= Y1; Y++)
        for (int X = X0; X <= X1; X++)
            Block(X, Y);
}

FMapFloorSpec FMapFloorSpec::Flat(DWORD ID, DWORD StartX, DWORD StartY, DWORD Columns, DWORD Rows,
                                  SWORD Height)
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

void PutDword(std::string& Out, DWORD Value)
{
    for (int i = 0; i < 4; i++)
        Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}

void PutFloat(std::string& Out, FLOAT Value)
{
    DWORD Bits;
    std::memcpy(&Bits, &Value, 4);
    PutDword(Out, Bits);
}

void PutWord(std::string& Out, WORD Value)
{
    Out += static_cast<char>(Value & 0xFF);
    Out += static_cast<char>(Value >> 8);
}

namespace
{
void PutBitmap(std::string& Out, const FMapBits& Bits)
{
    PutDword(Out, Bits.Width);
    PutDword(Out, Bits.Height);
    PutDword(Out, static_cast<DWORD>(Bits.Bytes.size()));
    Out.append(reinterpret_cast<const char*>(Bits.Bytes.data()), Bits.Bytes.size());
}
} // namespace

std::string BuildFloorRecord(const FMapFloorSpec& F)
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
        for (INT V : {C.Type, C.FloorID, C.OtherID, C.X, C.Y, C.TargetX, C.TargetY})
            PutDword(Out, static_cast<DWORD>(V));
    return Out;
}

namespace
{
void PutDynObstacles(std::string& Out, const std::vector<FMapDynObstacle>& List)
{
    PutDword(Out, static_cast<DWORD>(List.size()));
    for (const FMapDynObstacle& O : List)
    {
        Out += static_cast<char>(O.ID);
        Out += static_cast<char>(O.GroupID);
        PutDword(Out, 0);
        for (DWORD V : {O.StartX, O.StartY, O.EndX, O.EndY})
            PutDword(Out, V);
    }
}
} // namespace

std::string BuildSceneEntry(const FMapSceneSpec& S)
{
    std::string Out;
    for (FLOAT V : {S.StartX, S.StartY, S.EndX, S.EndY})
        PutFloat(Out, V);
    const DWORD Flags = (S.bObstacles ? 2 : 0) | (S.bBlock4 ? 4 : 0) | (S.bHeights ? 1 : 0) |
                        (S.bFloors ? 8 : 0) | (S.bDynObstacles ? 0x10 : 0);
    PutDword(Out, Flags);
    if (S.bObstacles)
        PutBitmap(Out, S.Obstacles);
    if (S.bBlock4)
    {
        PutDword(Out, 0);
        PutDword(Out, 0);
        PutDword(Out, static_cast<DWORD>(S.Block4.size()));
        for (DWORD V : S.Block4)
            PutDword(Out, V);
    }
    if (S.bHeights)
    {
        PutDword(Out, 0);
        PutDword(Out, 0);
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
        PutDynObstacles(Out, S.DynObstacles);
    return Out;
}

std::string BuildStaticObstacleEntry(const FMapBits& Bits)
{
    std::string Out;
    PutDword(Out, 0);
    PutDword(Out, 0);
    PutBitmap(Out, Bits);
    return Out;
}

std::string BuildDynamicObstacleEntry(const std::vector<FMapDynObstacle>& Obstacles)
{
    std::string Out(1, '\0');
    PutDynObstacles(Out, Obstacles);
    return Out;
}

std::string BuildPack(const std::vector<std::pair<std::string, std::string>>& Entries)
{
    std::string Names, Table, Data;
    for (const auto& [Name, Bytes] : Entries)
    {
        Names += Name + '\n';
        PutDword(Table, static_cast<DWORD>(Data.size()));
        PutDword(Table, static_cast<DWORD>(Bytes.size()));
        PutDword(Table, 0);
        Table += '\0';
        Data += Bytes;
    }
    std::string Out;
    PutDword(Out, static_cast<DWORD>(Entries.size()));
    PutDword(Out, static_cast<DWORD>(Names.size()));
    return Out + Table + Names + Data;
}

std::string MapDataDir()
{
    std::string Base;
    for (const TCHAR* P = appBaseDir(); *P; P++)
        Base += static_cast<char>(*P);
    return Base + "Data/MapData";
}

void WritePack(const char* FileName, const std::string& Bytes)
{
    WriteFile(MapDataDir() + "/" + FileName, Bytes);
}

void RemovePacks()
{
    std::error_code Ignored;
    std::filesystem::remove_all(MapDataDir(), Ignored);
}
} // namespace ZkTest
