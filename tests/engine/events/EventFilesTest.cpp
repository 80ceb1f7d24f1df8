// The three event files: record counts by file size, the touches from 1,
// the row table built from its cells (INT_MAX unset, the later cell wins),
// the folder found from a base directory of any length, and the files
// refused like missing ones.
#include "EventFileWriters.h"
#include "TestEnv.h"
#include "events/FZkEventMgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace ZkEventFiles;

// Events is built along with the fixture, before SetUp makes the scratch folder, so its own first
// load does not see these files. The tests load through Read, often several times on the one
// manager, and so also check that a load replaces the earlier counts.
class EventFiles : public ::testing::Test
{
protected:
    // The closing slash is needed because file names are appended to the folder as they are.
    void SetUp() override { Folder = ZkTest::NewScratchDir("events") + "/"; }
    bool Read() { return Events.ReadEventData(FString(appFromUtf8(Folder.c_str()).c_str())); }
    void Write(const char* Name, const std::string& Bytes) { WriteEventFile(Folder, Name, Bytes); }
    // The three files, each with one record.
    void WriteOneOfEach()
    {
        // The event's fields are ID, kind, first touch and touch count, so event 7 starts at touch
        // 1, the only one written.
        Write("Evt.dat", EventsFile({FEvent{7, 5, 1, 1}}));
        Write("Evt_Trig.dat", TouchesFile({FTouch{}}));
        Write("Evt_SEA.dat", CellsFile(RowCells({FRow{1, 999}})));
    }

    std::string Folder;
    FZkEventMgr Events;
};

TEST_F(EventFiles, RecordCountsComeFromTheSizeAndARemainderIsIgnored)
{
    // An event takes 34 bytes and a touch 24. One byte less gives no record, one byte more still
    // gives one, and 68 and 48 give two.
    const struct
    {
        size_t EventBytes, TouchBytes;
        INT Events, Touches;
    } Cases[] = {{0, 0, 0, 0}, {33, 23, 0, 0}, {34, 24, 1, 1}, {35, 25, 1, 1}, {68, 48, 2, 2}};
    for (const auto& C : Cases)
    {
        Write("Evt.dat", std::string(C.EventBytes, '\x01'));
        Write("Evt_Trig.dat", std::string(C.TouchBytes, '\x01'));
        Write("Evt_SEA.dat", "");
        // A file that is there but empty is a successful load; only a missing one fails.
        EXPECT_TRUE(Read()) << C.EventBytes;
        EXPECT_EQ(Events.EventCount, C.Events) << C.EventBytes;
        EXPECT_EQ(Events.TouchCount, C.Touches) << C.TouchBytes;
        EXPECT_EQ(Events.RowCount, 0) << "an empty cell file gives no rows";
    }
}

TEST_F(EventFiles, RecordsDecodeAtTheirOffsetsAndTouchesCountFromOne)
{
    FTouch Chain;
    // The negative flag checks the sign, and the two unlike bytes of 0x1234 below check the byte
    // order.
    Chain.Flag = -34;
    Chain.StepTouchNo = 0x1234;
    Chain.FirstCond = 3;
    Chain.CondCount = 2;
    Chain.FirstPass = 5;
    Chain.PassCount = 1;
    Chain.FirstFail = 6;
    Chain.FailCount = 4;
    Chain.TriggerType = 1;
    Chain.MissionHint = 3;
    // All four bytes of this ID differ and its top bit is set, so a swapped, shortened or signed
    // read would not compare equal.
    Write("Evt.dat", EventsFile({FEvent{100, 5, 1, 2}, FEvent{0xA1B2C3D4, 6, 2, 1}}));
    Write("Evt_Trig.dat", TouchesFile({FTouch{}, Chain}));
    Write("Evt_SEA.dat", CellsFile({}));
    ASSERT_TRUE(Read());
    ASSERT_EQ(Events.EventCount, 2);
    EXPECT_EQ(Events.Events[1].EventID, 0xA1B2C3D4u);
    EXPECT_EQ(Events.Events[1].Kind, 6);
    EXPECT_EQ(Events.Events[1].FirstTouch, 2);
    EXPECT_EQ(Events.Events[1].TouchCount, 1);
    ASSERT_EQ(Events.TouchCount, 2);
    // Touch numbers in the data count from 1, so the second record is at index 2 and index 0 is a
    // blank that no record fills.
    const R_EventTouch& T = Events.Touches[2];
    EXPECT_EQ(T.Flag, -34);
    EXPECT_EQ(T.StepTouchNo, 0x1234);
    EXPECT_EQ(T.FirstCond, 3);
    EXPECT_EQ(T.CondCount, 2);
    EXPECT_EQ(T.FirstPass, 5);
    EXPECT_EQ(T.PassCount, 1);
    EXPECT_EQ(T.FirstFail, 6);
    EXPECT_EQ(T.FailCount, 4);
    EXPECT_EQ(T.TriggerType, 1);
    EXPECT_EQ(T.MissionHint, 3);
    EXPECT_EQ(Events.Touches[1].TriggerType, 2) << "the file's first record is touch 1";
    const R_EventTouch Zero{};
    EXPECT_EQ(std::memcmp(&Events.Touches[0], &Zero, sizeof(Zero)), 0) << "touch 0 reads as all zeros";
}

TEST_F(EventFiles, CellsFillTheRowTable)
{
    // Empty files, not absent ones: the load stops at the first missing file and would never reach
    // the cells.
    Write("Evt.dat", "");
    Write("Evt_Trig.dat", "");
    // A cell is row, code, column and value. It puts the code in column 0 and then its value in
    // its own column, so {2, 201, 0, 77} leaves 77 there. A cell of row -1 is harmless in the
    // middle, but not as the last one, which sets the row count.
    Write("Evt_SEA.dat", CellsFile({
                             {1, 110, 0, 110},
                             {1, 110, 2, 3},
                             {1, 110, 2, 4}, // the later cell wins
                             {2, 201, 0, 201},
                             {2, 201, 0, 77}, // a cell of column 0 overwrites the code
                             {2, 201, 21, 9}, // no column 21: ignored
                             {-1, 5, 1, 9},   // no row -1: ignored
                             {4, 999, 20, -5},
                         }));
    ASSERT_TRUE(Read());
    ASSERT_EQ(Events.RowCount, 5) << "the last cell's row + 1";
    EXPECT_EQ(Events.Cell(1, 0), 110);
    EXPECT_EQ(Events.Cell(1, 2), 4);
    EXPECT_EQ(Events.Cell(1, 5), INT_MAX) << "a column no cell sets is unset";
    EXPECT_EQ(Events.Cell(2, 0), 77);
    EXPECT_EQ(Events.Cell(3, 0), INT_MAX) << "a row without cells";
    EXPECT_EQ(Events.Cell(4, 0), 999);
    EXPECT_EQ(Events.Cell(4, 20), -5);
    EXPECT_EQ(Events.Cell(0, 1), INT_MAX);
    EXPECT_EQ(Events.Cell(5, 0), INT_MAX) << "outside the table";
}

TEST_F(EventFiles, CellsOutOfRowOrderStillLandInTheirRowsInFileOrder)
{
    Write("Evt.dat", "");
    Write("Evt_Trig.dat", "");
    Write("Evt_SEA.dat", CellsFile({
                             {2, 201, 3, 30},
                             {1, 110, 2, 3},
                             {2, 202, 3, 31}, // later in the file: wins
                             {1, 111, 5, 9},
                             {0, 7, 1, 1},
                             {2, 203, 4, 40},
                         }));
    ASSERT_TRUE(Read());
    // The last cell is in row 2, so there are 2 + 1 = 3 rows, even though rows 1 and 0 come after
    // the first cell of row 2.
    ASSERT_EQ(Events.RowCount, 3);
    EXPECT_EQ(Events.Cell(0, 0), 7);
    EXPECT_EQ(Events.Cell(0, 1), 1);
    EXPECT_EQ(Events.Cell(1, 0), 111) << "the row's last cell gives its code";
    EXPECT_EQ(Events.Cell(1, 2), 3);
    EXPECT_EQ(Events.Cell(1, 5), 9);
    EXPECT_EQ(Events.Cell(2, 0), 203);
    EXPECT_EQ(Events.Cell(2, 3), 31);
    EXPECT_EQ(Events.Cell(2, 4), 40);
    EXPECT_EQ(Events.Cell(2, 2), INT_MAX);
}

// The table is built in runs of rows: cells that cross runs, skip whole
// runs, reach back into rows already built, or fall in the short last run
// land as they would in a table filled cell by cell.
TEST_F(EventFiles, CellsAcrossRunsOfRowsLandAsInACellByCellTable)
{
    // The file's last cell gives the row count (its row + 1).
    const std::vector<FCell> Cells = {
        {1, 110, 0, 110}, {1, 110, 3, 31},  {63, 5, 20, 630},   {64, 6, 1, 640},    {70, 7, 2, 700},
        {2, 8, 4, 24},    {1, 9, 3, 32},    {0, 15, 1, -1},     {199, 10, 5, 1990}, {130, 11, 6, 1300},
        {127, 13, 0, 5},  {128, 14, 21, 9}, {199, 12, 7, 1991},
    };
    const INT Rows = 200;
    // The plain model to compare with: every cell starts unset and is then filled one by one in
    // file order.
    std::vector<INT> Expected(static_cast<size_t>(Rows) * EventColumns, INT_MAX);
    for (const FCell& C : Cells)
        if (C.Column < EventColumns)
        {
            // The code goes in before the value, so a cell of column 0 ends with its value: row
            // 127 gets 5, not 13. A cell past the last column writes neither, which leaves row 128
            // without a code.
            Expected[static_cast<size_t>(C.Row) * EventColumns] = C.Code;
            Expected[static_cast<size_t>(C.Row) * EventColumns + C.Column] = C.Value;
        }
    Write("Evt.dat", "");
    Write("Evt_Trig.dat", "");
    Write("Evt_SEA.dat", CellsFile(Cells));
    ASSERT_TRUE(Read());
    ASSERT_EQ(Events.RowCount, Rows);
    for (INT r = 0; r < Rows; r++)
        for (INT c = 0; c < EventColumns; c++)
            ASSERT_EQ(Events.Cell(r, c), Expected[static_cast<size_t>(r) * EventColumns + c])
                << r << ", " << c;
}

TEST_F(EventFiles, AMissingFileStopsTheLoadAndKeepsWhatCameBefore)
{
    WriteOneOfEach();
    std::filesystem::remove(Folder + "Evt_Trig.dat");
    // The files load in the order events, touches, cells. What was read before the gap stays, so a
    // false result does not mean an empty manager.
    EXPECT_FALSE(Read());
    EXPECT_EQ(Events.EventCount, 1);
    EXPECT_EQ(Events.TouchCount, 0);
    EXPECT_EQ(Events.RowCount, 0);

    // Puts back the touch file removed above, so that only the cell file is missing now.
    WriteOneOfEach();
    std::filesystem::remove(Folder + "Evt_SEA.dat");
    EXPECT_FALSE(Read());
    EXPECT_EQ(Events.TouchCount, 1);
    EXPECT_EQ(Events.RowCount, 0);
}

TEST_F(EventFiles, ARowTableOver64MegabytesOrBeforeRowZeroIsRefused)
{
    // 798,916 rows of 21 four-byte columns are just over 64 MB.
    for (const INT LastRow : {798915, 3195660, INT_MAX, -2})
    {
        WriteOneOfEach();
        // The last cell alone sets the size: row 798915 asks for 798,916 * 84 = 67,108,944 bytes,
        // 80 over the limit. INT_MAX + 1 does not fit an INT, and -2 would give -1 rows. The table
        // is refused before any row counts, while the touches read earlier stay.
        Write("Evt_SEA.dat", CellsFile({{1, 999, 0, 999}, {LastRow, 999, 0, 999}}));
        EXPECT_FALSE(Read()) << LastRow;
        EXPECT_EQ(Events.RowCount, 0) << LastRow;
        EXPECT_EQ(Events.TouchCount, 1) << LastRow;
    }
}

TEST(EventFolder, IsTheDataFolderBesideTheBaseDirectoryOfAnyLength)
{
    // Longer than the 260 characters of MAX_PATH, so a path built in a buffer of that size would
    // not hold it.
    const std::string Long = "/" + std::string(300, 'x') + "/inst/System/";
    // The last directory of the base is replaced by the data folder, and the separator before it
    // stays as it was, slash or backslash. A base without any separator has no parent to cut back
    // to, so the folder becomes relative, through "..".
    const struct
    {
        std::string Base, Folder;
    } Cases[] = {
        {"/tmp/zk/System/", "/tmp/zk/Data\\EventData\\"},
        {"C:\\Game\\System\\", "C:\\Game\\Data\\EventData\\"},
        {Long, "/" + std::string(300, 'x') + "/inst/Data\\EventData\\"},
        {"System", "..\\Data\\EventData\\"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FZkEventMgr::EventFolder(appFromUtf8(C.Base.c_str()).c_str()).ToUtf8(), C.Folder) << C.Base;
}

TEST(EventFolder, TheManagerLoadsFromALongBaseDirectory)
{
    const std::string Root = ZkTest::NewScratchDir("long") + "/" + std::string(150, 'd');
    FEventScripts Scripts;
    // Two events may share touch 1. The counts of 2, 1 and 3 all differ, so a mixed-up count
    // shows.
    Scripts.Events = {FEvent{1, 0, 1, 1}, FEvent{2, 0, 1, 1}};
    Scripts.Touches = {FTouch{}};
    Scripts.Rows = {FRow{1, 999}, FRow{2, 1}};
    WriteEventFiles(Root + "/Data/EventData/", Scripts);
    // The base directory is shared by the whole process. This copy is taken before the change and
    // put back at the end, so that later tests find their own data.
    const FString Saved = appBaseDir();
    appSetBaseDir(appFromUtf8((Root + "/System/").c_str()).c_str());
    {
        // The constructor does the loading, so the base directory has to be set before this line.
        // The inner block ends the manager's life before the directory is put back.
        FZkEventMgr Events;
        EXPECT_EQ(Events.EventCount, 2);
        EXPECT_EQ(Events.TouchCount, 1);
        // Rows 1 and 2 are given and row 0 exists without cells, which makes three.
        EXPECT_EQ(Events.RowCount, 3);
        EXPECT_EQ(Events.Cell(2, 0), 1);
    }
    appSetBaseDir(*Saved);
}
} // namespace
