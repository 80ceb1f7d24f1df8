// The file record of an editor floor, as the editor writes it: for the floor
// tests and the fuzz seeds.
#pragma once

#include "world/CI_ZKGameMapFloor.h"

#include <string>
#include <vector>

namespace ZkTest
{
struct FEditorFloorRecord
{
    int ID = 1, Columns = 0, Rows = 0, StartX = 0, StartY = 0, Stored = 0;
    int CellSize = 16;
    std::vector<float> Heights;           // mesh heights (the floor lies 5 above), row by row
    std::vector<unsigned char> Obstacles; // one a cell, row by row
    std::vector<FI_ContactData> Contacts;

    // Columns x Rows vertices at one mesh height, every cell free.
    static FEditorFloorRecord Flat(int ID, int StartX, int StartY, int Columns, int Rows, float Height)
    {
        FEditorFloorRecord R;
        R.ID = ID, R.StartX = StartX, R.StartY = StartY, R.Columns = Columns, R.Rows = Rows;
        R.Heights.assign(static_cast<size_t>(Columns) * Rows, Height);
        R.Obstacles.assign(static_cast<size_t>(Columns - 1) * (Rows - 1), 0);
        return R;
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
        for (long long V : {ID, Columns, Rows, CellSize, CellSize, 1, StartX, StartY, StartX + Columns - 1,
                            StartY + Rows - 1, Stored})
            Dword(V);
        Dword(static_cast<long long>(Heights.size()));
        Put(Heights.data(), Heights.size() * 4);
        Dword(static_cast<long long>(Obstacles.size()));
        Put(Obstacles.data(), Obstacles.size());
        Dword(static_cast<long long>(Contacts.size()));
        Put(Contacts.data(), Contacts.size() * sizeof(FI_ContactData));
        return Out;
    }
};
} // namespace ZkTest
