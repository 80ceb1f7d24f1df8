// The sample installation: the generator writes every file, the client's
// own readers load them, and the program started in it shows the server
// selection and ends by itself.
#include "TestEnv.h"

#include "data/TableCatalog.h"
#include "game/FZkGameMgr.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

namespace fs = std::filesystem;

namespace
{
const std::string BuiltSystem = ZK_SYSTEM_DIR;

class MkInstallTest : public ::testing::Test
{
protected:
    // One installation for the whole suite: writing it copies the program.
    static void SetUpTestSuite()
    {
        Target = ZkTest::NewScratchDir("install");
        const std::string Command = BuiltSystem + "/../tools/mkinstall '" + Target + "' '" + BuiltSystem +
                                    "' --play-seconds=1 >/dev/null";
        Status = std::system(Command.c_str());
    }

    void SetUp() override
    {
        ASSERT_EQ(Status, 0) << "mkinstall failed";
        appClearShownMessages();
    }

    static std::string Path(const std::string& Relative) { return Target + "/" + Relative; }

    static inline std::string Target;
    static inline int Status = -1;
};

TEST_F(MkInstallTest, WritesEveryFileOfTheInstallation)
{
    std::vector<std::string> Files = {
        "System/main",         "System/libCore.so",        "System/libEngine.so",  "System/libZKGUI.so",
        "System/libZkGame.so", "System/main.ini",          "System/User.ini",      "System/UserSetting.ini",
        "System/Content.txt",  "Data/Server.ini",          "Data/VersionInfo.ini", "Data/OfficialSetting.ini",
        "Data/Pim_Title.dat",  "Data/Pim_TitleEffect.dat", "Data/DirtyWords.dws",  "Data/CDirtyNames.dws",
    };
#define ZK_TABLE_FILE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    if (std::string_view(Owner) != "none")                                                                   \
        Files.push_back(std::string("Data/") + File);
    ZK_DATA_TABLES(ZK_TABLE_FILE)
#undef ZK_TABLE_FILE
    for (const std::string& File : Files)
        EXPECT_TRUE(fs::is_regular_file(Path(File))) << File;
    EXPECT_TRUE(fs::is_directory(Path("Save")));
}

TEST_F(MkInstallTest, EveryDataTableLoadsWithItsRecords)
{
    const std::string Folder = Path("Data/");
#define ZK_LOAD_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    if (std::string_view(Owner) != "none")                                                                   \
    {                                                                                                        \
        SCOPED_TRACE(File);                                                                                  \
        CExternalTable<Record, Key> Table(File, Folder.c_str(), Index, Source, 0);                           \
        EXPECT_EQ(Table.GetRecordAmount(), 3);                                                               \
        if (Index == ETI_Index)                                                                              \
        {                                                                                                    \
            EXPECT_NE(Table.GetRecordByID(3), nullptr);                                                      \
        }                                                                                                    \
        EXPECT_NE(Table.GetRecordByIndex(2), nullptr);                                                       \
    }
    ZK_DATA_TABLES(ZK_LOAD_TABLE)
#undef ZK_LOAD_TABLE
    EXPECT_EQ(appShownMessages().Num(), 0);
}

// The list files as the name filters read them: a count, then records whose
// bytes are reversed.
TEST_F(MkInstallTest, ForbiddenWordAndNameListsHoldTheirEntries)
{
    struct FList
    {
        const char* File;
        INT RecordSize;
        const TCHAR* First;
    } Lists[] = {
        {"Data/DirtyWords.dws", FZkGameMgr::DIRTY_WORD_LEN, TEXT("外掛")},
        {"Data/CDirtyNames.dws", FZkGameMgr::DIRTY_NAME_LEN, TEXT("GM")},
    };
    for (const FList& List : Lists)
    {
        SCOPED_TRACE(List.File);
        std::string Bytes = ZkTest::ReadFile(Path(List.File));
        ASSERT_GE(Bytes.size(), 4u);
        INT Count = 0;
        memcpy(&Count, Bytes.data(), 4);
        ASSERT_GT(Count, 0);
        ASSERT_EQ(Bytes.size(), 4u + static_cast<size_t>(Count) * List.RecordSize);
        BYTE* First = reinterpret_cast<BYTE*>(Bytes.data() + 4);
        FZkGameMgr::DataEnDeCode(First, List.RecordSize);
        EXPECT_EQ(appBig5ToString(reinterpret_cast<const ANSICHAR*>(First), List.RecordSize), List.First);
    }
}

// As a player starts it: the gate lets the version in, the server list, the
// titles and the tables load without a message, the server selection opens,
// and the run ends by itself with the main ini's missing keys written back.
TEST_F(MkInstallTest, TheProgramStartedThereShowsTheServerSelectionAndEnds)
{
    const std::string System = Path("System");
    const std::string Command = "cd '" + System + "' && timeout 120 ./main NewWindow >/dev/null 2>&1";
    ASSERT_EQ(std::system(Command.c_str()), 0) << ZkTest::ReadFile(System + "/main.log");

    const std::string PlayLog = ZkTest::ReadFile(System + "/play.log");
    EXPECT_NE(PlayLog.find("page opened: ZKGUI.XQ_ServerSelectGUI \"\" \"\"\n"), std::string::npos)
        << PlayLog;
    EXPECT_EQ(PlayLog.find("message box"), std::string::npos) << PlayLog;
    EXPECT_NE(PlayLog.find("play ends after 1.0 s\n"), std::string::npos) << PlayLog;

    const std::string MainIni = ZkTest::ReadFile(System + "/main.ini");
    EXPECT_NE(MainIni.find("SpeechCullDist=500"), std::string::npos) << MainIni;
    EXPECT_NE(MainIni.find("UseDayNightEffect=1"), std::string::npos) << MainIni;
}
} // namespace
