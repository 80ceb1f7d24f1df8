// The sample installation: the generator writes every file, the client's
// own readers load them, and the program started in it runs the road into
// the first scene.
#include "CanvasPixels.h"
#include "ChildProcess.h"
#include "PngWriter.h"
#include "TestEnv.h"

#include "data/TableCatalog.h"
#include "game/manager/FZkGameMgr.h"

#include "ServerConfig.h"
#include "ZkServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
const std::string BuiltSystem = ZK_SYSTEM_DIR;

// The play log is UTF-8, while this file's narrow literals are Big5.
const char* Utf8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}

// The longest the installation's writer and its program may run.
constexpr double RunSeconds = 120.0;

class MkInstallIntegrationTest : public ::testing::Test
{
protected:
    // One installation for the whole suite: writing it copies the program.
    // Its runs last longer than the autopilot's road, so that the test ends
    // them once the road is done.
    static void SetUpTestSuite()
    {
        Target = ZkTest::NewScratchDir("install");
        Status = ZkTest::RunProcess("", BuiltSystem + "/../tools/mkinstall",
                                    {Target, BuiltSystem, "--play-seconds=60"}, RunSeconds);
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

TEST_F(MkInstallIntegrationTest, WritesEveryFileOfTheInstallation)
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
    const std::string MainIni = ZkTest::ReadFile(Path("System/main.ini"));
    EXPECT_NE(MainIni.find("[ZKGUI]\nPlaySeconds=60\n"), std::string::npos) << MainIni;
    EXPECT_EQ(MainIni.find("Steps="), std::string::npos) << "without --steps every step group plays";
}

// Every table but those with content of their own holds the three sample
// records: the scene records (checked with the scenes), the martial arts with
// their formulas and trees, the items, the suit themes, the totem and the
// paragon entries.
TEST_F(MkInstallIntegrationTest, EveryDataTableLoadsWithItsRecords)
{
    const std::string Folder = Path("Data/");
    const auto OwnContent = [](std::string_view File)
    {
        return File == "SceneAttr.dat" || File == "wogon1.DAT" || File == "Wogon2.dat" ||
               File == "MartialTree.dat" || File == "PetMartialTree.dat" || File == "Object.dat" ||
               File == "SuitTheme1.dat" || File == "SuitTheme2.dat" || File == "Totem.dat" ||
               File == "limit.dat" || File == "Effect_All.dat" || File == "Effect_Dig.dat";
    };
#define ZK_LOAD_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    if (std::string_view(Owner) != "none" && !OwnContent(File))                                              \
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

// The sample arts: none of type 0 (an empty scene ban slot holds 0), a self
// art, an attack art whose distance, preparation, cost and cooldowns are
// formulas of "Wogon2.dat", the art that stays unlearned and the one the
// sample totem is named after.
TEST_F(MkInstallIntegrationTest, TheSampleArtsHaveTheirFormulas)
{
    const std::string Folder = Path("Data/");
    CExternalTable<WogonDataType, WORD> Arts("wogon1.DAT", Folder.c_str(), ETI_Index, EMS_LargestID, 0);
    CExternalTable<FuncFactorRecord, WORD> Formulas("Wogon2.dat", Folder.c_str(), ETI_Index, EMS_LastRecord,
                                                    0);
    ASSERT_EQ(Arts.GetRecordAmount(), 4);
    for (int i = 0; i < 4; i++)
        EXPECT_NE(Arts.GetRecordByIndex(static_cast<WORD>(i))->Type, 0);
    const WogonDataType* Attack = Arts.GetRecordByID(201);
    const WogonDataType* Self = Arts.GetRecordByID(202);
    ASSERT_TRUE(Attack && Self && Arts.GetRecordByID(203) && Arts.GetRecordByID(204));
    EXPECT_EQ(Attack->TargetKind, 23);
    EXPECT_GE(Self->TargetKind, 10);
    EXPECT_LE(Self->TargetKind, 19);
    for (WORD Factor : {Attack->MaxDistanceFactor, Attack->PrepareTimeFactor, Attack->CostMPFactor,
                        Attack->CommonCDFactor, Attack->IndependentCDFactor})
        EXPECT_NE(Formulas.GetRecordByID(Factor), nullptr) << Factor;
}

// The list files as the name filters read them: a count, then records whose
// bytes are reversed.
TEST_F(MkInstallIntegrationTest, ForbiddenWordAndNameListsHoldTheirEntries)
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
// and when the player closes the window the main ini's missing keys are
// written back. Each road has an installation of its own that plays one
// step group after world entry, against the local server of the
// installation's scenario with the same group, on a loopback address of its
// own (the server list is pointed at it): the road tests run side by side.
class MkInstallRoadIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override { appClearShownMessages(); }

    // Writes the installation with --steps=Steps and runs the program there
    // from the server selection through the road's step group; a road that
    // asks questions opens message boxes (bBoxes).
    void PlayRoad(const std::string& Steps, unsigned Octet, bool bBoxes = false)
    {
        const std::string Target = ZkTest::NewScratchDir(("install-" + Steps).c_str());
        ASSERT_EQ(ZkTest::RunProcess("", BuiltSystem + "/../tools/mkinstall",
                                     {Target, BuiltSystem, "--play-seconds=60", "--steps=" + Steps},
                                     RunSeconds),
                  0)
            << "mkinstall failed";
        char Host[32];
        const unsigned Low = static_cast<unsigned>(getpid()) & 0xFFFF;
        std::snprintf(Host, sizeof(Host), "127.%u.%u.%u", Low >> 8, Low & 0xFF, Octet);
        std::string ServerList = ZkTest::ReadFile(Target + "/Data/Server.ini");
        for (size_t At; (At = ServerList.find("127.0.0.1")) != std::string::npos;)
            ServerList.replace(At, 9, Host);
        ZkTest::WriteFile(Target + "/Data/Server.ini", ServerList);

        FServerConfig Config;
        std::string Error;
        ASSERT_TRUE(ParseServerConfig(ZkTest::ReadFile(Target + "/zkserver.ini"), Config, Error)) << Error;
        FZkServer Server(std::move(Config), {Steps});
        Server.Log = [&](const std::string& Line) { ServerLog.push_back(Line); };
        ASSERT_TRUE(Server.Listen(6877, ntohl(inet_addr(Host))));
        std::atomic<bool> bDone{false};
        std::thread Serving(
            [&]
            {
                while (!bDone)
                {
                    Server.Poll();
                    usleep(2000);
                }
            });
        const std::string System = Target + "/System";
        ZkTest::FChildProcess Client(System, "./main", {"NewWindow"}, RunSeconds);
        EXPECT_TRUE(Client.WaitForText(System + "/play.log", "autopilot: done"));
        Client.Signal(SIGTERM); // the player closes the window
        const int Status = Client.Wait();
        bDone = true;
        Serving.join();
        ASSERT_EQ(Status, 0) << ZkTest::ReadFile(System + "/main.log");

        PlayLog = ZkTest::ReadFile(System + "/play.log");
        MainLog = ZkTest::ReadFile(System + "/main.log");
        PictureFile = System + "/play.png";
        for (const char* Step :
             {"page opened: ZKGUI.XQ_ServerSelectGUI \"\" \"\"\n", "autopilot: logs in as tester",
              "autopilot: lobby role 1: ", "autopilot: enters the world with role 1",
              "autopilot: arrived in scene 1201", "autopilot: done"})
            EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;
        if (!bBoxes)
        {
            EXPECT_EQ(PlayLog.find("message box"), std::string::npos) << PlayLog;
        }
        EXPECT_EQ(PlayLog.find("tester1"), std::string::npos) << "the password is never shown";

        const std::string MainIni = ZkTest::ReadFile(System + "/main.ini");
        EXPECT_NE(MainIni.find("Steps=" + Steps + "\n"), std::string::npos) << MainIni;
        EXPECT_NE(MainIni.find("SpeechCullDist=500"), std::string::npos) << MainIni;
        EXPECT_NE(MainIni.find("UseDayNightEffect=1"), std::string::npos) << MainIni;
        // The URL defaults chose the newest opening of the current set.
        EXPECT_NE(MainIni.find("LastestMovieVer=3"), std::string::npos) << MainIni;
        EXPECT_NE(MainIni.find("Opening=3"), std::string::npos) << MainIni;
    }

    bool ServerLogged(const std::string& Start) const
    {
        return std::any_of(ServerLog.begin(), ServerLog.end(),
                           [&](const std::string& Line) { return Line.rfind(Start, 0) == 0; });
    }

    std::string PlayLog, MainLog, PictureFile;
    std::vector<std::string> ServerLog;
};

// "scene": the server puts the role into its first scene, where the own role
// stands and the scene's music plays; nothing is clicked.
TEST_F(MkInstallRoadIntegrationTest, TheSceneRoadArrivesInTheFirstSceneAndHearsItsMusic)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("scene", 11));
    EXPECT_NE(
        PlayLog.find(
            "autopilot: on: server 1, account tester, role slot 1, 2 clicks, 2 chat lines; steps scene\n"),
        std::string::npos)
        << PlayLog;
    EXPECT_NE(PlayLog.find("heard: music ../Music\\M1201_1.ogg"), std::string::npos) << PlayLog;
    EXPECT_EQ(PlayLog.find("autopilot: click"), std::string::npos) << PlayLog;
    EXPECT_TRUE(ServerLogged("scene 1201 at 1032,4104"));
    EXPECT_FALSE(ServerLogged("move request")) << "no walk in this road";
    // The role's money comes in the own attribute family, which the client
    // decodes.
    EXPECT_TRUE(ServerLogged("money of role 1001: 1000"));
    EXPECT_EQ(MainLog.find("unhandled message main 5 sub 1"), std::string::npos) << MainLog;
}

// "walk" (after "scene"): a click into the closed ring finds no route, and a
// click across the wall and round the comb behind it walks the own role
// there, its route sent to the server in chunks.
TEST_F(MkInstallRoadIntegrationTest, TheWalkRoadClicksIntoTheRingAndAcrossTheWall)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("walk", 12));
    for (const char* Step :
         {"autopilot: on: server 1, account tester, role slot 1, 2 clicks, 2 chat lines; steps scene, walk\n",
          Utf8(u8"HUD #FFFF00 3.0s: \"未成功搜尋到移動路徑\""),
          "autopilot: the own role stands at (4776, 4104)"})
        EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;

    // The route across the wall went to the server from the start.
    EXPECT_TRUE(ServerLogged("move request kind 1 points (1032,4104)"))
        << "no route from the start among the server's lines";
    // Its turns are more than one chunk holds: the rest follows once the
    // server has echoed the first, up to the click's end.
    std::vector<std::string> Chunks;
    std::copy_if(ServerLog.begin(), ServerLog.end(), std::back_inserter(Chunks),
                 [](const std::string& Line) { return Line.rfind("move request kind 1 points", 0) == 0; });
    ASSERT_GE(Chunks.size(), 2u) << "the route in one chunk";
    EXPECT_EQ(std::count(Chunks.front().begin(), Chunks.front().end(), '('), 6) << Chunks.front();
    EXPECT_NE(Chunks.back().find("(4776,4104)"), std::string::npos) << Chunks.back();
}
// "texts" (after "scene"): the server's world, area and private lines show
// with their kinds and speakers, the title gained on the HUD and in the
// chat, and the one-time banner with its sound while the player waits.
TEST_F(MkInstallRoadIntegrationTest, TheTextsRoadShowsTheLinesTheTitleAndTheBanner)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("texts", 47));
    for (const std::string& Step : std::vector<std::string>{
             Utf8(u8"chat [2] 李逍遙: \"各位大俠好，有人一起去打怪嗎？\""),
             Utf8(u8"chat [5]: \"這附近的木人樁很好練功。\""),
             Utf8(u8"chat [4] 李逍遙: \"晚上一起參加武林大會吧！\""),
             Utf8(u8"HUD #FFFF00 3.0s: \"恭禧你獲得－「江湖豪傑」稱號\""),
             Utf8(u8"chat [0]: \"恭禧你獲得－「江湖豪傑」稱號\""),
             Utf8(u8"banner: \"【公告】今晚八點，武林大會於洛陽城開幕，各路英雄敬請準時參加！\""),
             "heard: sound NewSound.5z", "autopilot: has read the banner"})
        EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;
    EXPECT_TRUE(ServerLogged("one-time banner"));

    // The picture of the run has the banner's glyphs in its strip at the
    // top left (its background is dark grey), and nothing lit beside it.
    FCanvasPixels Picture;
    ASSERT_TRUE(ReadPng(PictureFile.c_str(), Picture)) << PictureFile;
    EXPECT_GT(Picture.CountLit(0, 15, 336, 25), 50);
    EXPECT_EQ(Picture.CountLit(400, 15, 336, 25), 0);
}

// "guild" (after "scene"): the lists and records at world entry, each list
// acknowledged; the own plate names the guild, then the alliance; the
// guild's and alliance's news in the chat; the call for help asked, answered
// and refused by the scene.
TEST_F(MkInstallRoadIntegrationTest, TheGuildRoadTellsTheNewsAndAnswersTheCallForHelp)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("guild", 49, true));
    for (const char* Plate : {Utf8(u8"shows: \"青龍堂(幫主)\""), Utf8(u8"shows: \"天下盟(盟主)\"")})
        EXPECT_NE(PlayLog.find(Plate), std::string::npos) << Plate << "\n" << PlayLog;
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: opens the society page", Utf8(u8"chat [6]: \"歡迎龍葵成為青龍堂的一份子\""),
             Utf8(u8"chat [0]: \"恭禧幫會<白虎堂>提升為3級\""),
             Utf8(u8"chat [7]: \"林月如存入了5萬金幣到聯倉\""),
             Utf8(u8"message box (ZKGUI.ZK_YNBox): \"召集令|幫會的唐雪見召集您|至渭水橋 "
                  u8"(52,20)|是否前往？|15\""),
             Utf8(u8"autopilot: answers yes to \"召集令"), Utf8(u8"HUD #FF4040 3.0s: \"此場景無法傳送\"")})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << "\n" << PlayLog;
        At = Found == std::string::npos ? At : Found;
    }
    EXPECT_EQ(std::count(ServerLog.begin(), ServerLog.end(), "guild list acknowledged (2)"), 1);
    EXPECT_TRUE(ServerLogged("guild list acknowledged (1)"));
    EXPECT_TRUE(ServerLogged("alliance list acknowledged"));
    EXPECT_TRUE(ServerLogged("request to go to convener 2101"));
}

// "devices" (after "scene"): the gate is seen, plays its transition into
// state 2, swaps to its variant mesh for state 3 with the hide flag, fades
// out and is gone.
TEST_F(MkInstallRoadIntegrationTest, TheDevicesRoadShowsTheGateChangeHideAndGo)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("devices", 21));
    size_t At = 0;
    for (const char* Step :
         {"seen: device 4001", "plays: device 4001 1to2", "plays: device 4001 2to3",
          "looks: device 4001 mesh DevGate.gate00d", "fades out: device 4001", "gone: device 4001"})
    {
        At = PlayLog.find(Step, At);
        ASSERT_NE(At, std::string::npos) << Step << " (in this order)\n" << PlayLog;
    }
    EXPECT_TRUE(ServerLogged("device 4001 changes to state 3 and hides"));
}

// "totems" (after "players"): the walker's staff is seen beside the own role
// with the walker's name above its own on its plate, fades in, is taken
// away and fades out with both lines; then the scene refuses one more.
TEST_F(MkInstallRoadIntegrationTest, TheTotemsRoadShowsTheStaffWithItsMastersLineUntilItHasFaded)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("totems", 22));
    for (const std::string& Seen : std::vector<std::string>{Utf8(u8"seen: player 2001 \"柳青風\""),
                                                            Utf8(u8"seen: totem 7 \"結界法杖\"")})
        EXPECT_NE(PlayLog.find(Seen), std::string::npos) << Seen << "\n" << PlayLog;
    // The plate's two lines show in one frame, the master's first; a watch
    // may log them before or after the totem's "seen" line.
    const std::string Plate = Utf8(u8"shows: \"柳青風\"\nshows: \"結界法杖\"");
    size_t At = PlayLog.find(Plate);
    ASSERT_NE(At, std::string::npos) << PlayLog;
    EXPECT_NE(PlayLog.find(Utf8(u8"hides: \"結界法杖\""), At), std::string::npos) << PlayLog;
    for (const std::string& Step :
         std::vector<std::string>{"alpha: totem 7 255", "fades out: totem 7", "gone: totem 7",
                                  Utf8(u8"HUD #FFF000 5.0s: \"場景可容納之結界法杖已達上限，請稍候再施放\"")})
    {
        At = PlayLog.find(Step, At);
        ASSERT_NE(At, std::string::npos) << Step << " (in this order)\n" << PlayLog;
    }
    EXPECT_TRUE(ServerLogged("totem 7 counts 1"));
}

// "equip" (after "scene"): the server's enhancement of the sword in the bag
// is told, then the sword is put on from the bag: the attribute page opens
// and its melee damage rises by the refined attack.
TEST_F(MkInstallRoadIntegrationTest, TheEquipRoadEnhancesTheSwordAndPutsItOn)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("equip", 48));
    const std::string Enhanced = Utf8(u8"兵器強化成功！你的<青鋒劍>強化至 +3 的境界！");
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "chat [0]: \"" + Enhanced + "\"", "autopilot: puts on bag slot 3",
             "page opened: ZKGUI.JQ_RoleAttr", "autopilot: sees the attribute page open"})
    {
        At = PlayLog.find(Step, At);
        ASSERT_NE(At, std::string::npos) << Step << " (in this order)\n" << PlayLog;
    }
    // The totals before and after the put-on: melee damage gains the 15 of
    // the sword's third refinement level.
    const std::string Melee = Utf8(u8"近戰傷害 ");
    const auto MeleeAt = [&](size_t From)
    {
        const size_t Line = PlayLog.rfind("attributes: ", From);
        const size_t Field = Line == std::string::npos ? Line : PlayLog.find(Melee, Line);
        return Field == std::string::npos ? -1 : std::atoi(PlayLog.c_str() + Field + Melee.size());
    };
    const size_t PutOn = PlayLog.find("autopilot: puts on bag slot 3");
    EXPECT_EQ(MeleeAt(PlayLog.find("page opened: ZKGUI.JQ_RoleAttr")) - MeleeAt(PutOn), 15) << PlayLog;
    EXPECT_TRUE(ServerLogged("sword from bag slot 3 put on in equipment slot 1"));
}
} // namespace
