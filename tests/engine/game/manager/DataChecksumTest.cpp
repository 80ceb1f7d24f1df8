// The data-file checksum report sent to the server and the device log kept
// in the save folder.
#include "GameEngine.h"
#include "RecordingNet.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace DataChecksumTestLocal
{
std::string InstallPath(const std::string& Name)
{
    return ZkTest::InstallRoot() + "/" + Name;
}

// Hands the text over as raw bytes with its length, so zero bytes inside it count like the others.
INT ValueOf(const std::string& Bytes)
{
    return FZkGameMgr::FileCheckValue(reinterpret_cast<const BYTE*>(Bytes.data()),
                                      static_cast<INT>(Bytes.size()));
}

// The values of a sent report.
std::vector<INT> Values(const FNetCall& Call)
{
    const std::string& Bytes = Call.Args.at(1).Data;
    // Each value takes four bytes in the second argument. They are copied out with memcpy because
    // the text's buffer need not be aligned for INT.
    std::vector<INT> Result(Bytes.size() / 4);
    memcpy(Result.data(), Bytes.data(), Result.size() * 4);
    return Result;
}

class DataChecksumTest : public ::testing::Test
{
protected:
    // The engine, its network object and the global pointer are set before the manager is made, so
    // that they are there from its constructor on.
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Net = ConstructObject<URecordingNet>();
        Engine->ZKNet = Net;
        GGameEngine = Engine;
        Mgr = new FZkGameMgr();
    }
    // The manager goes first, while the engine is still reachable. A test may have deleted it and
    // set it to null, which delete accepts.
    void TearDown() override
    {
        delete Mgr;
        GGameEngine = nullptr;
        Engine->ZKNet = nullptr;
        Engine->ConditionalDestroy();
        std::filesystem::remove(InstallPath("Data/myfiles.txt"));
    }
    // Uses an expectation because a gtest assertion cannot stand in a function that returns a
    // value.
    FNetCall OnlyReport()
    {
        const std::vector<FNetCall> Reports = Net->CallsTo("Send_FileCheckSum");
        EXPECT_EQ(Reports.size(), 1u);
        return Reports.empty() ? FNetCall{} : Reports[0];
    }
    UGameEngine* Engine = nullptr;
    URecordingNet* Net = nullptr;
    FZkGameMgr* Mgr = nullptr;
};

TEST(FileCheckValueTest, MixesBytesByPosition)
{
    struct FCase
    {
        std::string Bytes;
        INT Value;
    };
    // The first three bytes are multiplied by 7, 3 and 5, and the second product is subtracted.
    // The first and third products keep their low eight bits, the second its low four. For 1, 2, 3
    // this is 7 - 6 + 15 = 16. For 0xFF the products 0x6F9, 0x2FD and 0x4FB leave 0xF9, 0x0D and
    // 0xFB.
    const FCase Cases[] = {
        {"", 0},
        {std::string("\x01\x02\x03", 3), 7 - 6 + 15},
        {std::string("\x00\x10", 2), 0},  // (0x10 x 3) keeps no low bits
        {std::string("\x00\x05", 2), 15}, // a negative sum is made positive
        {std::string("\xFF\xFF\xFF", 3), 0xF9 - 0x0D + 0xFB},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(ValueOf(C.Bytes), C.Value) << C.Bytes.size();
    EXPECT_NE(ValueOf("abcdef"), ValueOf("abcdeg")) << "a changed byte shows";
}

// A missing file adds neither a value nor a gap, so the report has two values for three lines and
// the count alone shows that one is absent.
TEST_F(DataChecksumTest, ReportKeepsTheListOrderAndSkipsMissingFiles)
{
    ZkTest::WriteFile(InstallPath("Data/a.dat"), "first file");
    ZkTest::WriteFile(InstallPath("Data/c.dat"), "third");
    // The last line has no line end: its last character is still removed.
    ZkTest::WriteFile(InstallPath("Data/myfiles.txt"), "../Data/a.dat\n../Data/missing.dat\n../Data/c.datX");
    EXPECT_TRUE(Mgr->ZkCheckSum());
    const FNetCall Report = OnlyReport();
    // The first argument is the number of values, the second their bytes.
    ASSERT_EQ(Report.Args.size(), 2u);
    EXPECT_EQ(Report.Args[0].Value, 2);
    EXPECT_EQ(Values(Report), (std::vector<INT>{ValueOf("first file"), ValueOf("third")}));
}

// An empty list and a missing one look the same to the server: a report is still sent, with count
// 0.
TEST_F(DataChecksumTest, EmptyAndMissingListsSendNoValues)
{
    ZkTest::WriteFile(InstallPath("Data/myfiles.txt"), "");
    EXPECT_TRUE(Mgr->ZkCheckSum());
    EXPECT_EQ(OnlyReport().Args[0].Value, 0);

    // Forgets the first report, because OnlyReport expects exactly one.
    Net->Calls.clear();
    std::filesystem::remove(InstallPath("Data/myfiles.txt"));
    EXPECT_TRUE(Mgr->ZkCheckSum());
    EXPECT_EQ(OnlyReport().Args[0].Value, 0);
}

TEST_F(DataChecksumTest, ReportHoldsAtMostFiftyValues)
{
    ZkTest::WriteFile(InstallPath("Data/one.dat"), "x");
    std::string List;
    // The same file sixty times: repeats are not merged, so the 50 comes from the limit alone.
    for (int i = 0; i < 60; i++)
        List += "../Data/one.dat\n";
    ZkTest::WriteFile(InstallPath("Data/myfiles.txt"), List);
    Mgr->ZkCheckSum();
    EXPECT_EQ(OnlyReport().Args[0].Value, 50);
}

TEST_F(DataChecksumTest, DeviceLogIsEmptiedOnlyWhenLarge)
{
    const std::string Log = InstallPath("Save/ZkDevice.log");
    struct FCase
    {
        const char* Name;
        size_t Size;
        bool bKept;
    };
    const FCase Cases[] = {{"400000 bytes are appended to", 400000, true},
                           {"600000 bytes are emptied", 600000, false}};
    for (const FCase& C : Cases)
    {
        // The manager holds the log open, so it is deleted before the file is replaced. The new
        // manager then opens the prepared file in its constructor.
        delete Mgr;
        Mgr = nullptr;
        ZkTest::WriteFile(Log, std::string(C.Size, 'o'));
        // The arguments are year, month, one that the log line does not show, day, hour, minute
        // and second. The expected text has no leading zeros: 10:2:7.
        appSetTestSystemTime(2024, 5, 5, 3, 10, 2, 7);
        Mgr = new FZkGameMgr();
        // Read while the manager is still alive, so the first line must already have reached the
        // file.
        const std::string Text = ZkTest::ReadFile(Log);
        const std::string Begin = "Log Begin from 2024:5:3 | 10:2:7:";
        // A kept log has the new line directly behind its old bytes; an emptied one starts with
        // it. The limit lies somewhere between the two sizes.
        if (C.bKept)
        {
            EXPECT_EQ(Text.substr(0, C.Size), std::string(C.Size, 'o')) << C.Name;
            EXPECT_EQ(Text.substr(C.Size, Begin.size()), Begin) << C.Name;
        }
        else
            EXPECT_EQ(Text.substr(0, Begin.size()), Begin) << C.Name;
    }
}

TEST_F(DataChecksumTest, CheckLogLines)
{
    delete Mgr;
    Mgr = nullptr;
    // Removes the whole folder, so the manager has to make it before it can open the log.
    std::filesystem::remove_all(InstallPath("Save"));
    appSetTestSystemTime(2023, 12, 1, 31, 23, 59, 58);
    Mgr = new FZkGameMgr();
    ASSERT_NE(Mgr->DeviceLog, nullptr) << "the save folder is made";

    // An array and not a literal, because PrintCheckLog is given text it could write to.
    char Line[] = "Connect Server OK";
    Mgr->PrintCheckLog(Line, false);
    Mgr->PrintCheckLog(Line, true); // no shift-IP address: nothing
    const std::string Text = ZkTest::ReadFile(InstallPath("Save/ZkDevice.log"));
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // file begins.
    EXPECT_EQ(Text.rfind("Log Begin from 2023:12:31 | 23:59:58:", 0), 0u);
    const std::string Expected = "Log at 2023:12:31 23:59:58:";
    const size_t At = Text.find(Expected);
    ASSERT_NE(At, std::string::npos);
    // Searched from the entry's own position, so the text must follow its time stamp.
    EXPECT_NE(Text.find("== Connect Server OK\n", At), std::string::npos);
    // A second entry would mean that the call with true had written as well.
    EXPECT_EQ(Text.find("Log at", At + 1), std::string::npos) << "one line only";
}
} // namespace DataChecksumTestLocal
