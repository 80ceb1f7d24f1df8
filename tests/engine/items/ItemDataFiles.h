// The item manager's files for its tests, written into the scratch
// installation's Data folder from the record layouts the client reads: the
// head (a 16-bit value not read, the 16-bit count) and the packed records.
#pragma once

#include "../ManagerTables.h"

#include "items/FZkItemMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace ItemFiles
{
// The bytes of a counted file; Count (when not -1) is written in place of
// the number of records.
template <class R> std::string Counted(const std::vector<R>& Records, int Count = -1)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Count < 0 ? Records.size() : Count);
    std::memcpy(&Bytes[2], &N, sizeof(N));
    for (const R& Record : Records)
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(R));
    return Bytes;
}

template <class R> void Write(const char* File, const std::vector<R>& Records)
{
    ZkTest::WriteFile(ManagerTables::DataPath(File), Counted(Records));
}

inline _ZK_ItemDataType Item(WORD ID, WORD Type = 31, const char* Name = "")
{
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    R.ItemType = Type;
    std::strncpy(R.Name, Name, sizeof(R.Name) - 1);
    return R;
}

inline _ZK_ItemDataType Stacking(WORD ID, BYTE Mode, BYTE Max = 0)
{
    _ZK_ItemDataType R = Item(ID);
    R.StackMode = Mode;
    R.StackMax = Max;
    return R;
}

// Removes the manager's own files, so that each test starts without them.
inline void RemoveAll()
{
    for (const char* File : {"Object.dat", "ItemEff.dat", "ItemInfo.dat", "ItemSourceType.dat",
                             "skillTrans.dat", "Tips.dat", "litems.dat"})
        ManagerTables::RemoveFile(File);
}

// Each test writes its files and makes the manager afterwards.
class ItemFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RemoveAll();
        appClearShownMessages();
    }
    void TearDown() override { RemoveAll(); }
    // The messages shown so far, as Big5.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> Texts;
        for (const FString& Message : appShownMessages())
            Texts.push_back(appStringToBig5(*Message));
        return Texts;
    }
};
} // namespace ItemFiles
