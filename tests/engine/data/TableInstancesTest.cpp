// Every data table of the client, loaded once from a data folder that the
// test writes from the record definitions: each file's records must come back
// whole, keyed by the right ID type and indexed as the table's owner expects.
#include "TableCatalog.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

namespace
{
template <class R, class K> K KeyOf(const CExternalTable<R, K>*);

// Four records whose IDs tell the index modes apart: the first ID appears
// again at position 2, the largest ID is not the last one. WORD tables get
// IDs above 255, so that a one-byte read of the key shows.
template <class K> K FileID(int Position)
{
    constexpr int IDs[4] = {3, 9, 3, 5};
    return static_cast<K>(IDs[Position] + (sizeof(K) == 2 ? 0x0100 : 0));
}

// Record p holds its ID, then the byte p + 1 throughout, so a record read at
// the wrong size or offset shows.
template <class R, class K> std::string TableFile()
{
    std::string Bytes("\0\0\4\0", 4);
    for (int p = 0; p < 4; p++)
    {
        std::string Record(sizeof(R), static_cast<char>(p + 1));
        const K ID = FileID<K>(p);
        std::memcpy(Record.data(), &ID, sizeof(K));
        Bytes += Record;
    }
    return Bytes;
}

// The position a lookup by ID gives, from the record's own bytes; -1 for none.
template <class R> int PositionOf(const R* Record)
{
    return Record ? reinterpret_cast<const BYTE*>(Record)[sizeof(R) - 1] - 1 : -1;
}

template <class T, class R, class K>
std::unique_ptr<T> MakeTable(const char* File, ETableIndexType Type, EMaxIDSource Source)
{
    static const char Folder[] = "..\\Data\\";
    if constexpr (std::is_same_v<T, CExternalTable<R, K>>)
        return std::make_unique<T>(File, Folder, Type, Source, K(0));
    else if constexpr (std::is_constructible_v<T, const char*, const char*, EMaxIDSource>)
        return std::make_unique<T>(File, Folder, Source);
    else
        return std::make_unique<T>(File, Folder);
}

std::string Lower(std::string S)
{
    std::transform(S.begin(), S.end(), S.begin(), [](unsigned char c) { return std::tolower(c); });
    return S;
}

template <class T, class R, class K>
void CheckTable(const char* File, size_t Bytes, ETableIndexType Type, EMaxIDSource Source)
{
    SCOPED_TRACE(File);
    static_assert(std::is_base_of_v<CExternalTable<R, K>, T>);
    static_assert(std::is_same_v<decltype(KeyOf(static_cast<T*>(nullptr))), K>);
    EXPECT_EQ(sizeof(R), Bytes);

    // Written in lower case: the tables find their files as the game does.
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/" + Lower(File), TableFile<R, K>());
    appClearShownMessages();
    auto Table = MakeTable<T, R, K>(File, Type, Source);
    EXPECT_EQ(appShownMessages().Num(), 0);
    ASSERT_EQ(Table->GetRecordAmount(), 4);
    for (int p = 0; p < 4; p++)
    {
        const R* Record = Table->GetRecordByIndex(static_cast<K>(p));
        ASSERT_NE(Record, nullptr);
        K ID;
        std::memcpy(&ID, Record, sizeof(K));
        EXPECT_EQ(ID, FileID<K>(p));
        EXPECT_EQ(PositionOf(Record), p);
    }

    const K First = FileID<K>(0), Largest = FileID<K>(1), Last = FileID<K>(3);
    EXPECT_EQ(PositionOf(Table->GetRecordByID(Last)), 3);
    if (Type == ETI_Search)
    {
        EXPECT_EQ(PositionOf(Table->GetRecordByID(First)), 0);
        EXPECT_EQ(PositionOf(Table->GetRecordByID(Largest)), 1);
    }
    else
    {
        EXPECT_EQ(PositionOf(Table->GetRecordByID(First)), 2);
        EXPECT_EQ(PositionOf(Table->GetRecordByID(Largest)), Source == EMS_LastRecord ? -1 : 1);
    }
}

TEST(TableInstances, EveryTableLoadsFromAGeneratedDataFolder)
{
#define ZK_CHECK_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                \
    CheckTable<TTableType<Class, Record, Key>, Record, Key>(File, Bytes, Index, Source);
    ZK_DATA_TABLES(ZK_CHECK_TABLE)
#undef ZK_CHECK_TABLE
}
} // namespace
