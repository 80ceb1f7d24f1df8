// The data-table template over small records written by the tests in the
// file layout: 2 unread bytes, the 16-bit count, the packed records.
#include "data/ExternalTable.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace ExternalTableTestLocal
{
#pragma pack(push, 1)
// Writes small table files, loads them through CExternalTable and checks which records can be
// reached by ID and by position. TableFile builds the bytes, Write puts them into a scratch
// folder, and Load constructs a table from them. The fixture swaps the global log devices for
// capturing ones, so a test can compare records, log lines and shown messages after each load.
// Each record made by ByteRecords carries its position as a tag, which tells apart records with
// the same ID.
struct FByteRecord
{
    BYTE ID;
    char Tag[3];
};
// Packed to 3 bytes, as in the file. With normal alignment it would take 4, and every record after
// the first would be read from the wrong place.
struct FWordRecord
{
    WORD ID;
    char Tag;
};
#pragma pack(pop)

using FByteTable = CExternalTable<FByteRecord, BYTE>;
using FWordTable = CExternalTable<FWordRecord, WORD>;

// A negative Count writes the true number of records. Any other value goes into the header as
// given, so a test can claim more records than the file holds.
template <class R> std::string TableFile(const std::vector<R>& Records, int Count = -1)
{
    const WORD N = static_cast<WORD>(Count < 0 ? Records.size() : Count);
    // These two bytes are the part the loader does not read. The count follows, low byte first.
    std::string Bytes = "\xAB\xCD";
    Bytes += static_cast<char>(N & 0xFF);
    Bytes += static_cast<char>(N >> 8);
    Bytes.append(reinterpret_cast<const char*>(Records.data()), Records.size() * sizeof(R));
    return Bytes;
}

// Tags the records '0', '1', '2' and so on by position, taken from the size before the record is
// added. One digit is all there is, so lists should stay within ten records.
std::vector<FByteRecord> ByteRecords(std::initializer_list<int> IDs)
{
    std::vector<FByteRecord> Result;
    for (int ID : IDs)
        Result.push_back({static_cast<BYTE>(ID), {'p', static_cast<char>('0' + Result.size()), 0}});
    return Result;
}

// What a record found reads as: its position tag, or "-" for none.
std::string Found(const FByteRecord* R)
{
    return R ? std::string(1, R->Tag[1]) : "-";
}

// Collects what the tables write to the null log device.
class FCaptureLog : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, EName) override { Lines.push_back(appToUtf8(Text)); }
    std::vector<std::string> Lines;
};

class ExternalTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The slash is needed because the table joins folder and file name as they are.
        Dir = ZkTest::NewScratchDir("tables") + "/";
        // The log devices are globals, so the old ones are kept for TearDown. The shown messages
        // are global as well and are cleared so that each test sees its own.
        SavedNull = GNull;
        SavedLog = GLog;
        GNull = &Log;
        GLog = &MainLog;
        appClearShownMessages();
    }
    void TearDown() override
    {
        // Log and MainLog die with the fixture, so the globals must stop pointing at them before
        // that.
        GNull = SavedNull;
        GLog = SavedLog;
    }
    // Whether the main log has that line.
    bool Logged(const std::string& Line) const
    {
        return std::find(MainLog.Lines.begin(), MainLog.Lines.end(), Line) != MainLog.Lines.end();
    }

    template <class R> void Write(const char* Name, const std::vector<R>& Records, int Count = -1)
    {
        ZkTest::WriteFile(Dir + Name, TableFile(Records, Count));
    }
    // By default the table has an index whose highest ID is that of the last record. Given counts
    // only together with EMS_Given.
    std::unique_ptr<FByteTable> Load(const char* Name, ETableIndexType Type = ETI_Index,
                                     EMaxIDSource Source = EMS_LastRecord, BYTE Given = 0)
    {
        return std::make_unique<FByteTable>(Name, Dir.c_str(), Type, Source, Given);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> Result;
        const TArray<FString>& Messages = appShownMessages();
        for (INT i = 0; i < Messages.Num(); i++)
            Result.push_back(appToUtf8(*Messages(i)));
        return Result;
    }

    std::string Dir;
    FCaptureLog Log;
    FCaptureLog MainLog;
    FOutputDevice* SavedNull = nullptr;
    FOutputDevice* SavedLog = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(ExternalTable, IndexModeAndMaxIDSourceDecideWhichIDsAreFound)
{
    // IDs 1, 5, 3 at positions 0, 1, 2.
    Write("modes.dat", ByteRecords({1, 5, 3}));
    const struct
    {
        const char* Name;
        ETableIndexType Type;
        EMaxIDSource Source;
        BYTE Given;
        std::string Found1, Found3, Found5, Found200;
        // The line comes from building the index, not from a lookup. With the last record's ID 3
        // as the maximum, record 5 does not fit and is logged once, while asking for 200 logs
        // nothing in any row.
        size_t OverMaxID; // "ID > MaxID" lines logged
    } Cases[] = {
        {"last record", ETI_Index, EMS_LastRecord, 0, "0", "2", "-", "-", 1},
        {"largest ID", ETI_Index, EMS_LargestID, 0, "0", "2", "1", "-", 0},
        {"key range", ETI_Index, EMS_KeyRange, 0, "0", "2", "1", "-", 0},
        {"given 4", ETI_Index, EMS_Given, 4, "0", "2", "-", "-", 1},
        {"given 200", ETI_Index, EMS_Given, 200, "0", "2", "1", "-", 0},
        {"unknown source", ETI_Index, static_cast<EMaxIDSource>(7), 0, "0", "2", "-", "-", 1},
        {"search", ETI_Search, EMS_LastRecord, 0, "0", "2", "1", "-", 0},
        {"unknown mode", static_cast<ETableIndexType>(5), EMS_LargestID, 0, "-", "-", "-", "-", 0},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Cleared before loading, because the lines counted below are written during the load.
        Log.Lines.clear();
        auto T = Load("modes.dat", C.Type, C.Source, C.Given);
        EXPECT_EQ(T->GetRecordAmount(), 3);
        EXPECT_EQ(Found(T->GetRecordByID(1)), C.Found1);
        EXPECT_EQ(Found(T->GetRecordByID(3)), C.Found3);
        EXPECT_EQ(Found(T->GetRecordByID(5)), C.Found5);
        EXPECT_EQ(Found(T->GetRecordByID(200)), C.Found200);
        // Builds a list of OverMaxID copies of the line, so 0 means that the log must be empty.
        EXPECT_EQ(Log.Lines, Strings(C.OverMaxID, "Error: modes.dat:: ID > MaxID"));
        // Every record stays reachable by position.
        EXPECT_EQ(Found(T->GetRecordByIndex(1)), "1");
        // The three records have positions 0 to 2, so 3 is the first one outside.
        EXPECT_EQ(T->GetRecordByIndex(3), nullptr);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(ExternalTable, DuplicateIDsLastWinsInTheIndexFirstInASearch)
{
    // ID 7 stands at positions 2 and 4. Filling the index overwrites the slot, which leaves 4,
    // while a search stops at the first match, 2.
    Write("dups.dat", ByteRecords({4, 2, 7, 9, 7}));
    auto Indexed = Load("dups.dat", ETI_Index, EMS_LargestID);
    auto Searched = Load("dups.dat", ETI_Search);
    EXPECT_EQ(Found(Indexed->GetRecordByID(7)), "4");
    EXPECT_EQ(Found(Searched->GetRecordByID(7)), "2");

    BYTE Position = 99;
    EXPECT_TRUE(Indexed->GetIndexByID(7, Position));
    EXPECT_EQ(Position, 4);
    EXPECT_TRUE(Searched->GetIndexByID(7, Position));
    EXPECT_EQ(Position, 2);
    EXPECT_FALSE(Indexed->GetIndexByID(8, Position));
    EXPECT_FALSE(Searched->GetIndexByID(8, Position));
    // The two failed lookups leave Position at the 2 from the last success, so callers must go by
    // the return value.
    EXPECT_EQ(Position, 2);
}

TEST_F(ExternalTable, IndexSlotsWithoutARecordReadNotFound)
{
    Write("gaps.dat", ByteRecords({1, 3}));
    // The largest ID is 3, so IDs 0 and 2 lie within the index but no record fills their slots.
    // They must read as not found and not as position 0.
    auto T = Load("gaps.dat", ETI_Index, EMS_LargestID);
    EXPECT_EQ(T->GetRecordByID(0), nullptr);
    EXPECT_EQ(T->GetRecordByID(2), nullptr);
    EXPECT_EQ(Found(T->GetRecordByID(3)), "1");
}

TEST_F(ExternalTable, TablesWithoutAnIndexAnswerNoIDButKeepTheirRecords)
{
    // The last record's ID serves as the maximum. It is 0 here, and the empty file has no last
    // record, so neither table gets an index, and both report it as a failed allocation.
    Write("zero.dat", ByteRecords({4, 0}));
    Write("empty.dat", ByteRecords({}));
    for (const char* Name : {"zero.dat", "empty.dat"})
    {
        SCOPED_TRACE(Name);
        appClearShownMessages();
        auto T = Load(Name);
        EXPECT_EQ(Shown(), Strings{std::string("Allocate memory for ") + Name + " faild!"});
        EXPECT_EQ(T->GetRecordByID(0), nullptr);
        EXPECT_EQ(T->GetRecordByID(4), nullptr);
    }
    // Only the index is lacking: record 4 is refused by ID above, yet it can still be read at
    // position 0.
    auto Zero = Load("zero.dat");
    EXPECT_EQ(Found(Zero->GetRecordByIndex(0)), "0");

    // Without an index nothing is wrong with an empty or zero-ending file.
    appClearShownMessages();
    // A search compares the records themselves, so ID 0 is an ordinary key here and is found at
    // position 1.
    auto Searched = Load("zero.dat", ETI_Search);
    EXPECT_EQ(Found(Searched->GetRecordByID(0)), "1");
    auto Empty = Load("empty.dat", ETI_Search);
    EXPECT_EQ(Empty->GetRecordAmount(), 0);
    EXPECT_EQ(Empty->GetRecordByIndex(0), nullptr);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ExternalTable, MissingOrUnreadableFileLeavesAnEmptyTable)
{
    auto Missing = Load("missing.dat");
    EXPECT_EQ(Shown(), Strings{"Open missing.dat error!"});
    EXPECT_EQ(Log.Lines, Strings{"Can not open missing.dat file!"});
    EXPECT_EQ(Missing->GetRecordAmount(), 0);
    EXPECT_EQ(Missing->GetRecordByID(0), nullptr);
    EXPECT_EQ(Missing->GetRecordByIndex(0), nullptr);

    appClearShownMessages();
    // Three bytes are one short of the header. The file does open, so the message is the one for
    // reading and not the one for opening.
    ZkTest::WriteFile(Dir + "stub.dat", "\x01\x02\x03");
    auto Stub = Load("stub.dat");
    EXPECT_EQ(Shown(), Strings{"Read stub.dat error!"});
    EXPECT_TRUE(Logged("Read stub.dat error! " + Dir + "stub.dat: 3 bytes, shorter than the 4-byte header"));
    EXPECT_EQ(Stub->GetRecordAmount(), 0);
}

TEST_F(ExternalTable, ShortFileCountsOnlyTheWholeRecordsRead)
{
    // A count of 5, three whole records and half of a fourth.
    std::string Bytes = TableFile(ByteRecords({2, 6, 4}), 5) + "\x09\x70";
    // The file has 4 + 3 * 4 + 2 = 18 bytes, where five records would need 4 + 5 * 4 = 24. Both
    // numbers appear in the log line below.
    ZkTest::WriteFile(Dir + "short.dat", Bytes);
    auto T = Load("short.dat", ETI_Index, EMS_LargestID);
    EXPECT_EQ(T->GetRecordAmount(), 3);
    EXPECT_EQ(Shown(), Strings{"Read short.dat error!"});
    EXPECT_EQ(Log.Lines, Strings{"Error: short.dat:: 3 of 5 records read"});
    EXPECT_TRUE(Logged("Error: short.dat:: 3 of 5 records read " + Dir +
                       "short.dat: 18 bytes, where the header's 5 records of 4 bytes take 24"));
    EXPECT_EQ(Found(T->GetRecordByID(6)), "1");
    // 9 is the first byte of the half record. Finding it would mean that the incomplete record was
    // taken into the table.
    EXPECT_EQ(T->GetRecordByID(9), nullptr);
    EXPECT_EQ(T->GetRecordByIndex(3), nullptr);
}

TEST_F(ExternalTable, ACountBeyondTheFileTakesNoMemoryForRecordsItDoesNotHold)
{
    // One 4 KB record under a count of 65,535: room for the count would be
    // 256 MB.
    struct FBigRecord
    {
        WORD ID;
        char Fill[4094];
    };
    std::vector<FBigRecord> One(1);
    One[0].ID = 7;
    ZkTest::WriteFile(Dir + "claims.dat", TableFile(One, 65535));
    // glibc serves large blocks through mmap and counts them in hblkhd, not in uordblks. Without
    // the second term a 256 MB allocation could go unnoticed.
    const size_t Before = mallinfo2().uordblks + mallinfo2().hblkhd;
    auto T = std::make_unique<CExternalTable<FBigRecord, WORD>>("claims.dat", Dir.c_str(), ETI_Index,
                                                                EMS_LargestID, WORD(0));
    const size_t After = mallinfo2().uordblks + mallinfo2().hblkhd;
    // The sizes are unsigned, so taking the smaller of the two keeps the difference at 0 if memory
    // use fell. T is still alive here, so its storage is part of the measurement.
    EXPECT_LT(After - std::min(After, Before), size_t(1) << 20);
    EXPECT_EQ(T->GetRecordAmount(), 1);
    ASSERT_NE(T->GetRecordByID(7), nullptr);
    EXPECT_EQ(Log.Lines, Strings{"Error: claims.dat:: 1 of 65535 records read"});
}

TEST_F(ExternalTable, ByteTableHoldsAt255Records)
{
    std::vector<FByteRecord> Records;
    for (int i = 0; i < 256; i++)
        Records.push_back({static_cast<BYTE>(i), {'r', 0, 0}});
    // 255 records take positions 0 to 254. The last record's ID is 254, so the default index
    // covers them all.
    Write("full.dat", std::vector<FByteRecord>(Records.begin(), Records.begin() + 255));
    auto Full = Load("full.dat");
    EXPECT_EQ(Full->GetRecordAmount(), 255);
    ASSERT_NE(Full->GetRecordByID(254), nullptr);
    EXPECT_EQ(Full->GetRecordByID(254), Full->GetRecordByIndex(254));
    EXPECT_TRUE(Shown().empty());

    // One more record and the whole table is refused, not cut to 255: even the first records
    // cannot be read.
    Write("over.dat", Records);
    auto Over = Load("over.dat");
    EXPECT_EQ(Shown(), Strings{"Too many records in over.dat!"});
    EXPECT_EQ(Over->GetRecordAmount(), 0);
    EXPECT_EQ(Over->GetRecordByID(1), nullptr);
    EXPECT_EQ(Over->GetRecordByIndex(1), nullptr);
}

TEST_F(ExternalTable, PathMustFitThe128ByteBuffer)
{
    // A folder that brings folder and name to exactly 127 and 128 bytes.
    auto FolderFor = [&](size_t Total, const char* Name)
    {
        std::string Folder = Dir;
        // Fills up to the wanted length of folder, slash and name. With a Dir of 40 characters and
        // "a.dat", 127 - 40 - 5 - 1 gives 81 letters. The scratch folder must be short enough,
        // since the unsigned subtraction would wrap around.
        const size_t Pad = Total - Folder.size() - std::string(Name).size() - 1;
        Folder += std::string(Pad, 'd') + "/";
        return Folder;
    };
    const std::string Fits = FolderFor(127, "a.dat");
    const std::string TooLong = FolderFor(128, "a.dat");
    ZkTest::WriteFile(Fits + "a.dat", TableFile(ByteRecords({1})));
    // The file exists under the long path too, so the refusal comes from the length and not from a
    // missing file. 127 characters plus the terminator just fill 128 bytes.
    ZkTest::WriteFile(TooLong + "a.dat", TableFile(ByteRecords({1})));

    FByteTable Fitting("a.dat", Fits.c_str(), ETI_Index, EMS_LastRecord, 0);
    EXPECT_EQ(Fitting.GetRecordAmount(), 1);
    EXPECT_TRUE(Shown().empty());

    FByteTable Refused("a.dat", TooLong.c_str(), ETI_Index, EMS_LastRecord, 0);
    EXPECT_EQ(Refused.GetRecordAmount(), 0);
    EXPECT_EQ(Shown(), Strings{"Path of a.dat is too long!"});
}

TEST_F(ExternalTable, NullNamesAreReportedAndReadNothing)
{
    FByteTable NoName(nullptr, Dir.c_str(), ETI_Index, EMS_LastRecord, 0);
    FByteTable NoPath("a.dat", nullptr, ETI_Index, EMS_LastRecord, 0);
    EXPECT_EQ(Shown(), (Strings{"CExternalTable::LoadTable FileName == NULL",
                                "CExternalTable::LoadTable FilePath == NULL"}));
    EXPECT_EQ(NoName.GetRecordAmount(), 0);
    EXPECT_EQ(NoPath.GetRecordByIndex(0), nullptr);
}

TEST_F(ExternalTable, TablesAreFoundThroughTheGamesPathMapping)
{
    Write("Mapped.DAT", ByteRecords({8}));
    // The file is written as Mapped.DAT but asked for in lower case with a backslash after the
    // folder. It is found only if both differences are resolved.
    const std::string WindowsDir = Dir.substr(0, Dir.size() - 1) + "\\";
    FByteTable T("mapped.dat", WindowsDir.c_str(), ETI_Index, EMS_LastRecord, 0);
    EXPECT_EQ(Found(T.GetRecordByID(8)), "0");
}

TEST_F(ExternalTable, WordKeysAreSixteenBitAndMarkEmptySlotsWith65535)
{
    // 0x1234 is larger than the last record's 0x00FF, so the maximum is taken from the key range
    // here. With the last record as the source it would be left out of the index.
    const std::vector<FWordRecord> Records = {{0x0102, 'a'}, {0x1234, 'b'}, {0x00FF, 'c'}};
    Write("word.dat", Records);
    FWordTable T("word.dat", Dir.c_str(), ETI_Index, EMS_KeyRange, 0);
    ASSERT_NE(T.GetRecordByID(0x1234), nullptr);
    EXPECT_EQ(T.GetRecordByID(0x1234)->Tag, 'b');
    // 0x0034 shares its low byte with 0x1234, so this fails if a key is cut to 8 bits on the way.
    EXPECT_EQ(T.GetRecordByID(0x0034), nullptr);
    EXPECT_EQ(T.GetRecordByID(0xFFFF), nullptr);
    WORD Position = 0;
    EXPECT_TRUE(T.GetIndexByID(0x00FF, Position));
    EXPECT_EQ(Position, 2);
}

TEST_F(ExternalTable, DestroyedTableAnswersNothing)
{
    // A pointer kept past the table's destruction must find nothing: the
    // storage is kept so the destroyed object can still be asked.
    Write("gone.dat", ByteRecords({1, 2}));
    // Raw bytes for placement new, aligned as the table type requires.
    alignas(FByteTable) unsigned char Storage[sizeof(FByteTable)];
    FByteTable* T = new (Storage) FByteTable("gone.dat", Dir.c_str(), ETI_Index, EMS_LastRecord, 0);
    ASSERT_NE(T->GetRecordByID(2), nullptr);
    T->~FByteTable();
    BYTE Position = 0;
    EXPECT_EQ(T->GetRecordByID(2), nullptr);
    EXPECT_FALSE(T->GetIndexByID(2, Position));
    EXPECT_EQ(T->GetRecordByIndex(0), nullptr);
    EXPECT_EQ(T->GetRecordAmount(), 0);
}
} // namespace ExternalTableTestLocal
