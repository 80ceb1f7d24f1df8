// Data tables for the managers' tests: the tests write each manager's table
// files into the scratch installation's Data folder from the record
// definitions the client reads, construct the manager and check that every
// table came from its own file, and that a missing file leaves its table
// empty without stopping the rest.
#pragma once

#include "TestEnv.h"

#include "data/ExternalTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ManagerTables
{
inline std::string DataPath(const char* File)
{
    return ZkTest::InstallRoot() + "/Data/" + File;
}

inline void RemoveFile(const char* File)
{
    std::filesystem::remove(DataPath(File));
}

// Record i (0-based) has the ID i + 1 and the byte i + 1 everywhere else.
template <class R, class K> std::string TableBytes(int Count)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Count);
    std::memcpy(&Bytes[2], &N, sizeof(N));
    for (int i = 0; i < Count; i++)
    {
        std::string Record(sizeof(R), static_cast<char>(i + 1));
        const K ID = static_cast<K>(i + 1);
        std::memcpy(Record.data(), &ID, sizeof(K));
        Bytes += Record;
    }
    return Bytes;
}

template <class R, class K> void WriteTable(const char* File, int Count)
{
    ZkTest::WriteFile(DataPath(File), TableBytes<R, K>(Count));
}

// One table of a manager: its file, how to write it, and the number of
// records the manager's table holds (-1 when the manager has no table).
template <class TMgr> struct TTableCase
{
    const char* File;
    void (*Write)(const char* File, int Count);
    std::function<int(TMgr&)> Amount;
};

template <class T> int AmountOf(const T* Table)
{
    return Table ? Table->GetRecordAmount() : -1;
}

// Writes file i with i + 2 records, makes the manager and checks that each
// table holds the records of its own file.
template <class TMgr> void ExpectTablesFromTheirFiles(const std::vector<TTableCase<TMgr>>& Cases)
{
    for (size_t i = 0; i < Cases.size(); i++)
        Cases[i].Write(Cases[i].File, static_cast<int>(i) + 2);
    appClearShownMessages();
    TMgr Mgr;
    for (size_t i = 0; i < Cases.size(); i++)
        EXPECT_EQ(Cases[i].Amount(Mgr), static_cast<int>(i) + 2) << Cases[i].File;
    EXPECT_EQ(appShownMessages().Num(), 0);
}

// Removes every file: the manager is still made, each table is there and
// empty, and each missing file was reported by name.
template <class TMgr> void ExpectMissingFilesGiveEmptyTables(const std::vector<TTableCase<TMgr>>& Cases)
{
    for (const auto& Case : Cases)
        RemoveFile(Case.File);
    appClearShownMessages();
    TMgr Mgr;
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Amount(Mgr), 0) << Case.File;
        const FString Expected = FString::Printf(TEXT("Open %s error!"), *appBig5ToString(Case.File));
        bool bShown = false;
        for (const FString& Message : appShownMessages())
            bShown = bShown || Message == Expected;
        EXPECT_TRUE(bShown) << Case.File;
    }
}
} // namespace ManagerTables

// A case of a table member M of record R keyed by K, read from File.
#define ZK_TABLE_CASE(File, R, K, M)                                                                         \
    {                                                                                                        \
        File, &ManagerTables::WriteTable<R, K>, [](auto& Mgr) { return ManagerTables::AmountOf(Mgr.M); }     \
    }
