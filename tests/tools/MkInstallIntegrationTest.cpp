// The sample installation: the generator writes every file, the client's
// own readers load them, and the program started in it runs the road into
// the first scene.
#include "CanvasPixels.h"
#include "ChildProcess.h"
#include "FamiliesScenario.h"
#include "PngWriter.h"
#include "TestEnv.h"

#include "TableCatalog.h"
#include "game/manager/FZkGameMgr.h"
#include "items/ItemDataType.h"
#include "society/activity/ActivityRecords.h"
#include "society/SocietyTables.h"

#include "SampleAllyFlag.h"
#include "SampleActivity.h"
#include "SampleAutoPlay.h"
#include "SampleBag.h"
#include "SampleShop.h"
#include "SampleTrade.h"
#include "ServerConfig.h"
#include "ZkServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <atomic>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace MkInstallIntegrationTestLocal
{
namespace fs = std::filesystem;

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
// paragon entries, the achievements and the treasure shop's catalogue.
TEST_F(MkInstallIntegrationTest, EveryDataTableLoadsWithItsRecords)
{
    const std::string Folder = Path("Data/");
    const auto OwnContent = [](std::string_view File)
    {
        return File == "SceneAttr.dat" || File == "wogon1.DAT" || File == "Wogon2.dat" ||
               File == "MartialTree.dat" || File == "PetMartialTree.dat" || File == "Object.dat" ||
               File == "SuitTheme1.dat" || File == "SuitTheme2.dat" || File == "Totem.dat" ||
               File == "limit.dat" || File == "Effect_All.dat" || File == "Effect_Dig.dat" ||
               File == "Arena.dat" || File == "ActSkill.dat" ||
               // the achievements' own (the road of "achieve" reads them)
               File == "Achieve.dat" || File == "Achieve2.dat" || File == "AchieveTitle.dat" ||
               File == "Achieve_Channel.dat" ||
               // the treasure shop's catalogue (the road of "shop" reads it)
               File == "JQ_Treasure.dat" || File == "YouHui.dat" || File == "TreaHokng.dat" ||
               File == "Hang.dat" ||
               // the sample pet's own (the road of "pets" reads them)
               File == "Pets_Ext.dat" || File == "Pets_Val.dat" || File == "Pets_Exp.dat" ||
               File == "Pet_AssWogon.dat" || File == "Pim_PetEffect.dat" ||
               // the three visuals and the walker's mark of kind 16 (the road of "mark")
               File == "Status.dat";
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
// formulas of "Wogon2.dat", the art that stays unlearned, the one the
// sample totem is named after and the selling art of automatic play.
TEST_F(MkInstallIntegrationTest, TheSampleArtsHaveTheirFormulas)
{
    const std::string Folder = Path("Data/");
    CExternalTable<WogonDataType, WORD> Arts("wogon1.DAT", Folder.c_str(), ETI_Index, EMS_LargestID, 0);
    CExternalTable<FuncFactorRecord, WORD> Formulas("Wogon2.dat", Folder.c_str(), ETI_Index, EMS_LastRecord,
                                                    0);
    ASSERT_EQ(Arts.GetRecordAmount(), 7);
    for (int i = 0; i < 7; i++)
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
    // The sample pet's bite and self heal.
    const WogonDataType* Bite = Arts.GetRecordByID(205);
    const WogonDataType* Heal = Arts.GetRecordByID(206);
    ASSERT_TRUE(Bite && Heal);
    EXPECT_EQ(Bite->TargetKind, 23);
    EXPECT_EQ(Heal->TargetKind, 14);
    EXPECT_EQ(Heal->bHelpful, 1);
    // The selling art asks no goodwill and costs nothing (no cost formula).
    const WogonDataType* Sell = Arts.GetRecordByID(ZkSampleAutoPlay::SellArt);
    ASSERT_TRUE(Sell);
    EXPECT_EQ(Sell->AttrNeedValue, 0);
    EXPECT_EQ(Sell->LinkedID, 0);
}

// The sample pet's tables as the pet manager reads them: the fox's look
// (its look item's rank ID, the road shows the item's link), growing with
// its power, with its enchant effects; its kind of class 14; the look
// effects.
TEST_F(MkInstallIntegrationTest, TheSamplePetHasItsLookKindAndEffects)
{
    const std::string Folder = Path("Data/");
    CExternalTable<VORN_Pet_Look_Table, WORD> Looks("Pets_Ext.dat", Folder.c_str(), ETI_Index, EMS_LastRecord,
                                                    0);
    const VORN_Pet_Look_Table* Look = Looks.GetRecordByID(1);
    ASSERT_NE(Look, nullptr);
    EXPECT_EQ(std::string(Look->MeshPackage, 6) + "." + std::string(Look->MeshName, 6), "NpcPet.pet001");
    EXPECT_LT(Look->SizePercent, Look->SizePercent100);
    EXPECT_LT(Look->SizePercent200, Look->SizePercent400);
    EXPECT_NE(Look->EnchantEffect[0][0], '0');
    EXPECT_GT(Look->CollisionHeight, 0);
    CExternalTable<VORN_Pet_Val_Table, WORD> Kinds("Pets_Val.dat", Folder.c_str(), ETI_Index, EMS_LastRecord,
                                                   0);
    ASSERT_NE(Kinds.GetRecordByID(1), nullptr);
    EXPECT_EQ(Kinds.GetRecordByID(1)->PetClass, 14);
    CExternalTable<PetLookEffRecord, WORD> Effects("Pim_PetEffect.dat", Folder.c_str(), ETI_Index,
                                                   EMS_LastRecord, 0);
    EXPECT_EQ(Effects.GetRecordAmount(), 2);
    EXPECT_EQ(appShownMessages().Num(), 0);
}

// The console word "fw" fires the firework 54053 at the own player: the
// sample item table holds it as a firework (kind 54) whose shot and closing
// effects the catalogue lists; the catalogue also has the event bar's sound.
TEST_F(MkInstallIntegrationTest, TheSampleFireworkAndTheEventBarsSoundAreThere)
{
    CExternalTable<_ZK_ItemDataType, WORD> Items("Object.dat", Path("Data/").c_str(), ETI_Index,
                                                 EMS_LastRecord, 0);
    const _ZK_ItemDataType* Firework = Items.GetRecordByID(54053);
    ASSERT_NE(Firework, nullptr);
    EXPECT_EQ(Firework->ItemType, 54);
    EXPECT_EQ(Firework->Effect1 & 0xFF, 3) << "three shots";
    const std::string Content = ZkTest::ReadFile(Path("System/Content.txt"));
    for (const char* Line : {"Emitter ZkEffect.L470b ", "Emitter ZkEffect.E001z ", "Sound NewSound.3z "})
        EXPECT_NE(Content.find(Line), std::string::npos) << Line;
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

// The activity manager's files as its readers take them: the shooting game
// on every weekday, open to the sample role and joined without an entry NPC;
// the activity scenes (none of them the sample world's, which must not hide
// the activity's pages), the skills' marks, the arenas' rules by tab; and
// the pages' pictures in the content catalogue.
TEST_F(MkInstallIntegrationTest, TheActivityFilesHoldTheDailyShootingGameItsScenesAndTheArenas)
{
    using namespace ZkSampleActivity;
    const auto U16At = [](const void* Record, size_t At)
    {
        const BYTE* B = static_cast<const BYTE*>(Record) + At;
        return static_cast<WORD>(B[0] | B[1] << 8);
    };
    const std::string Schedule = ZkTest::ReadFile(Path("Data/XQ_Actions1.DAT"));
    ASSERT_GE(Schedule.size(), 4u);
    const WORD Count = U16At(Schedule.data(), 2);
    ASSERT_EQ(Schedule.size(), 4u + Count * sizeof(_Action_Read));
    std::vector<int> Weekdays;
    for (WORD i = 0; i < Count; i++)
    {
        _Action_Read R;
        std::memcpy(&R, Schedule.data() + 4 + i * sizeof(R), sizeof(R));
        SCOPED_TRACE(i);
        EXPECT_EQ(R.ActivityID, ActivityID);
        EXPECT_EQ(R.MinLevel, MinLevel);
        EXPECT_EQ(R.EntryScene, 0) << "a record with an entry NPC asks to travel rather than to join";
        EXPECT_EQ(std::string(R.Name, strnlen(R.Name, sizeof(R.Name))), Name());
        EXPECT_LT(strnlen(R.Name, sizeof(R.Name)), sizeof(R.Name)) << "the name ends inside its field";
        EXPECT_LT(strnlen(R.Rule, sizeof(R.Rule)), sizeof(R.Rule));
        Weekdays.push_back(R.Weekday);
    }
    EXPECT_EQ(Weekdays, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    const std::string Folder = Path("Data/");
    CExternalTable<ActData, BYTE> Scenes("ActData.dat", Folder.c_str(), ETI_Index, EMS_LargestID, 0);
    ASSERT_GT(Scenes.GetRecordAmount(), 0);
    for (int i = 0; i < Scenes.GetRecordAmount(); i++)
    {
        const ActData* Scene = Scenes.GetRecordByIndex(static_cast<WORD>(i));
        ASSERT_NE(Scene, nullptr);
        EXPECT_EQ(Scenes.GetRecordByID(*reinterpret_cast<const BYTE*>(Scene)), Scene);
        EXPECT_NE(U16At(Scene, 1), 1201) << "the sample world is no activity scene";
    }
    // Every skill is found by its ID (the table is sized by its last one)
    // and gives a mark of the activity ranges; mark A skills a slot of its bar.
    CExternalTable<ActSkillRecord, WORD> Skills("ActSkill.dat", Folder.c_str(), ETI_Index, EMS_LastRecord, 0);
    ASSERT_GT(Skills.GetRecordAmount(), 0);
    const auto InRange = [](WORD Mark)
    { return (Mark >= 400 && Mark <= 600) || (Mark >= 801 && Mark <= 1000); };
    for (int i = 0; i < Skills.GetRecordAmount(); i++)
    {
        const ActSkillRecord* Skill = Skills.GetRecordByIndex(static_cast<WORD>(i));
        ASSERT_NE(Skill, nullptr);
        SCOPED_TRACE(U16At(Skill, 0));
        EXPECT_EQ(Skills.GetRecordByID(U16At(Skill, 0)), Skill);
        EXPECT_TRUE(InRange(U16At(Skill, 4)) || InRange(U16At(Skill, 8)));
        if (InRange(U16At(Skill, 4)))
        {
            EXPECT_LE(U16At(Skill, 6), 10);
        }
    }
    // Each arena has its record and a named rule on its first tab.
    CExternalTable<ArenaRecord, BYTE> Arenas("Arena.dat", Folder.c_str(), ETI_Index, EMS_LastRecord, 0);
    CExternalTable<ArenaRuleRecord, BYTE> Rules("ArenaRule.dat", Folder.c_str(), ETI_Index, EMS_LastRecord,
                                                0);
    ASSERT_GT(Arenas.GetRecordAmount(), 0);
    for (int i = 0; i < Arenas.GetRecordAmount(); i++)
    {
        const BYTE Arena = reinterpret_cast<const BYTE*>(Arenas.GetRecordByIndex(static_cast<WORD>(i)))[1];
        SCOPED_TRACE(Arena);
        bool bNamedFirstTab = false;
        for (int r = 0; r < Rules.GetRecordAmount(); r++)
        {
            const char* Rule = reinterpret_cast<const char*>(Rules.GetRecordByIndex(static_cast<WORD>(r)));
            EXPECT_LT(strnlen(Rule + 2, 22), 22u) << "the rule name ends before the tab ID";
            bNamedFirstTab |= Rule[1] == Arena && Rule[24] == 1 && Rule[2] != 0;
        }
        EXPECT_TRUE(bNamedFirstTab);
    }
    const std::string Content = ZkTest::ReadFile(Path("System/Content.txt"));
    for (const char* Picture : {"Texture UI02_RQ.act_bk_001g ", "Texture UI01_RQ.act_004g ",
                                "Texture UI04_RQ.active_start_002b ", "Texture UI01_RQ.omon_a_009b "})
        EXPECT_NE(Content.find(Picture), std::string::npos) << Picture;
    EXPECT_NE(ZkTest::ReadFile(Path("System/main.ini")).find("\nAttend=9\n"), std::string::npos);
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
    // A message box the road itself opened. The game asks to lower the
    // drawing quality when the frames stay slow, which a loaded machine or
    // the sanitizer's build may cause: that box is not the road's.
    static bool HasRoadBox(const std::string& PlayLog)
    {
        for (size_t At = PlayLog.find("message box"); At != std::string::npos;
             At = PlayLog.find("message box", At + 1))
        {
            const size_t End = PlayLog.find('\n', At);
            if (PlayLog.substr(At, End - At).find(Utf8(u8"繪圖效能不足")) == std::string::npos)
                return true;
        }
        return false;
    }

    void SetUp() override { appClearShownMessages(); }

    // Writes the installation with --steps=Steps and runs the program there
    // from the server selection through the road's step group; a road that
    // asks questions opens message boxes (bBoxes). The run is over once the
    // play log holds EndText, or after PlaySeconds.
    void PlayRoad(const std::string& Steps, unsigned Octet, bool bBoxes = false,
                  const char* EndText = "autopilot: done", int PlaySeconds = 60)
    {
        const std::string Target = ZkTest::NewScratchDir(("install-" + Steps).c_str());
        ASSERT_EQ(ZkTest::RunProcess("", BuiltSystem + "/../tools/mkinstall",
                                     {Target, BuiltSystem, "--play-seconds=" + std::to_string(PlaySeconds),
                                      "--steps=" + Steps},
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
        // The server plays the same groups ("a,b" names two).
        std::vector<std::string> Groups;
        for (size_t From = 0, Comma; From <= Steps.size(); From = Comma + 1)
        {
            Comma = std::min(Steps.find(',', From), Steps.size());
            Groups.push_back(Steps.substr(From, Comma - From));
        }
        FZkServer Server(std::move(Config), Groups);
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
        // A road longer than the usual limit gets its own seconds and a margin.
        ZkTest::FChildProcess Client(System, "./main", {"NewWindow"},
                                     std::max(RunSeconds, PlaySeconds + 30.0));
        EXPECT_TRUE(Client.WaitForText(System + "/play.log", EndText));
        Client.Signal(SIGTERM); // the player closes the window
        const int Status = Client.Wait();
        bDone = true;
        Serving.join();
        ASSERT_EQ(Status, 0) << ZkTest::ReadFile(System + "/main.log")
                             << ZkTest::ReadFile(System + "/play.log");

        PlayLog = ZkTest::ReadFile(System + "/play.log");
        InstallTarget = Target;
        MainLog = ZkTest::ReadFile(System + "/main.log");
        PictureFile = System + "/play.png";
        for (const char* Step :
             {"page opened: ZKGUI.XQ_ServerSelectGUI \"\" \"\"\n", "autopilot: logs in as tester",
              "autopilot: lobby role 1: ", "autopilot: enters the world with role 1",
              "autopilot: arrived in scene 1201", "autopilot: done"})
            EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;
        if (!bBoxes)
        {
            EXPECT_FALSE(HasRoadBox(PlayLog)) << PlayLog;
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

    std::string PlayLog, MainLog, PictureFile, InstallTarget;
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
    // The selected role stands in the lobby, of faction 1 at its stand place.
    EXPECT_NE(PlayLog.find(Utf8(u8"seen: player 0 \"俠客\" at -27856,1056")), std::string::npos) << PlayLog;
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

// "skills" (after "arts"): the martial-art window's tree, books, ribbons
// and pausable statuses, an art on the automatic cast list and off again,
// the self art cooling down for the server's ten minutes with the sweep
// over its icon, the skill shop's teacher and pet trainer, and the
// tooltips read from the bar.
TEST_F(MkInstallRoadIntegrationTest, TheSkillsRoadReadsTheMartialPagesAndSweepsACoolingIcon)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("arts,skills", 240, false, "autopilot: done", 60));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "page opened: ZKGUI.VORN_MartialUI",
             Utf8(u8"martial arts: tab 1 (tab order 5): group 2: 0 to learn; sub-group 3: 0 to learn; "
                  u8"破風拳 "),
             "martial arts: the pet's tree has 1 tabs",
             Utf8(u8"martial book: book 1 teaches 破風拳"),
             Utf8(u8"martial book: book 2 teaches 天罡掌"),
             "martial book: 3 of 3 strengthening ribbons to choose",
             "status: status 217: its count-down may pause",
             "status: status 244: runs on",
             Utf8(u8"automatic cast: 天罡掌 put on the list"),
             Utf8(u8"automatic cast: 天罡掌 not on the list"),
             Utf8(u8"skill bar: 運氣調息 cools down for 600 s: the sweep runs over its icon"),
             "page opened: ZKGUI.XQ_SkillShop \"1\"",
             Utf8(u8"skill shop: teacher 1 teaches 破風拳, 運氣調息"),
             Utf8(u8"skill shop: pet trainer 1 teaches 撲咬"),
             Utf8(u8"skill bar: tooltip of 破風拳: "
                  u8"\"{255,255,1}破風拳{255,255,255}：距離600，耗內力12，冷卻3.00秒。\" "
                  u8"(values 600, 12, 3000)"),
             Utf8(u8"skill bar: tooltip of 運氣調息 while it cools down: \"冷卻中，剩餘"),
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_TRUE(ServerLogged("art 202 cools down for 600000 ms"));
    EXPECT_TRUE(ServerLogged("opens the skill shop of teacher 1"));
    // The bar at the bottom middle: the attack art's icon plain, the self
    // art's beside it under the sweep of what is left of its cool-down,
    // nearly all of it this soon.
    FCanvasPixels Picture;
    ASSERT_TRUE(ReadPng(PictureFile.c_str(), Picture)) << PictureFile;
    const INT Plain = Picture.CountLit(384, 512, 32, 32, 64);
    EXPECT_GT(Plain, 900);
    EXPECT_LT(Picture.CountLit(420, 512, 32, 32, 64), Plain / 4);
    EXPECT_GT(Picture.CountLit(420, 512, 32, 32, 16), 900) << "the swept icon is dark, not gone";
}

// "party" (after "players", with "team" on the server): the party panel
// shows the walker's team, takes its switches, follows the walker and
// stops, invites the rider, whom the server lets join, and sends every
// other command of the panel, each reaching the server in order.
TEST_F(MkInstallRoadIntegrationTest, ThePartyRoadUsesEveryCommandOfThePartyPanel)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("party", 241, true, "autopilot: done", 70));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             Utf8(u8"party panel: place 1: 柳青風 (2001): level 35"),
             "autopilot: sets the party panel small, private and open to joining",
             "party panel: 2 members, experience mode 0, small window, private mode 1, joining accepted",
             "autopilot: party panel: follows the walker",
             Utf8(u8"following 柳青風"),
             "autopilot: party panel: stops following",
             "following nobody",
             "autopilot: party panel: invites the rider",
             "party panel: 3 members",
             Utf8(u8"party panel: place 3: 花若雪 (2002): level 20"),
             "autopilot: party panel: disbands the team",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // Invite, join by request and by search, promote, demote, uninvite,
    // leave, disband.
    std::vector<std::string> Requests;
    for (const std::string& Line : ServerLog)
        if (Line.rfind("team request ", 0) == 0 && Line != "team request 2 1")
            Requests.push_back(Line.substr(13));
    EXPECT_EQ(Requests, (std::vector<std::string>{"1 2002", "3 2002", "18 2002", "10 2002", "6 0", "9 2002",
                                                  "5 0", "7 0"}));
    EXPECT_TRUE(ServerLogged("team formed with the rider"));
}

// "society" (after "friends"): the trace to a friend on the role's own
// server line, by name and to a destination asked with a card and sent; the
// activity's rule read as Big5; the achievement's conditions checked again; the
// guide's open lessons read back; the twelve animals' page; the guild's
// invite check and convening, the alliance's donations and warehouse, the
// slot machine's page; the walker invited as a fated one, then refused by
// the client once the server's list holds it.
TEST_F(MkInstallRoadIntegrationTest, TheSocietyRoadCallsTheSocietyPages)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("society", 242, true, "autopilot: done", 85));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             Utf8(u8"autopilot: traces the friend 趙靈兒"),
             Utf8(u8"message box (ZKGUI.ZK_YNBox): \"需花費1張傳送卡，是否傳送？\""),
             Utf8(u8"autopilot: traces 柳青風 by name"),
             Utf8(u8"message box (ZKGUI.ZK_YNBox): \"需花費1張傳送卡，是否傳送？\""),
             "autopilot: traces to the first destination of the list",
             "autopilot: saves the blacklist",
             Utf8(u8"page opened: ZKGUI.XQ_ListBoxMsg \"活動規則\""),
             Utf8(u8"activity rule: \"活動時間內擊中場上的標靶即可得分"),
             "autopilot: checks achievement 1 again: its conditions do not hold yet",
             "autopilot: looks up the mission of guide node 1: -1",
             "autopilot: reads back the open lessons:",
             "autopilot: opens the twelve animals: closed",
             Utf8(u8"autopilot: guild page: may not invite 柳青風; last invited by 0"),
             "autopilot: issues a guild convening order",
             "autopilot: guild page: 0 convening orders",
             "autopilot: alliance donations:",
             "autopilot: alliance warehouse:",
             "autopilot: slot machine: status 0,",
             Utf8(u8"autopilot: calls 柳青風 to its side; gold-leaf balance 1000"),
             "autopilot: gold-leaf balance after the call: 995",
             Utf8(u8"autopilot: invites 柳青風 to become a fated one"),
             Utf8(u8"\"邀請柳青風結為有緣人，等待回應中...\""),
             Utf8(u8"\"柳青風與您結緣成功\""),
             Utf8(u8"autopilot: invites 柳青風 to become a fated one"),
             Utf8(u8"\"此人已在有緣人名單中\""),
             "autopilot: twelve animals: the bet is on 3",
             "autopilot: alliance warehouse: the picked slot is 5",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_TRUE(ServerLogged("teleport to a role by name: kind, role 11 2001"));
    EXPECT_TRUE(ServerLogged("trace teleport to a destination block of kind 1"));
    // Without a pager the call to the side is paid in gold leaf: the balance
    // the server's money message set covers the price, and the server's
    // money after it is the balance the client reads.
    EXPECT_NE(PlayLog.find(Utf8(u8"需消耗5大洋")), std::string::npos) << PlayLog;
    EXPECT_TRUE(ServerLogged("call to side of player 2001: pay kind 1 (gold leaf)"))
        << testing::PrintToString(ServerLog);
    EXPECT_TRUE(ServerLogged("money of role 1001: 995 after the call's 5 gold leaves"));
    // The server's fate list holds the walker after the first invitation,
    // so the second one is refused by the client and never sent.
    EXPECT_EQ(std::count(ServerLog.begin(), ServerLog.end(), "fate invitation to player 2001"), 1)
        << testing::PrintToString(ServerLog);
    EXPECT_TRUE(ServerLogged("player 2001 agrees and joins the fate list"));
}

// "guild" (after "scene"): the lists and records at world entry, each list
// acknowledged; the own plate names the guild, then the alliance; the
// alliance record's warehouse item on the warehouse page; the guild's and
// alliance's news in the chat; the call for help asked, answered
// and refused by the scene.
TEST_F(MkInstallRoadIntegrationTest, TheGuildRoadTellsTheNewsAndAnswersTheCallForHelp)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("guild", 49, true));
    for (const char* Plate : {Utf8(u8"shows: \"青龍堂(幫主)\""), Utf8(u8"shows: \"天下盟(盟主)\"")})
        EXPECT_NE(PlayLog.find(Plate), std::string::npos) << Plate << "\n" << PlayLog;
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: opens the society page",
             "autopilot: alliance warehouse: money 0, slot 1 holds item 41001",
             Utf8(u8"chat [6]: \"歡迎龍葵成為青龍堂的一份子\""),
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
    // The alliance's experience bonus is claimed at once.
    EXPECT_TRUE(ServerLogged("Send_AllyExpAdd received"));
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
    // Its fade in and out (a settled alpha needs ten steady frames, which a
    // loaded machine may not draw between the two).
    At = PlayLog.find("seen: totem 7");
    for (const std::string& Step :
         std::vector<std::string>{"fades in: totem 7", "fades out: totem 7", "gone: totem 7",
                                  Utf8(u8"HUD #FFF000 5.0s: \"場景可容納之結界法杖已達上限，請稍候再施放\"")})
    {
        At = PlayLog.find(Step, At);
        ASSERT_NE(At, std::string::npos) << Step << " (in this order)\n" << PlayLog;
    }
    EXPECT_TRUE(ServerLogged("totem 7 counts 1"));
}

// "mark" (after "players"): over the walker the peaceful first scene shows
// no attack cursor; the player waves at him, the server marks him with the
// sample status of kind 16, and the mouse rested on him again shows the
// attack cursor (28) while the mark holds.
TEST_F(MkInstallRoadIntegrationTest, TheMarkRoadShowsTheAttackCursorOnlyOverTheMarkedWalker)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("mark", 251));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: turns to player 2001",
             "autopilot: the mouse on player 2001: cursor 0, no attack cursor",
             "autopilot: waves at player 2001",
             "autopilot: the mouse on marked player 2001: cursor 28, the attack cursor",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    const auto Line = [&](const std::string& Start)
    {
        return std::find_if(ServerLog.begin(), ServerLog.end(),
                            [&](const std::string& L) { return L.rfind(Start, 0) == 0; });
    };
    const auto Emotion = Line("emotion 1 of the role towards");
    const auto Marked = Line("player 2001 is marked with status 4 (kind 16)");
    ASSERT_NE(Emotion, ServerLog.end()) << testing::PrintToString(ServerLog);
    ASSERT_NE(Marked, ServerLog.end()) << testing::PrintToString(ServerLog);
    EXPECT_LT(Emotion, Marked);
}

// "fight" (after "scene" and "arts"): the training dummy dies and its body
// fades; the server's leave comes inside the fade, which goes on from where
// it is: after the death the dummy's alpha only falls until it is gone.
TEST_F(MkInstallRoadIntegrationTest, TheFightRoadsDeadDummyFadesOutWithoutAJumpBack)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("scene,arts,fight", 240));
    const size_t Death = PlayLog.find("autopilot: the training dummy dies");
    ASSERT_NE(Death, std::string::npos) << PlayLog;
    const size_t Gone = PlayLog.find("autopilot: the training dummy is gone", Death);
    ASSERT_NE(Gone, std::string::npos) << PlayLog;
    EXPECT_NE(PlayLog.find("fades out: NPC 3101", Death), std::string::npos) << PlayLog;
    EXPECT_EQ(PlayLog.find("fades in: NPC 3101", Death), std::string::npos) << PlayLog;
    const std::string Alpha = "alpha: NPC 3101 ";
    int Last = 256;
    for (size_t At = PlayLog.find(Alpha, Death); At != std::string::npos && At < Gone;
         At = PlayLog.find(Alpha, At + 1))
    {
        const int Value = std::atoi(PlayLog.c_str() + At + Alpha.size());
        EXPECT_LT(Value, Last) << "the dummy's alpha only falls\n" << PlayLog;
        Last = Value;
    }
    EXPECT_TRUE(ServerLogged("training dummy 3101 is gone"));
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

// "allyflag" (after "guild"): a member of the alliance comes into sight, the
// alliance's flag has a new version, the client asks for its picture and
// the member's plate shows it; a donation and a money store are told. The
// run ends by itself, and the role's flag cache then holds that picture.
TEST_F(MkInstallRoadIntegrationTest, TheAllyFlagRoadShowsTheFlagAndCachesItsPicture)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("allyflag", 50, true, "play ends after"));
    for (const char* Step :
         {Utf8(u8"shows: \"flag: 天下盟\""), Utf8(u8"chat [7]: \"白虎使上貢聯盟金創藥5個、青鋒劍1個\""),
          Utf8(u8"HUD #FFFFFF 3.0s: \"成功存入5萬金幣到聯盟倉庫\"")})
        EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;
    EXPECT_TRUE(ServerLogged("alliance flag request for alliance 3"));

    std::string Cache;
    for (const auto& Entry : fs::recursive_directory_iterator(InstallTarget + "/Save"))
        if (Entry.path().filename() == "AllyFlags.data")
            Cache = ZkTest::ReadFile(Entry.path().string());
    ASSERT_EQ(Cache.size(), 10102u) << "the index and one picture";
    DWORD Version = 0;
    WORD Slot = 0;
    std::memcpy(&Version, &Cache[6 * 3], sizeof(Version));
    std::memcpy(&Slot, &Cache[6 * 3 + 4], sizeof(Slot));
    EXPECT_EQ(Version, ZkSampleAllyFlag::Version);
    EXPECT_EQ(Slot, 1);
    // The picture sent, with alpha 0 on its green border.
    const std::string Image = ZkSampleAllyFlag::Image();
    std::string Expected;
    for (size_t i = 0; i < Image.size(); i += 3)
    {
        const bool bGreen = Image[i] == 0 && BYTE(Image[i + 1]) == 255 && Image[i + 2] == 0;
        Expected += Image.substr(i, 3) + char(bGreen ? 0 : 255);
    }
    EXPECT_EQ(Cache.substr(6006), Expected);
    EXPECT_EQ(Cache[6006 + 3], 0) << "the corner is transparent";
}

// "trace" (after "team"): at its second the player asks, as the party panel
// does, to teleport to the walker, answers the question of the card yes,
// and the server has the request with the card's bag slot.
TEST_F(MkInstallRoadIntegrationTest, TheTraceRoadTeleportsToTheTeamMemberWithACard)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("trace", 61, true, "autopilot: done", 90));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: asks to teleport to the team member",
             Utf8(u8"message box (ZKGUI.ZK_YNBox): \"傳送至隊友身邊需花費1張傳送卡，是否傳送？\""),
             Utf8(u8"autopilot: answers yes to \"傳送至隊友身邊需花費1張傳送卡，是否傳送？\"")})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << "\n" << PlayLog;
        At = Found == std::string::npos ? At : Found;
    }
    EXPECT_TRUE(ServerLogged("teleport to team member 2001 with item " +
                             std::to_string(ZkSampleBag::TeleportCard) + " of bag slot " +
                             std::to_string(ZkSampleBag::TeleportCardSlot)));
}

// "allychallenge" (after "guild", which names the alliance): the role's
// alliance takes the first challenge flag, told on the HUD and in the chat.
TEST_F(MkInstallRoadIntegrationTest, TheAllyChallengeRoadTellsTheFlagTaken)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("allychallenge", 66, true, "autopilot: done", 90));
    const std::string Text = Utf8(u8"風之旗已被<天下盟>聯盟攻佔！");
    for (const std::string& Line : {"HUD #FFFF00 5.0s: \"" + Text + "\"", "chat [0]: \"" + Text + "\""})
        EXPECT_NE(PlayLog.find(Line), std::string::npos) << Line << "\n" << PlayLog;
    EXPECT_TRUE(ServerLogged("alliance challenge flag 1 taken by alliance 3"));
}
// "stronghold" (after "guild"): the alliance captures the first stronghold
// of scene 4, told on the HUD and in the chat; the castle war page, made
// by the page, shows scene 4's castle with the alliance in its first slot
// from the holder message that followed.
TEST_F(MkInstallRoadIntegrationTest, TheStrongholdRoadTellsTheCaptureAndTheCastleWarPageShowsTheHolder)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("stronghold", 67, true, "autopilot: done", 90));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: waits for the stronghold contest's news", Utf8(u8"chat [0]: \"<"),
             Utf8(u8"的風之旗已被<天下盟>聯盟攻佔！\""),
             "castle war page: castle 4; slot 0 alliance 3 (role 0), slot 1 alliance 0 (role 0)",
             "gate 3 alliance 0"})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_TRUE(ServerLogged("stronghold 1 of scene 4 now held by alliance 3"));
}

// "mail": the blacklisted role's mail is refused (the server has the
// refusal, the player sees nothing of it), then the game's mail opens its
// box and is stored with the sword's name in place of its link.
TEST_F(MkInstallRoadIntegrationTest, TheMailRoadRefusesTheBlockedMailAndStoresTheGamesOne)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("mail", 71, true, "autopilot: done", 90));
    EXPECT_TRUE(ServerLogged("mail refused: the client blocks role 3901"));
    for (const char* Step :
         {Utf8(u8"mail stored: from \"系統\" title \"系統通知\" body \"恭喜你獲得一把青鋒劍，請查收。\""),
          Utf8(u8"message box (ZKGUI.ZK_MessageBox): \"系統寄信給你\"")})
        EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;
    EXPECT_EQ(PlayLog.find(Utf8(u8"黑風客")), std::string::npos) << PlayLog;
    EXPECT_EQ(PlayLog.find("mail stored: from \"\""), std::string::npos) << "only the game's mail is stored";
}
// "challenge" (after "guild", which names the guilds): on a Saturday the
// guild challenge's sign-up opens its box, the guild is signed up, and
// another guild's invitation to an arranged battle is answered no, which
// the server hears.
TEST_F(MkInstallRoadIntegrationTest, TheChallengeRoadSignsUpAndRefusesAnArrangedBattle)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("challenge", 76, true, "autopilot: done", 90));
    const std::string Steps[] = {
        std::string("message box (ZKGUI.JQ_GuildChallenge_MsgBox): \"0\" \"1\""),
        Utf8(u8"貴幫會已成功報名幫會挑戰賽，請等待系統排戰"),
        Utf8(u8"autopilot: answers no to \"朱雀門幫會向你們約戰，|請問是否要接戰？|15\"")};
    size_t At = 0;
    for (const std::string& Step : Steps)
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << "\n" << PlayLog;
        At = Found == std::string::npos ? At : Found;
    }
    EXPECT_TRUE(ServerLogged("arranged battle 7001 with guild 21 refused"))
        << testing::PrintToString(ServerLog);
}
// "friends" and "duel" (after "players", whose walker is the enemy and the
// challenger): a friend comes online, the enemy's invitation is answered
// yes and the friendship is made with the enemy's warning; the walker's
// duel counts down from 5 while its flag comes down, and the flag rises and
// goes at the end.
TEST_F(MkInstallRoadIntegrationTest, TheFriendsRoadAnswersTheEnemysInvitation)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("friends", 81, true, "autopilot: done", 90));
    size_t At = 0;
    for (const char* Step : {Utf8(u8"chat [0]: \"好友 趙靈兒  上線\""),
                             Utf8(u8"message box (ZKGUI.ZK_YNBox): \"柳青風邀請您加入好友|15\""),
                             Utf8(u8"chat [0]: \"柳青風 成功加入好友。\""),
                             Utf8(u8"chat [0]: \"您與柳青風成為了好友，但該名玩家為您的仇人之一喔！\"")})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found;
    }
    EXPECT_TRUE(ServerLogged("friend invitation answered yes"));
    EXPECT_TRUE(ServerLogged("friend list: 3 friends"));
}

TEST_F(MkInstallRoadIntegrationTest, TheDuelRoadCountsDownUnderItsFlag)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("duel", 82, false, "autopilot: done", 90));
    const auto Countdown = [](const char* Second)
    { return std::string(Utf8(u8"chat [0]: \"「切磋即將開始，還有")) + Second + Utf8(u8"秒」\""); };
    const std::string Accepted = Utf8(u8"chat [0]: \"對方已接受\"");
    // The client counts down from the acceptance by its own clock, while the
    // flag comes with the server's next message and goes with the duel's
    // end: two roads from the acceptance, each in its order.
    const std::vector<std::vector<std::string>> Roads = {
        {std::string("page opened: ZKGUI.XQ_DuelGUI ") + Utf8(u8"\"柳青風\" \"\""),
         "heard: sound other.Challenge", Accepted, Countdown("5"), Countdown("4"), Countdown("3"),
         Countdown("2"), Countdown("1")},
        {Accepted, "heard: sound other.Accept", "shown: mesh j1_k.j1005_k playing 1 at ",
         "gone: mesh j1_k.j1005_k"},
    };
    for (const std::vector<std::string>& Road : Roads)
    {
        size_t At = 0;
        for (const std::string& Step : Road)
        {
            const size_t Found = PlayLog.find(Step, At);
            EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
            At = Found == std::string::npos ? At : Found;
        }
    }
    // The flag falls for a third of a second once shown, and rises as long
    // before it goes: each move is seen in its place, between the showing,
    // the other move and the going, unless one slow frame passed over it
    // (the frame after it sees the flag where the fall ends, or gone).
    const size_t Shown = PlayLog.find("shown: mesh j1_k.j1005_k");
    const size_t Fall = PlayLog.find("comes down: mesh j1_k.j1005_k");
    const size_t Rise = PlayLog.find("rises: mesh j1_k.j1005_k");
    const size_t Gone = PlayLog.find("gone: mesh j1_k.j1005_k");
    if (Fall != std::string::npos)
    {
        EXPECT_GT(Fall, Shown) << PlayLog;
        EXPECT_LT(Fall, std::min(Rise, Gone)) << PlayLog;
    }
    if (Rise != std::string::npos)
    {
        EXPECT_GT(Rise, std::max(Shown, Fall == std::string::npos ? 0 : Fall)) << PlayLog;
        EXPECT_LT(Rise, Gone) << PlayLog;
    }
    EXPECT_TRUE(ServerLogged("the duel ends"));
}

// "activity" (after "players", whose walker tops the board): the server
// announces the shooting game, the player attends and joins it, the server
// starts it with a minute to go and the count-down runs until the first
// playing stage; the board, the prizes, the wait and the end with the
// role's place follow, in this order.
TEST_F(MkInstallRoadIntegrationTest, TheActivityRoadAttendsTheShootingGameAndEndsSecond)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("activity", 91, true, "autopilot: done", 112));
    const std::string Steps[] = {
        std::string("page opened: ZKGUI.JQ_ActMsg \"") + Utf8(u8"射擊大賽即將開始，請按下參加鍵報名！") +
            "\" \"1\"",
        "autopilot: attends activity 9",
        Utf8(u8"message box (ZKGUI.ZK_YNBox): \"確定要參加 射擊大賽？\""),
        // The page's times: the schedule's 21:00, held every day from its
        // first record's weekday 1; the game not running yet, no short-cut
        // in the field.
        "activity page: activity 9 starts at 2100 on weekday 1; time left 0.00; short-cut no, player lock no",
        Utf8(u8"autopilot: answers yes to \"確定要參加 射擊大賽？\""),
        "page opened: ZKGUI.XQ_Shoot \"\" \"\"",
        Utf8(u8"HUD #FFFF00 3.0s: \"活動將於 1 分鐘後開始\""),
        // 59 seconds to go, drawn in whole seconds as the frames come.
        "count-down: 5",
        Utf8(u8"HUD #FFFF00 6.0s: \"活動開始\""),
        Utf8(u8"board: 1. 柳青風 120, 2. 俠客 80"),
        Utf8(u8"chat [0]: \"經驗值+500\""),
        Utf8(u8"chat [0]: \"武點+30\""),
        Utf8(u8"chat [0]: \"金錢+1200"),
        Utf8(u8"HUD #FFFF00 255.0s: \"活動結束中，請稍候‧‧\""),
        Utf8(u8"HUD #FFFF00 5.0s: \"活動結束\""),
        Utf8(u8"chat [0]: \"活動結束\""),
        Utf8(u8"chat [0]: \"<恭喜您在本次活動獲得第2名>\""),
        "autopilot: done",
    };
    size_t At = 0;
    for (const std::string& Step : Steps)
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // The count-down falls second by second (a slow frame may skip one) and
    // ends with the first playing stage, long before 0.
    std::vector<int> Shown;
    for (size_t Line = PlayLog.find("count-down: "); Line != std::string::npos;
         Line = PlayLog.find("count-down: ", Line + 1))
        Shown.push_back(std::atoi(PlayLog.c_str() + Line + 12));
    ASSERT_FALSE(Shown.empty()) << PlayLog;
    EXPECT_TRUE(std::is_sorted(Shown.rbegin(), Shown.rend()) &&
                std::adjacent_find(Shown.begin(), Shown.end()) == Shown.end())
        << testing::PrintToString(Shown);
    EXPECT_LE(Shown.front(), 59);
    EXPECT_GT(Shown.back(), 50) << testing::PrintToString(Shown);
    EXPECT_TRUE(ServerLogged("join request for activity 9"));
    EXPECT_TRUE(ServerLogged("activity 9 over"));
}

// "achieve": the server's counters meet the sample achievement; the report
// reaches the server within ten seconds, its confirmation plays the
// completion's sound, and another player's achievement is told in the chat
// from the world channel's template.
TEST_F(MkInstallRoadIntegrationTest, TheAchieveRoadReportsAndPlaysTheCompletion)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("achieve", 93, false, "autopilot: done", 140));
    EXPECT_TRUE(ServerLogged("achievement counters: kind 3 at 10"));
    EXPECT_TRUE(ServerLogged("achievement report of 1: 1, confirmed"));
    size_t At = 0;
    // The completion comes with the client's report, the other player's
    // news at the server's time: each after the wait, in either order.
    At = PlayLog.find("autopilot: waits for the achievements");
    ASSERT_NE(At, std::string::npos) << PlayLog;
    for (const std::string& Step : std::vector<std::string>{
             ".Achieve (volume 1.00)", Utf8(u8"chat [2]: \"恭喜路人甲達成成就【百戰百勝】\"")})
        EXPECT_NE(PlayLog.find(Step, At), std::string::npos) << Step << "\n" << PlayLog;
}

// "arena": late in the road the server tells the player the arena sign-up
// went through, and hears the client's acknowledgement.
TEST_F(MkInstallRoadIntegrationTest, TheArenaRoadShowsTheSignUpAndAcknowledgesIt)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("arena", 104, false, "autopilot: done", 125));
    const std::string Shown = Utf8(u8"HUD #FFFF00 5.0s: \"報名成功，等待配對\"");
    const size_t At = PlayLog.find(Shown);
    EXPECT_NE(At, std::string::npos) << PlayLog;
    EXPECT_LT(At, PlayLog.find("autopilot: done")) << "before the player leaves";
    EXPECT_TRUE(ServerLogged("arena sign-up acknowledged by connection "))
        << testing::PrintToString(ServerLog);
}

// "slot": late in the road the server opens the slot machine with the
// player's coins, as the page is opened for it, and tells that the coins
// were inserted; the installation's top prizes are real ones.
TEST_F(MkInstallRoadIntegrationTest, TheSlotRoadOpensTheSlotMachineAndInsertsTheCoins)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("slot", 124, false, "autopilot: done", 150));
    size_t At = 0;
    for (const std::string& Step :
         {std::string("autopilot: waits for the slot machine"),
          std::string("page opened: ZKGUI.JQ_SlotMachine \"1\" \"1\""),
          std::string(Utf8(u8"HUD #FFFF40 3.0s: \"投入大洋成功\"")), std::string("autopilot: done")})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_TRUE(ServerLogged("slot machine opened with 100 coins"));
    EXPECT_TRUE(ServerLogged("slot machine coins inserted"));
    EXPECT_EQ(MainLog.find("unhandled message main 32 sub 70"), std::string::npos) << MainLog;

    const std::string Folder = InstallTarget + "/Data/";
    VORN_Top_Prize_Table Prizes("LaBalist.dat", Folder.c_str());
    const TopPrizeRecord* Garment = Prizes.GetRecordByID(3);
    ASSERT_NE(Garment, nullptr);
    EXPECT_EQ(Garment->ItemID, ZkSampleItems::Garment);
    EXPECT_EQ(Garment->bNewItem, 1);
}

// "trade": late in the road the walker asks to trade; the autopilot's yes
// reaches the server, the trade page opens with both names beside the bag
// page, the walker's sword and money and the role's money show, both sides
// lock and confirm, and the completion raises the money by the difference.
// Then an NPC shop opens; the dear goods are refused for want of money, the
// medicine is bought: the shop refreshes, the money falls by its price and
// the bag holds one more.
TEST_F(MkInstallRoadIntegrationTest, TheTradeRoadTradesWithTheWalkerAndBuysInTheShop)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("trade", 133, true, "autopilot: done", 175));
    const std::string Traded =
        std::to_string(ZkSampleTrade::RoleMoney - ZkSampleTrade::RoleOffer + ZkSampleTrade::WalkerMoney);
    const std::string Bought =
        std::to_string(ZkSampleTrade::RoleMoney - ZkSampleTrade::RoleOffer + ZkSampleTrade::WalkerMoney -
                       ZkSampleTrade::Goods[ZkSampleTrade::MedicineEntry - 1].Price);
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "money: " + std::to_string(ZkSampleTrade::RoleMoney),
             Utf8(u8"柳青風要求與你交易|10"),
             Utf8(u8"autopilot: answers yes to \"柳青風要求與你交易|10\""),
             Utf8(u8"page opened: ZKGUI.XQ_SafeTrade \"俠客\" \"柳青風\""),
             "page opened: ZKGUI.XQ_Item",
             Utf8(u8"\"青鋒劍\" x1, money 250"),
             Utf8(u8"trade offers: 俠客: money 100"),
             Utf8(u8"trade flags: 俠客 locked, confirmed; 柳青風 locked, confirmed"),
             "money: " + Traded,
             Utf8(u8"完成交易"),
             "page opened: ZKGUI.XQ_NPCShop \"7\" \"3\"",
             "autopilot: buys goods entry 3",
             Utf8(u8"身上金錢不足"),
             "autopilot: buys goods entry 1",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // The walker's sword comes into the bag as the trade ends.
    const size_t Sword = PlayLog.find(Utf8(u8"9 \"青鋒劍\" x1"));
    EXPECT_NE(Sword, std::string::npos) << PlayLog;
    EXPECT_GT(Sword, PlayLog.find("page opened: ZKGUI.XQ_SafeTrade"));
    EXPECT_LT(Sword, PlayLog.find("page opened: ZKGUI.XQ_NPCShop"));
    // The purchase's answers, in any order.
    for (const std::string& Shown :
         {std::string("NPC shop refreshed (0)"), "money: " + Bought, std::string(Utf8(u8"10 \"金創藥\" x1"))})
        EXPECT_NE(PlayLog.find(Shown, At), std::string::npos) << Shown << " after the purchase\n" << PlayLog;
    EXPECT_TRUE(ServerLogged("trade accepted by the client")) << testing::PrintToString(ServerLog);
    EXPECT_TRUE(ServerLogged("the client offers 100"));
    EXPECT_TRUE(ServerLogged("trade completed; money " + Traded));
    EXPECT_TRUE(ServerLogged("purchase of entry 3 refused"));
    EXPECT_TRUE(ServerLogged("entry 1 bought"));
    for (const char* Unbuilt : {"unhandled message main 28 sub 1", "unhandled message main 28 sub 3"})
        EXPECT_EQ(MainLog.find(Unbuilt), std::string::npos) << Unbuilt;
}

// "shop": the autopilot opens the treasure shop as the main menu's button
// does; the lock code is asked for and typed (the code never shows), the
// first opening asks for the goods and the shop opens; a gift fills its box
// and the treasure bag, a lucky buyer is told on the HUD and in chat; the
// second opening sends the kept code at once; then the auction page opens
// on its first sub-class and lists the two batches' swords in position
// order.
TEST_F(MkInstallRoadIntegrationTest, TheShopRoadOpensTheTreasureShopTwiceAndListsTheAuction)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("shop", 162, true, "autopilot: done", 215));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: opens the treasure shop from the main menu",
             "page opened: ZKGUI.XQ_Lock_GoldKeyInput \"1\" \"\"",
             "autopilot: types the lock code",
             "page closed: ZKGUI.XQ_Lock_GoldKeyInput",
             "page opened: ZKGUI.JQ_Treasure \"\" \"\"",
             Utf8(u8"柳青風 買虛寶送您|商品：金創藥|數量：5(置物櫃)\" \"RevTrea\""),
             Utf8(u8"treasure bag: 1 \"金創藥\" x5"),
             Utf8(u8"本次消費<1000大洋>獲得了<100大洋>的回饋"),
             "autopilot: closes the treasure shop and opens it again",
             "autopilot: the treasure shop opened again without the lock code page",
             "autopilot: opens the auction house from its button",
             "page opened: ZKGUI.VORN_Auction",
             Utf8(u8"auction page: shows class 1 \"武器\", sub-class 1 \"刀劍\""),
             Utf8(u8"auction list 1: \"青鋒劍\" 1200, \"白素素\""),
             Utf8(u8"auction list 2: \"玄鐵劍\" 800, \"柳青風\""),
             Utf8(u8"auction list 3: \"龍泉劍\" 2500, \"柳青風\""),
             "auction list: 3 items",
             "autopilot: leaves the auction house",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // The lucky buyer on the HUD and in chat, with the name the server gave.
    for (const char* Shown : {"HUD #FFFF00 3.0s: \"<", "chat [0]: \"<"})
    {
        const size_t Line = PlayLog.find(Shown);
        ASSERT_NE(Line, std::string::npos) << Shown << "\n" << PlayLog;
        const std::string Text = PlayLog.substr(Line, PlayLog.find('\n', Line) - Line);
        EXPECT_NE(Text.find(Utf8(u8"<白素素>")), std::string::npos) << Text;
        EXPECT_NE(Text.find(Utf8(u8"本次消費<1000大洋>獲得了<100大洋>的回饋")), std::string::npos) << Text;
    }
    // One lock code page only: the second opening sent the kept code.
    const std::string LockPage = "page opened: ZKGUI.XQ_Lock_GoldKeyInput";
    EXPECT_EQ(PlayLog.find(LockPage, PlayLog.find(LockPage) + 1), std::string::npos) << PlayLog;
    // The code goes only to the server: no log shows it.
    for (const std::string* Log : {&PlayLog, &MainLog})
        EXPECT_EQ(Log->find(ZkSampleShop::GoldKey), std::string::npos) << *Log;
    for (const std::string& Line : ServerLog)
        EXPECT_EQ(Line.find(ZkSampleShop::GoldKey), std::string::npos) << Line;
    size_t Server = 0;
    for (const std::string Step :
         {"the item shop is available", "lock state asked for purpose 1; a code is set",
          "lock code sent for purpose 1; accepted", "treasure goods asked for", "a gift of item",
          "a lucky buyer spent", "lock state asked for purpose 1; a code is set",
          "lock code sent for purpose 1; accepted",
          "first auction batch of class 1 sub-class 1: 2 items, more follow",
          "Send_AskNextAuctionItems received",
          "further auction batch of class 1 sub-class 1: 1 items, the last"})
    {
        const auto Found =
            std::find_if(ServerLog.begin() + static_cast<std::ptrdiff_t>(Server), ServerLog.end(),
                         [&](const std::string& Line) { return Line.rfind(Step, 0) == 0; });
        EXPECT_NE(Found, ServerLog.end()) << Step << " (in this order)\n"
                                          << testing::PrintToString(ServerLog);
        if (Found != ServerLog.end())
            Server = static_cast<size_t>(Found - ServerLog.begin()) + 1;
    }
    EXPECT_EQ(
        std::count(ServerLog.begin(), ServerLog.end(), std::string("treasure goods asked for; 4 goods sent")),
        1)
        << "only the first opening asks for the goods";
}

// "minigames": the picture-matching game joined and played to the end, one
// picture taken by the block removal of those the page offers, two pairs
// picked with their lines and the last removed by the paid hint, its end
// told, the double score on until the first pair's removal, the page's
// count-down started full and shrunk by the time played; then the question
// game's question read from the list and answered, the best answer shown,
// the game quit and its list freed; the OX quiz box's first question.
TEST_F(MkInstallRoadIntegrationTest, TheMiniGamesRoadWinsThePictureGameAndAnswersAQuestion)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("minigames", 243, false, "autopilot: done", 60));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: joins the picture-matching game",
             "page opened: ZKGUI.XQ_ConnectGame",
             "picture game: stage 1, 8 pictures left",
             ", double score ",
             "picture game: the block removal offers pictures 4, 1, 3, 2",
             "autopilot: picture game: removes the block of picture 4",
             "picture game: stage 1, 6 pictures left",
             ", double score ",
             "picture game: picks (2,2) and (3,2): a straight line",
             "picture game: stage 1, 4 pictures left",
             "picture game: picks (10,3) and (13,7): a line over (11,3) and (11,7)",
             "picture game: stage 1, 2 pictures left",
             "autopilot: picture game: uses the hint",
             "picture game: stage 1, 0 pictures left, 2 hints",
             "picture game: won, the board is empty",
             "picture game: page reset, aid item cleared, death state 0",
             "picture page: the count-down ends with ",
             Utf8(u8"chat [0]: \"活動結束\""),
             "autopilot: joins the question game",
             "page opened: ZKGUI.XQ_QAGame",
             Utf8(u8"question game: 2 questions; question 1: \"青龍堂的堂主是誰？\" 1 柳青風 2 趙靈兒 3 "
                  u8"黑風客 4 小師妹"),
             Utf8(u8"autopilot: question game: answers 1 柳青風"),
             Utf8(u8"question game: the best answer is 1 柳青風"),
             "autopilot: question game: quits",
             "question game: 0 questions held after the quit",
             Utf8(u8"OX quiz: question 1: \"江湖常識|青龍堂的堂主是柳青風嗎？\", 由 青龍線伺服器 - 小師妹 "
                  u8"提供"),
             "autopilot: leaves the mini games",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    size_t Server = 0;
    for (const std::string Step :
         {"picture game board sent: 4 pairs", "picture game double score on", "picture game aid 12",
          "picture game block of picture 4 removed", "picture game double score off",
          "picture game cells 35 and 36 removed", "picture game cells 59 and 126 removed",
          "picture game aid 14", "picture game cells 71 and 135 removed", "picture game board cleared",
          "activity 6 over", "question game asks question 1", "question 1 answered with answer 1 (right)",
          "quit of activity 3", "activity 3 over"})
    {
        const auto Found =
            std::find(ServerLog.begin() + static_cast<std::ptrdiff_t>(Server), ServerLog.end(), Step);
        EXPECT_NE(Found, ServerLog.end()) << Step << " (in this order)\n"
                                          << testing::PrintToString(ServerLog);
        if (Found != ServerLog.end())
            Server = static_cast<size_t>(Found - ServerLog.begin()) + 1;
    }
    EXPECT_EQ(MainLog.find("dropped"), std::string::npos) << MainLog;
    // The page draws its board while it is open: a tile for every picture
    // left, pair by pair to none.
    size_t Drawn = 0;
    for (const char* Count : {"8", "6", "4", "2", "0"})
    {
        const std::string Line =
            std::string("picture page: draws ") + Count + " pictures on its 16 x 12 board";
        const size_t Found = PlayLog.find(Line, Drawn);
        EXPECT_NE(Found, std::string::npos) << Line << " (in this order)\n" << PlayLog;
        Drawn = Found == std::string::npos ? Drawn : Found + Line.size();
    }
    // The count-down's bar started full and shrank by the seconds played, a
    // few of the 600.
    EXPECT_NE(PlayLog.find("picture page: the count-down starts at 600 seconds"), std::string::npos)
        << PlayLog;
    const size_t Ended = PlayLog.find("picture page: the count-down ends with ");
    ASSERT_NE(Ended, std::string::npos) << PlayLog;
    const size_t Bar = PlayLog.find("its bar ", Ended);
    ASSERT_NE(Bar, std::string::npos) << PlayLog;
    const double BarLeft = std::atof(PlayLog.c_str() + Bar + 8);
    EXPECT_LT(BarLeft, 445.0) << PlayLog.substr(Ended, 100);
    EXPECT_GT(BarLeft, 400.0) << PlayLog.substr(Ended, 100);
    // The double score's end (the effect removed) reaches the page: no
    // board after the first pair's removal shows it.
    const size_t Removed = PlayLog.find("picture game: stage 1, 4 pictures left");
    ASSERT_NE(Removed, std::string::npos);
    EXPECT_EQ(PlayLog.find("double score", Removed), std::string::npos) << PlayLog;
}

// "shoppages" (with the server's "shop"): the treasure shop opened with the
// lock code and its pages read: two tabs listed, the mount found by the
// search, the lucky items, the dates, the buy page and the preview; the
// bank the server opens with the medicine it keeps; the delivery page with
// the friend's delivery and the send to the walker pending until the
// server tells it made; the wardrobe's views. Each page is drawn as a
// panel under its title bar and pictured.
TEST_F(MkInstallRoadIntegrationTest, TheShopPagesRoadListsTheTreasureShopAndReadsTheBankAndTheDelivery)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("shoppages", 244, true, "autopilot: done", 60));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: opens the treasure shop to read its pages",
             "autopilot: types the lock code",
             "page opened: ZKGUI.JQ_Treasure",
             Utf8(u8"treasure shop: tab 1/6/0: 2 of 4 goods on sale, 2 on page 1 of 1: 青鋒劍*1, good 62001"),
             Utf8(u8"treasure shop: tab 1/3/0: 1 of 4 goods on sale, 1 on page 1 of 1: 金創藥*1"),
             "treasure shop: the search finds good 45001 (server index 4) on tab 2/6/0 at 0",
             "treasure shop: lucky weapon 0 (0 of 0), lucky pet 0 (0 of 0), suits 0",
             "treasure shop: limits 0 and 0, no sale date, no feedback event, next profit step at 8400 gold",
             Utf8(u8"treasure shop: buy page: 青鋒劍*1"),
             "treasure shop: preview of good 45001",
             "picture: shop.png",
             "autopilot: closes the treasure shop",
             "page opened: ZKGUI.XQ_Bank",
             Utf8(u8"bank page: money 0, 1 items in the role bank; slot 1: 金創藥 x3"),
             "picture: bank.png",
             "page opened: ZKGUI.VORN_Delivery",
             Utf8(u8"delivery page: box 1 holds 1; delivery 1 from 趙靈兒: 青鋒劍 x1"),
             Utf8(u8"delivery page: the send to 柳青風 is pending"),
             Utf8(u8"message box (ZKGUI.ZK_MessageBox): \"成功寄送物品給 柳青風 !\""),
             "delivery page: the send is no longer pending",
             "wardrobe: 0 suits, 0 weapons, 0 mounts, 0 mount stars, lock 0, 3 ride sets; no pieces",
             "wardrobe: 0 ride sets complete with the own mount",
             "wardrobe: the costume may change now",
             "autopilot: opens the wardrobe",
             "page opened: ZKGUI.JQ_Closet",
             "picture: wardrobe.png",
             "autopilot: leaves the shop pages",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    for (const char* Step : {"treasure shop reset", "bank opened: item 41001 x3 in role bank slot 1",
                             "delivery box 1 stored", "the role's delivery to the walker made"})
        EXPECT_TRUE(ServerLogged(Step)) << Step << "\n" << testing::PrintToString(ServerLog);
    // What each panel draws, and its picture: the title bar in the page's
    // colour across the middle of the screen, 132 pixels down, and its rows
    // lit under it.
    for (const std::string& Drawn : std::vector<std::string>{
             Utf8(u8"treasure shop page: draws tab 1/6/0, 2 goods: 青鋒劍*1, good 62001"),
             Utf8(u8"bank page: draws money 0, 1 of 8 slots filled: 1: 金創藥 x3, 2: empty"),
             Utf8(u8"delivery page: draws box 1 holds 1: 趙靈兒: 青鋒劍 x1"), "picture: delivery.png",
             "wardrobe page: draws 3 ride sets: 0 suits, 0 weapons, 0 mounts, 0 stars"})
        EXPECT_NE(PlayLog.find(Drawn), std::string::npos) << Drawn << "\n" << PlayLog;
    const std::string System = PictureFile.substr(0, PictureFile.rfind('/') + 1);
    const std::pair<const char*, FColor> Panels[] = {{"shop.png", FColor(170, 40, 150, 255)},
                                                     {"bank.png", FColor(30, 140, 90, 255)},
                                                     {"delivery.png", FColor(40, 90, 190, 255)},
                                                     {"wardrobe.png", FColor(190, 110, 20, 255)}};
    for (const auto& [File, Title] : Panels)
    {
        FCanvasPixels Picture;
        ASSERT_TRUE(ReadPng((System + File).c_str(), Picture)) << File;
        const INT Left = (Picture.GetWidth() - 360) / 2;
        EXPECT_GT(Picture.CountColour(Left, 132, 360, 20, Title, 8), 3000) << File << ": the title bar";
        EXPECT_EQ(Picture.CountColour(0, 132, Left - 4, 20, Title, 8), 0) << File << ": nothing beside it";
        EXPECT_GT(Picture.CountLit(Left, 160, 360, 18, 96), 40) << File << ": its first row";
    }
}

// "events": the autopilot clicks the villager and walks up; touching it runs
// its event, which the client judges itself (the level) and whose talk it
// opens itself: the villager's first line with its name in the villager's
// colour, the player's line, the last sentence's options; the
// trace tells the event's start, its condition and talk, and its end.
// Walking on into the field's block, the client stops and hands the block's
// event to the server, which it cannot judge.
TEST_F(MkInstallRoadIntegrationTest, TheEventsRoadTalksWithTheVillagerAndEntersTheBlock)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("events", 197, true, "autopilot: done", 90));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: sees the villager",
             Utf8(u8"autopilot: clicks the villager at"),
             Utf8(u8"page opened: ZKGUI.XQ_QuestTalk"),
             Utf8(u8"quest talk: opens with 3 sentences: "
                  u8"\"{255,128,1}村民阿福：|少俠，村外的山賊又來搗亂了。\""),
             Utf8(u8"quest talk: sentence 2: \"俠客：|我願意幫忙，要我做什麼？\""),
             Utf8(u8"quest talk: options of sentence 3: 1. \"我這就去\" 2. \"改天再說\""),
             "quest talk: closes the talk",
             "page closed: ZKGUI.XQ_QuestTalk",
             "autopilot: walks on into the event block",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // The trace of the villager's event (Big5, as the client writes it).
    const std::string Trace = ZkTest::ReadFile(InstallTarget + "/System/EvtFlow.txt");
    At = 0;
    for (const std::string& Sentence :
         {std::string("-----觸發事件ID = 5001-----"), std::string("狀況105_OK: 判斷玩家等級"),
          std::string("效果 201: 無選項對話"), std::string("-----結束事件ID = 5001-----")})
    {
        const size_t Found = Trace.find(Sentence, At);
        EXPECT_NE(Found, std::string::npos) << "in this order: " << Sentence << "\n" << Trace;
        At = Found == std::string::npos ? At : Found + Sentence.size();
    }
    // The client judged the villager's event itself; the block's it handed on
    // after stopping the role.
    EXPECT_FALSE(ServerLogged("event trigger from npc")) << testing::PrintToString(ServerLog);
    const auto Starting = [&](const char* Start)
    {
        return std::find_if(ServerLog.begin(), ServerLog.end(),
                            [&](const std::string& Line) { return Line.rfind(Start, 0) == 0; });
    };
    const auto Closed = Starting("event talk closed by the client");
    const auto Block = Starting("event trigger from block 1");
    ASSERT_NE(Closed, ServerLog.end()) << testing::PrintToString(ServerLog);
    ASSERT_NE(Block, ServerLog.end()) << testing::PrintToString(ServerLog);
    EXPECT_NE(Block->find("type 2 (touch)"), std::string::npos) << *Block;
    ASSERT_LT(Closed, Block) << "the block comes after the talk";
    // Between the talk's end and the block's trigger: the stop in the block.
    EXPECT_NE(std::find_if(Closed, Block,
                           [](const std::string& Line)
                           { return Line.rfind("the role stops (move kind 4) at", 0) == 0; }),
              Block)
        << testing::PrintToString(ServerLog);
    EXPECT_EQ(MainLog.find("unhandled message main 7 sub 1"), std::string::npos);
}

// "quests" (after "events", with "players" for the sharer's name): the
// villager's hint, the quest item used and its quest accepted with the
// quest book's page, the hint
// changing with the mark, the server's talk of the quest done, the block's
// red HUD line, and the walker's call and shared quest refused.
TEST_F(MkInstallRoadIntegrationTest, TheQuestsRoadTakesTheQuestDoesItAndRefusesTheCallAndTheShare)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("players,quests", 198, true, "autopilot: done", 150));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             Utf8(u8"mission hint of NPC 3001 村民阿福: UI01_RQ.task_icon_001b"),
             Utf8(u8"autopilot: uses the quest item of bag slot 12: 山賊懸賞令 (item 32001)"),
             Utf8(u8"message box (ZKGUI.ZK_YNBox): \"是否承接「驅逐山賊」任務？\""),
             Utf8(u8"autopilot: answers yes to \"是否承接「驅逐山賊」任務？\""),
             "page opened: ZKGUI.VORN_QuestBook",
             // The quest book shows the accepted quest, its step the
             // villager's event can do now (hint 3, the chained touch) and
             // the other tabs' books.
             Utf8(u8"quest book: \"驅逐山賊\" (plot 2001 of the role's books): kind 1, level 1, class 2, "
                  u8"solvable 1 times (counter 500), share value 1, shareable as index 1 (quest 2001), "
                  u8"steps: 1"),
             Utf8(u8"quest book: scheme \"村外的山賊又來搗亂了，替村民阿福趕走他們。\""),
             Utf8(u8"quest book: step 1 \"回報村民阿福\", track \"向村民阿福回報\", event 0, direction 3, "
                  u8"state 3, "
                  u8"can be done now"),
             Utf8(u8"quest book: step 1 searches 村民阿福 (keys 1,1201, record 1), found by its keys in "
                  u8"record 1"),
             Utf8(u8"quest book: prize \"經驗值500\""),
             Utf8(u8"quest book: \"幫會剿匪\" (plot 3001 of the guild's books)"),
             Utf8(u8"quest book: \"聯盟守關\" (plot 20001 of the alliance's books)"),
             Utf8(u8"quest book: dungeon reset 1: \"副本已重置。\""),
             Utf8(u8"mission hint of NPC 3001 村民阿福: UI01_RQ.task_ask_001b"),
             Utf8(u8"autopilot: clicks the villager at"),
             Utf8(u8"quest talk: opens with 2 sentences: \"{255,128,1}村民阿福：|多謝少俠出手相助！\""),
             Utf8(u8"chat [0]: \"任務獲得經驗值500。\""),
             Utf8(u8"chat [0]: \"完成任務：驅逐山賊\""),
             "quest talk: closes the talk",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // The block's answer once the role stops in it, after the villager's
    // second visit began: mostly after the talk, but a slow frame may stop
    // the walk up to the villager inside the block while the talk is open.
    const size_t Back = PlayLog.find(Utf8(u8"mission hint of NPC 3001 村民阿福: UI01_RQ.task_ask_001b"));
    const std::string Answer = Utf8(u8"HUD #FF0000 5.0s: \"山賊的足跡到此為止。\"");
    const size_t Answered = PlayLog.find(Answer, Back == std::string::npos ? 0 : Back);
    EXPECT_NE(Answered, std::string::npos) << Answer << "\n" << PlayLog;
    At = Answered == std::string::npos ? At : Answered;
    // The walker's call and share come after the block's answer, each
    // answered once its box is open (two boxes open at once on a slow frame
    // are answered newest first).
    for (const std::string& Question : {std::string(Utf8(u8"柳青風呼叫你,你同意被傳送嗎?")),
                                        std::string(Utf8(u8"柳青風 分享任務：驅逐山賊 給您，是否接受?"))})
    {
        const size_t Asked = PlayLog.find("): \"" + Question, At);
        EXPECT_NE(Asked, std::string::npos) << Question << "\n" << PlayLog;
        EXPECT_NE(
            PlayLog.find("autopilot: answers no to \"" + Question, Asked == std::string::npos ? At : Asked),
            std::string::npos)
            << Question << "\n"
            << PlayLog;
    }
    // The accepted and completed texts with their effects' sounds.
    for (const std::string& Heard :
         {std::string(Utf8(u8"HUD #FF0000 5.0s: \"已接任務：驅逐山賊\"")),
          std::string("heard: sound MenuSounds.talkover"), std::string("heard: sound NewSound.51_6z")})
        EXPECT_NE(PlayLog.find(Heard), std::string::npos) << Heard << "\n" << PlayLog;
    for (const char* Line : {"quest request slot 12 item 32001", "event trigger from npc",
                             "Send_TranCallReply 1 2 0", "Send_ShareQuestReply 2 1 2001"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
}

// The pet road: the fox of slot 1 called out (the cast bar, its plate: its
// name in orange over its kind in yellow), an attack order with nothing
// selected refused, the walk it follows, the second dummy it fights with its
// bites and its art until the dummy dies, the follow NPC's countdown and
// leaving, and the second call a recall answered by its leaving; the server
// logs the orders, moves, fight commands and arts.
TEST_F(MkInstallRoadIntegrationTest, ThePetsRoadCallsTheFoxOutWalksFightsWithItAndRecallsIt)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("pets", 199, false, "autopilot: done", 120));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: calls the pet of slot 1 out",
             // The call's bar names no art.
             "cast bar: 3.0s",
             "autopilot: the pet of slot 1 is out; 2 arts set for it",
             "autopilot: orders the pet to attack with nothing selected",
             Utf8(u8"請先點選目標"),
             "autopilot: walks towards the second training dummy",
             "walks: pet 1001 to",
             "autopilot: clicks the second training dummy at",
             "autopilot: clicks the second training dummy at",
             "autopilot: orders the pet to attack the second training dummy",
             "autopilot: the second training dummy dies",
             "autopilot: the follow NPC comes",
             // Two minutes less the first frame: the whole minutes left.
             Utf8(u8"plate: pet 1001 \"跟隨倒數：1分鐘\" #FF2D2D over \"小翠\" #00FF00"),
             Utf8(u8"HUD #FFFF00 5.0s: \"小翠離開！\""),
             "autopilot: the follow NPC leaves",
             "autopilot: calls the pet of slot 1 back",
             "autopilot: the pet is recalled",
             Utf8(u8"hides: \"旺財\""),
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    for (const std::string& Seen :
         {std::string(Utf8(u8"shows: \"火狐\"")), std::string(Utf8(u8"seen: pet 1001 \"旺財\"")),
          std::string("fades in: pet 1001"),
          // The plate shows with the summon's reply, before or after the
          // page has set the pet's arts.
          std::string(Utf8(u8"plate: pet 1001 \"旺財\" #FF8000 over \"火狐\" #FFFF00")),
          std::string("looks: pet 1001 mesh NpcPet.pet001"), std::string("number: 45 (kind 6)"),
          std::string("fades out: pet 1001"), std::string("gone: pet 1001")})
        EXPECT_NE(PlayLog.find(Seen), std::string::npos) << Seen << "\n" << PlayLog;
    // The pet's bites (20 each, or two halves) show between the attack and
    // the death.
    const size_t Attack = PlayLog.find("attacks it"), Death = PlayLog.find("training dummy dies");
    ASSERT_LT(Attack, Death) << PlayLog;
    const std::string Fight = PlayLog.substr(Attack, Death - Attack);
    EXPECT_TRUE(Fight.find("number: 20 (kind 4)") != std::string::npos ||
                Fight.find("number: 10 (kind 4)") != std::string::npos)
        << Fight;
    for (const char* Line :
         {"pet slot 1: kind 1 look item 48801", "pet command 1 values 1 1 0", "pet of slot 1 enters",
          "second dummy 3102 placed", "pet move kind 11 (", "pet fight command 12 target 3102 kind 2",
          "pet fight starts on the second dummy", "pet hit on the second dummy (attacker kind 5)",
          "pet art request 205 target 3102", "pet art 205 cast on the second dummy (caster kind 5)",
          "second dummy 3102 dies", "follow NPC 4 follows the role for 2 minutes",
          "follow NPC 4 leaves (mode 2)", "pet command 2", "pet recalled (mode 1)"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
}

// "previews" (after "pets"): the creation page's models dressed and gone
// again; the lobby's chosen role built turning and
// stripped as the world is entered; the pet's copy in the target window
// while it is out; the character window's copy of the own role; the pet
// page's preview of the look item and its attribute page, with the event
// marks the server set.
TEST_F(MkInstallRoadIntegrationTest, ThePreviewsRoadCopiesTheRolesAndReadsThePetPage)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("previews", 243, false, "autopilot: done", 240));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "creation page: faction 2, shows the model of gender 1",
             "creation page: look: face ",
             "creation page: weapon type 3: item 31003 put on, ",
             "creation page: part 4 style 2: ",
             "creation page: part 10 style 1: ",
             "creation page: closed: the models are gone",
             Utf8(u8"lobby preview: role 1 俠客: mesh BodyBone, 0 skins, 6 avatar parts, 0 attached, unlit "
                  u8"with glow 255"),
             "lobby preview: the role turns",
             "lobby preview: drawn in the lobby at (",
             "lobby preview: drawn turned to ",
             "lobby preview: stripped: mesh none, 0 skins, 0 avatar parts, 0 attached",
             "autopilot: looks at the pet in the target window",
             Utf8(u8"target preview: pet 旺財: mesh pet001, 1 skins, 0 avatar parts, 0 attached, unlit with "
                  u8"glow 255"),
             "target preview: drawn in the target window at (",
             "target preview: stripped: mesh none, 0 skins",
             "autopilot: opens the character window",
             Utf8(u8"target preview: player 俠客: mesh BodyBone"),
             "target preview: drawn in the target window at (",
             "target preview: stripped: mesh none, 0 skins, 0 avatar parts, 0 attached",
             "autopilot: opens the pet page on slot 1",
             "pet preview: slot 1, look item 48801: mesh pet001, 1 skins, 0 avatar parts, 0 attached, 37 "
             "high",
             Utf8(u8"pet attributes: slot 1 旺財, level 5: strength "),
             "pet attributes: as a replacement: strength ",
             "pet attributes: its look is worn in slot 1",
             "pet attributes: merging with slot 2: not offered (an art clashes or the slot is empty)",
             "pet attributes: event marks set: 2, 5",
             "pet preview: drawn in the pet page at (",
             "pet preview: stripped: mesh none, 0 skins",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // Each window is lit by its figure; the lobby's role changes the
    // window's pixels as it turns.
    for (const char* Page : {"lobby preview", "target preview", "pet preview"})
    {
        const size_t Line = PlayLog.find(std::string(Page) + ": drawn in ");
        ASSERT_NE(Line, std::string::npos) << Page;
        int X = 0, Y = 0, W = 0, H = 0, Shown = 0, Lit = 0;
        ASSERT_EQ(std::sscanf(PlayLog.c_str() + Line,
                              "%*[^(](%d, %d), %d x %d: %d pixels show the figure, %d of them lit", &X, &Y,
                              &W, &H, &Shown, &Lit),
                  6)
            << PlayLog.substr(Line, 200);
        EXPECT_LT(Shown, W * H) << Page << ": the figure stands inside its window";
        EXPECT_GT(Shown, 100) << Page;
        EXPECT_GT(Lit, 0) << Page;
    }
    const size_t Turned = PlayLog.find("lobby preview: drawn turned to ");
    ASSERT_NE(Turned, std::string::npos);
    int Yaw = 0, Shown = 0, Changed = 0;
    ASSERT_EQ(std::sscanf(PlayLog.c_str() + Turned,
                          "lobby preview: drawn turned to %d: %d pixels show the figure, %d of the window's "
                          "pixels changed",
                          &Yaw, &Shown, &Changed),
              3);
    EXPECT_GT(Shown, 100);
    EXPECT_GT(Changed, 0) << "the role turns in its window";
    EXPECT_TRUE(ServerLogged("pet slot 1: event mark 5 set"));
}

// "panels": the minimap's arrow turning a quarter turn with the view each
// time, its tip where it points; its tooltip with the rows the panel's
// width gives; the server's long world line in three rows of the chat
// window; and all three in the picture.
TEST_F(MkInstallRoadIntegrationTest, ThePanelsRoadTurnsTheMinimapShowsItsTooltipAndWrapsTheChat)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("panels", 244, false, "autopilot: done", 90));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: looks at the minimap",
             "minimap: \"Map 1201\", the role at \"1032, 4104\"; the arrow turns to 90 degrees, its tip at "
             "(+8, "
             "+0) from the middle",
             "minimap: the middle of the screen points at \"",
             "autopilot: turns the view a quarter turn to the right",
             "the arrow turns to 180 degrees, its tip at (+0, +8) from the middle",
             "the arrow turns to 270 degrees, its tip at (-8, +0) from the middle",
             "autopilot: points at the minimap",
             "tooltip: \"Map 1201\" \"1032, 4104\", 4 rows: \"The arrow and its cone\" / ",
             "; footer \"minimap\" (256 x ",
             "autopilot: reads the chat window's wrapped line",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_NE(PlayLog.find(Utf8(u8"chat window: a line in 3 rows: \"李逍遙: 各位大俠請留意：")),
              std::string::npos)
        << PlayLog;
    EXPECT_TRUE(ServerLogged("long world line of player 2001"));
    // The minimap's panel at the top right under the banner's strip, the
    // tooltip's at the left, the chat's rows above the bottom left.
    FCanvasPixels Picture;
    ASSERT_TRUE(ReadPng(PictureFile.c_str(), Picture)) << PictureFile;
    const INT Right = Picture.GetWidth() - 8;
    EXPECT_GT(Picture.CountLit(Right - 132, 48, 132, 150, 64), 1000) << "the minimap's frame and title";
    EXPECT_GT(Picture.CountLit(8, 130, 256, 150, 64), 1000) << "the tooltip";
    EXPECT_GT(Picture.CountLit(8, Picture.GetHeight() - 180, 380, 70), 200) << "the chat's rows";
    EXPECT_EQ(Picture.CountLit(400, 15, 336, 25), 0) << "the banner's strip stays dark";
}

TEST_F(MkInstallRoadIntegrationTest, TheCutSceneRoadHidesTheCrowdShowsTheScenesPawnsAndRestoresTheMusic)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("players,npcs,cutscene", 200, true, "autopilot: done", 90));
    auto InOrder = [&](const std::vector<std::string>& Steps)
    {
        size_t At = 0;
        for (const std::string& Step : Steps)
        {
            const size_t Found = PlayLog.find(Step, At);
            EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
            At = Found == std::string::npos ? At : Found + Step.size();
        }
    };
    InOrder({
        "autopilot: steps into the cut-scene block 12",
        "autopilot: cut scene 12_MAT starts",
        "autopilot: players and NPCs shown 0, hidden ",
        "autopilot: the stand-in pawn shows in the role's looks",
        "autopilot: the scene's NPC pawn shows, 1 parts attached",
        "heard: music",
        "autopilot: cut scene ends",
        "autopilot: players and NPCs shown 2, hidden 0",
        "autopilot: the scene's pawns are gone",
    });
    // The armed pawn fades in and its alpha settles; the tagged stall goes
    // and comes back while the scene plays.
    InOrder({"autopilot: steps into the cut-scene block 12", "fades in: scene NPC pawn",
             "alpha: scene NPC pawn 255", "autopilot: cut scene ends"});
    InOrder({"autopilot: steps into the cut-scene block 12", "autopilot: the crowd's stall hides",
             "autopilot: the crowd's stall shows again", "autopilot: cut scene ends"});
    // The scene opens blurred, fades to grey with its caption under the
    // picture (pictured in fade.png) and ends in colour again.
    InOrder({"autopilot: cut scene 12_MAT starts", "autopilot: the picture blurs as the scene opens",
             "camera effect: the picture fades to grey",
             Utf8(u8"caption: \"十年之前，這片原野曾有一場大戰。\""), "picture: fade.png",
             "autopilot: cut scene ends"});
    FCanvasPixels Fade;
    ASSERT_TRUE(ReadPng((PictureFile.substr(0, PictureFile.size() - 8) + "fade.png").c_str(), Fade));
    // The caption lies 20 pixels below the centred picture area, and the
    // whole frame is grey.
    EXPECT_GT(Fade.CountLit(0, Fade.GetHeight() - 80, Fade.GetWidth(), 50), 50);
    INT Coloured = 0;
    for (INT Y = 0; Y < Fade.GetHeight(); Y++)
        for (INT X = 0; X < Fade.GetWidth(); X++)
        {
            const FColor C = Fade.Get(X, Y);
            Coloured += C.R != C.G || C.G != C.B;
        }
    EXPECT_EQ(Coloured, 0);
    // The scene hides the interface: the chat window goes with it and comes
    // back at the end, and the frame above the caption holds no chat rows.
    InOrder({"autopilot: steps into the cut-scene block 12", "chat window: hidden",
             "autopilot: cut scene 12_MAT starts", "picture: fade.png", "chat window: shown again",
             "autopilot: cut scene ends"});
    EXPECT_EQ(Fade.CountLit(8, Fade.GetHeight() - 180, 380, 70), 0) << "the chat's rows";
    // The field's light follows the clock: the day starts at midnight, and
    // four game hours later the zone has the dawn's fog.
    for (const char* Light : {"light at 00:", "light at 04:"})
    {
        const size_t Found = PlayLog.find(Light);
        ASSERT_NE(Found, std::string::npos) << Light << "\n" << PlayLog;
        EXPECT_EQ(PlayLog.compare(Found + 16, 27, "zone FieldZone fog colour ("), 0)
            << PlayLog.substr(Found, 80);
    }
    for (const char* Line :
         {"sends event sub 9: the cut scene 12", "Send_MatineeFinished: the cut scene 12 finished"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
}

// "misc": from the world map the player teleports without a transfer item:
// the question names the world map's price (4 in the sample costs), yes
// sends slot 0 and item 16. The server's miscellaneous news follows: the
// instance named by its event string, answered no; the rebirth point; the
// challenge's 125 seconds as 02 and 05; the gift already taken; another
// player's card page; the lucky draw on the HUD and in chat. Then the pages
// of the small tables and states show what the sample installation holds
// (a tip with its colours, a guide page, a window's place, the guide's
// tables, the arena's rule, the bag's first item, the extraction page's
// award reels) and what the role has not got (no battle flag, no target, no
// device, no paragon level, no item the extraction takes).
TEST_F(MkInstallRoadIntegrationTest,
       TheMiscRoadTeleportsFromTheWorldMapShowsTheServersNewsAndReadsTheSmallPages)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("misc", 160, true, "autopilot: done", 60));
    const std::string LuckyDraw = Utf8(u8"恭喜 柳青風 從 福袋 中抽中<金創藥>3個！ ");
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: opens the world map and teleports to destination 3",
             "page opened: ZKGUI.WorldMap",
             Utf8(u8"autopilot: answers yes to \"使用傳送功能將扣除大洋4點，確定要前往？\""),
             Utf8(u8"是否進入 幽冥地宮？|《 普通模式 》"),
             Utf8(u8"HUD #FFFFFF 5.0s: \"設定重生點成功\""),
             Utf8(u8"HUD #FFFF00 3.0s: \"挑戰時間：02分05秒\""),
             Utf8(u8"HUD #FFFF00 3.0s: \"此帳號已領取過封測畢業禮物。\""),
             "page opened: ZKGUI.JQ_CardInfo \"\" \"\"",
             "HUD #FF0000 5.0s: \"" + LuckyDraw + "\"",
             "chat [0]: \"" + LuckyDraw + "\"",
             "autopilot: has read the information card and the lucky draw",
             // The pages of the small tables and states, and the main
             // menu's and the item pages' calls.
             "autopilot: looks through the pages of the tables and states",
             Utf8(u8"loading tip 3: \"{255,240,1}小提示：{255,255,255}組隊打怪可以獲得額外的經驗值，"
                  u8"{1,255,1}邀請好友一起冒險吧！\""),
             Utf8(u8"guide page 1: \"移動與視角\", \"點擊地面即可移動，按住滑鼠右鍵可以旋轉視角。\""),
             "bonus list: the first needs 0; window 5 opens at 266,300 (screen class 1)",
             "mission prize 0: its guild or alliance condition does not stop it",
             "battle flag board: event NPC 0 holds no battle flag",
             "skill window: art 9 at level 0; cast bar hidden, time left",
             "arts in the table; art 9's factor 1, damage level yes; other skill 2: value ",
             "device 4001: not in the scene",
             "status page: clears the statuses of NPC 3001 and player 2001",
             "combat tables: column 2 / 3 valid: totem no / yes, ultra attack no / yes, status value no / "
             "yes",
             Utf8(u8"guide tables: 2 lessons, 1 menu hints, 1 picture groups; lesson 2 from 新手導師; hint "
                  u8"by id "
                  u8"no, by index yes; pictures by id no, by index yes; GUI 1: ZKGUI.VORN_QuestBook"),
             "paragon page: level 0, 0 points, experience 0 of 6000000000, first attribute 0",
             "sect page: the pupil's respect 0; sect 1's dubbing plays",
             Utf8(u8"activity explanation: \"擊中{255,240,1}標靶{255,255,255}即可得分\"; alliance challenge "
                  u8"scores evaluated"),
             "main menu: the target key finds no target; block 9999 triggered",
             "settings page: asks for the shadow advice",
             "main menu: the city wall's music on and off",
             "positioner: place 1 at 0,0,0",
             "quest talk: the previous sentence is none",
             "activity page: button 1 is not there; the same-block group at 0,0 holds 100",
             "rule pages: arena 1 tab 1 has a rule: yes; title group 1 is title 0",
             "bag page: place 1 holds item 41001; repair no, alliance donation yes, auction sale yes",
             Utf8(u8"equipment effect 1: \"+0\"; the look's first item 0"),
             "auction page: kind 1 in list 255, class 0.0 (by list 0.0), unchanged",
             "celestial forms: the next one chosen; transforms: skill item 1 to 0",
             "extraction page: item 41001 from place 1, taken no",
             "extraction page at 200,120: award gems 38101, 38102, 38103; slot 1 gem 38101, the reel shows "
             "38101; award weight 1, slot 1 number 4 (gem level 1, weight 25); closed and cleared",
             // The first reel's picture, 32 high, slides down 4 a frame.
             "extraction page: reel 1's picture slid down out of its slot in 8 steps",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    // The autopilot waits for the news once the teleport is answered, and
    // answers the instance once its box is open, whatever came in the
    // meantime.
    EXPECT_NE(PlayLog.find("autopilot: waits for the miscellaneous news",
                           PlayLog.find(Utf8(u8"autopilot: answers yes to \"使用傳送功能"))),
              std::string::npos)
        << PlayLog;
    const size_t Asked = PlayLog.find(Utf8(u8"是否進入 幽冥地宮？|《 普通模式 》"));
    EXPECT_NE(PlayLog.find(Utf8(u8"autopilot: answers no to \"是否進入 幽冥地宮？|《 普通模式 》"), Asked),
              std::string::npos)
        << PlayLog;
    for (const char* Line : {"world-map transfer to 3 with slot 0, item 16",
                             "sends misc sub 4: the instance of string 9101 offered",
                             "instance entry reply 2", "sends misc sub 62: a lucky draw from the lucky bag"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
    EXPECT_FALSE(ServerLogged("instance entry reply 1"));
    // Last, the scenario tree's teleport: paid with the bag's teleport card,
    // asked over the context menu, sent on the yes.
    const size_t Scenario = PlayLog.find("autopilot: teleports from the scenario tree to destination 7");
    EXPECT_NE(PlayLog.find(Utf8(u8"autopilot: answers yes to \"使用傳送功能將扣除傳送卡一個，確定要前往？\""),
                           Scenario),
              std::string::npos)
        << PlayLog;
    EXPECT_TRUE(ServerLogged("scenario transfer to 7 with slot " +
                             std::to_string(ZkSampleBag::TeleportCardSlot) + ", item " +
                             std::to_string(ZkSampleBag::TeleportCard)))
        << testing::PrintToString(ServerLog);
}

// "autoplay" (after "arts" and "equip", which teach the attack art and put
// the sword on): the autopilot fills the automatic play's page and switches
// it on; the server's dummies stand around the role. Automatic play hunts
// the three inside the square, walking to each, fighting it with the basic
// attack and the attack art while it hits back, drinks the HP medicine once
// the HP falls to half (the bag one less; a kind-30 medicine's success shows
// no "使用物品成功"), sees each die, then rests, rescans and walks back to the
// centre; the dummy outside is left alone. Then the sword breaks and the
// upkeep paid with money is asked for.
TEST_F(MkInstallRoadIntegrationTest, TheAutoPlayRoadHuntsTheDummiesInsideDrinksAtHalfHPAndAsksForUpkeep)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("arts,equip,autoplay", 150, false, "autopilot: done", 130));
    using ZkSampleAutoPlay::Dummies;
    const std::string Outside = std::to_string(Dummies[3].ID);
    // From the switch on, two chains, each in its own order: the hunt that
    // the automatic play makes, and the HP that the dummies' hits take down
    // and the drink brings back. The hits are the server's, so a hit may be
    // shown before the walk to the dummy that a later scan picks again.
    const std::string SwitchOn =
        "autopilot: switches automatic play on for 50 seconds: half-width 400, attack art 201";
    const size_t On = PlayLog.find(SwitchOn);
    ASSERT_NE(On, std::string::npos) << PlayLog;
    size_t At = 0;
    for (const std::vector<std::string>& Chain : std::vector<std::vector<std::string>>{
             {"automatic play: Hunt", "automatic play: walks to NPC 320", "automatic play: fights NPC 320"},
             {"automatic play: HP 430/500", "automatic play: HP 220/500", "heard: sound NewSound.7z",
              Utf8(u8"20 \"回春丹\" x4"), "automatic play: HP 500/500"},
         })
    {
        At = On;
        for (const std::string& Step : Chain)
        {
            const size_t Found = PlayLog.find(Step, At);
            EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
            At = Found == std::string::npos ? At : Found + Step.size();
        }
    }
    EXPECT_EQ(PlayLog.find(Utf8(u8"使用物品成功")), std::string::npos) << PlayLog;
    // The attack art's bar names it beside its icon.
    EXPECT_NE(PlayLog.find(Utf8(u8"cast bar: 破風拳 1.5s")), std::string::npos) << PlayLog;
    // Each dummy inside walked to and seen dying; after the last death the
    // rest, the rescan and the walk back, then the broken sword.
    size_t LastDeath = 0;
    for (int i = 0; i < 3; i++)
    {
        const std::string ID = std::to_string(Dummies[i].ID);
        EXPECT_NE(PlayLog.find("automatic play: walks to NPC " + ID), std::string::npos) << ID << "\n"
                                                                                         << PlayLog;
        const size_t Death = PlayLog.find("automatic play: NPC " + ID + " dies");
        EXPECT_NE(Death, std::string::npos) << ID << "\n" << PlayLog;
        LastDeath = Death == std::string::npos ? LastDeath : std::max(LastDeath, Death);
        EXPECT_TRUE(ServerLogged("autoplay fight request kind 1 target " + ID)) << ID;
        EXPECT_TRUE(ServerLogged("autoplay dummy " + ID + " hits the role")) << ID;
        EXPECT_TRUE(ServerLogged("autoplay dummy " + ID + " dies")) << ID;
    }
    At = LastDeath;
    for (const std::string& Step :
         std::vector<std::string>{"automatic play: Rest", "automatic play: Rescan", "automatic play: Travel",
                                  Utf8(u8"裝備已損壞"), "autopilot: switches automatic play off"})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order, after the last death)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_EQ(PlayLog.find("automatic play: walks to NPC " + Outside), std::string::npos) << PlayLog;
    EXPECT_FALSE(ServerLogged("autoplay fight request kind 1 target " + Outside));
    EXPECT_FALSE(ServerLogged("autoplay art request kind 1 art 201 target " + Outside));
    for (const char* Line :
         {"automatic play switched on at ", "autoplay art request kind 1 art 201 target 320",
          "autoplay medicine used: HP 220 to 500, 4 left"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
    // After the break an upkeep request paid with money: no bag slot, the
    // cost entry's function, the sword worn in part 1, the player's.
    const auto Break = std::find_if(ServerLog.begin(), ServerLog.end(),
                                    [](const std::string& L)
                                    { return L.rfind("the sword of equipment slot 1 breaks", 0) == 0; });
    ASSERT_NE(Break, ServerLog.end()) << testing::PrintToString(ServerLog);
    EXPECT_NE(std::find(Break, ServerLog.end(),
                        "autoplay upkeep request: bag slot 0 paying item 15 part 1 worn item " +
                            std::to_string(ZkSampleBag::Sword) + " owner 1"),
              ServerLog.end())
        << testing::PrintToString(ServerLog);
    // The bag-clearing rule sells the ten rags the server put into the bag,
    // five a batch, the second after the selling art's cool-down: the
    // server sells them item by item, slot after slot.
    auto Sold = std::find_if(ServerLog.begin(), ServerLog.end(),
                             [](const std::string& L) { return L.rfind("autoplay puts 10 rags", 0) == 0; });
    ASSERT_NE(Sold, ServerLog.end()) << testing::PrintToString(ServerLog);
    using ZkSampleAutoPlay::FirstRagSlot;
    for (int Slot = FirstRagSlot; Slot < FirstRagSlot + ZkSampleAutoPlay::RagCount; Slot++)
    {
        const std::string Line =
            "sells bag slot " + std::to_string(Slot) + ": item " + std::to_string(ZkSampleAutoPlay::Rag);
        Sold = std::find(Sold, ServerLog.end(), Line);
        ASSERT_NE(Sold, ServerLog.end()) << Line << " (in this order)\n" << testing::PrintToString(ServerLog);
    }
}

// The life-skill road: the bag's collector used starts the collecting (the
// 5-second cast bar); the client's tick has the collector shown and the
// relogin-to-collect question asked (answered no); meanwhile a synthesis of
// two, the walker's exceptional weapon, the gem set, the mining skill's level
// and gain (with its floating number), a found item, an upgrade refused and
// books used; then the stop (its cast bar and HUD line), the client's stop
// tick, and the fatigue cast bar of the role's level 8.
TEST_F(MkInstallRoadIntegrationTest, TheLifeSkillRoadCollectsAndShowsTheLifeSkillNews)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("lifeskill", 210, true, "autopilot: done", 90));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             Utf8(u8"autopilot: uses the collector in bag slot 15: 礦石採集器"),
             " 5.0s",
             Utf8(u8"若連線中斷,是否要自動重新登入啟動資源採集?"),
             Utf8(u8"autopilot: answers no to \"若連線中斷"),
             Utf8(u8"chat [0]: \"合成成功！ 得到 玄鐵錠 x2個\""),
             Utf8(u8"chat [21]: \"柳青風 打造出絕世神兵「青鋒劍」！\""),
             Utf8(u8"chat [0]: \"鑲嵌成功!\""),
             Utf8(u8"chat [0]: \"挖礦技能提升至2級\""),
             Utf8(u8"chat [0]: \"挖礦技能經驗值+25\""),
             Utf8(u8"資源探測獲得物品<玄鐵錠> x1個"),
             Utf8(u8"HUD #FFFFFF 3.0s: \"武點不足\""),
             Utf8(u8"HUD #FF0000 3.0s: \"使用了太極拳譜共3本\""),
             Utf8(u8"HUD #00FFFF 5.0s: \"資源採集準備結束中..\""),
             " 5.0s",
             " 10.0s",
             "autopilot: done",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    EXPECT_NE(PlayLog.find("number: 25 (kind 23)"), std::string::npos) << PlayLog;
    EXPECT_EQ(PlayLog.find("cast bar: 400.0s"), std::string::npos);
    for (const char* Line :
         {"collecting started with bag slot 15", "collector shown", "synthesis of 2 of item 40501",
          "player 2001 forged an exceptional weapon", "gem set into the sword in bag slot 3",
          "collecting being stopped", "collecting stopped", "fatigue cast bar of 10 seconds"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
    EXPECT_EQ(MainLog.find("unhandled message main 8 "), std::string::npos) << MainLog;
    EXPECT_EQ(MainLog.find("dropped"), std::string::npos) << MainLog;
}

// The shared-mount road (after "players", whose walker rides): the walker's
// invitation is asked in its box and answered no, which the server hears as
// (2, 0); the scene's refusal is told in chat and on the HUD; the walker's
// wave toward the player is told in chat. Then every family the rest of the
// road does not send arrives, and none of them is left unhandled or dropped.
TEST_F(MkInstallRoadIntegrationTest, TheCoMountRoadRefusesTheSeatShowsTheEmotionAndDecodesEveryFamily)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("players,comount", 220, true, "autopilot: done", 70));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             Utf8(u8"autopilot: answers no to \"柳青風 邀請你共乘"),
             Utf8(u8"chat [0]: \"此場景僅能邀請隊友共乘\""),
             Utf8(u8"HUD #FFF000 5.0s: \"此場景僅能邀請隊友共乘\""),
             Utf8(u8"chat [3]: \"柳青風向你揮手。\""),
             "autopilot: done",
         })
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    for (const char* Line : {"player 2001 invites the player onto his mount", "co-mount reply (2, 0)",
                             "co-mount result 14", "player 2001 waves to the player", "family 10/2",
                             "family 12/1", "family 13/7", "family 18/1", "family 21/1", "family 23/11",
                             "family 24/3", "family 25/20", "family 29/1", "family 62/8", "family 32/11"})
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
    EXPECT_FALSE(ServerLogged("co-mount reply (2, 1)"));
    EXPECT_NE(PlayLog.find("autopilot: waits for the shared mount, the emotion and the families"),
              std::string::npos);
    EXPECT_EQ(MainLog.find("unhandled message"), std::string::npos) << MainLog;
    EXPECT_EQ(MainLog.find("dropped"), std::string::npos) << MainLog;
}

// After the co-mount group's own families come those the rest of the road
// leaves unsent, one message each: the server sends every one, the last (the
// walker's refusal to listen) shows in chat, so all before it were read, and
// none of them is left unhandled or dropped.
TEST_F(MkInstallRoadIntegrationTest, TheRoadSendsEveryFamilyTheOtherGroupsLeaveUnsent)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("players,comount", 230, true, "autopilot: done", 70));
    for (const FFamilySample& M : ZkFamilySamples())
    {
        const std::string Line =
            "family " + std::to_string(M.Main) + "/" + std::to_string(M.Sub) + ": " + M.What;
        EXPECT_TRUE(ServerLogged(Line)) << Line << "\n" << testing::PrintToString(ServerLog);
    }
    const size_t Refusal = PlayLog.find(Utf8(u8"柳青風拒聽您的訊息"));
    EXPECT_NE(Refusal, std::string::npos) << PlayLog;
    EXPECT_LT(Refusal, PlayLog.find("autopilot: done")) << PlayLog;
    EXPECT_EQ(MainLog.find("unhandled message"), std::string::npos) << MainLog;
    EXPECT_EQ(MainLog.find("dropped"), std::string::npos) << MainLog;
}

// "drop" (named only): the server ends the link once a few seconds after the
// first entry; the client asks, the player answers, the road plays again
// from the server list and the server logs the relogin's entry. The second
// entry starts clean: its summary is the first's.
TEST_F(MkInstallRoadIntegrationTest, TheDropRoadsSecondEntryStartsAsCleanAsTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("drop", 252, true, "autopilot: done", 90));
    size_t At = 0;
    for (const std::string& Step : std::vector<std::string>{
             "autopilot: waits for the server to end the link",
             "autopilot: back at the login road; plays it again", "autopilot: logs in as tester",
             "autopilot: arrived in scene 1201", "autopilot: entry 2: ",
             "autopilot: entry 2 after the drop; the road goes on", "autopilot: done"})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + Step.size();
    }
    const auto Summary = [&](const std::string& Entry)
    {
        const size_t From = PlayLog.find("autopilot: " + Entry + ": ");
        return From == std::string::npos
                   ? std::string()
                   : PlayLog.substr(From + Entry.size() + 13,
                                    PlayLog.find('\n', From) - From - Entry.size() - 13);
    };
    EXPECT_FALSE(Summary("entry 1").empty()) << PlayLog;
    EXPECT_EQ(Summary("entry 2"), Summary("entry 1")) << PlayLog;
    EXPECT_EQ(std::count_if(ServerLog.begin(), ServerLog.end(),
                            [](const std::string& L)
                            { return L.rfind("the server ends the link of", 0) == 0; }),
              1)
        << testing::PrintToString(ServerLog);
    EXPECT_EQ(std::count(ServerLog.begin(), ServerLog.end(), "login of account tester accepted"), 2)
        << testing::PrintToString(ServerLog);
    EXPECT_TRUE(ServerLogged("world entry 2 of role 1001: the relogin after the drop"));
}

// "walk" through the first scene's water: the own role wades across the
// crossing with its splash and its wet steps, the splash ends on dry ground,
// and where the walk ends, in the pool, it stands in a ring.
TEST_F(MkInstallRoadIntegrationTest, TheWalkWadesAcrossTheCrossingAndStandsInAPoolRing)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("walk", 170, false, "Water_Static (standing"));
    size_t At = 0;
    for (const char* Step :
         {"water effect: player 1001 Water_Move (moving, shallow)",
          "heard: sound WaterRippleSound.FootstepWater1", "water effect ends: player 1001 Water_Move",
          "autopilot: the own role stands at (4776, 4104)",
          "water effect: player 1001 Water_Static (standing, "})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found;
    }
}

// The scene render on the road ("walk"): the scene object beside the start
// is drawn, fades and is no longer drawn as the role walks away; the device
// logged the lobby's bloom values.
TEST_F(MkInstallRoadIntegrationTest, TheSceneObjectFadesAndIsNoLongerDrawnAsTheRoleWalksAway)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("walk", 180));
    size_t At = 0;
    for (const char* Step :
         {"scene object drawn: SceneLantern, alpha 255", "scene object fading: SceneLantern",
          "scene object no longer drawn: SceneLantern, alpha 0"})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + std::strlen(Step);
    }
    EXPECT_NE(MainLog.find("RenderDevice: bloom 0.90 0.10"), std::string::npos) << "the lobby's\n" << MainLog;
}

// The sword's trails on the automatic play's road: once the sword is put on,
// each attack of the own role draws a trail along the blade, which fades and
// is gone.
TEST_F(MkInstallRoadIntegrationTest, TheAutoPlaySwordDrawsTrailsThatFadeAndGo)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("arts,equip,autoplay", 185, false, "autopilot: done", 130));
    size_t At = PlayLog.find("autopilot: puts on bag slot 3");
    ASSERT_NE(At, std::string::npos) << PlayLog;
    for (const char* Step : {"trail drawn: RibbonEmitterEx_B of ", "trail fading: RibbonEmitterEx_B of ",
                             "trail gone: RibbonEmitterEx_B of "})
    {
        const size_t Found = PlayLog.find(Step, At);
        EXPECT_NE(Found, std::string::npos) << Step << " (in this order)\n" << PlayLog;
        At = Found == std::string::npos ? At : Found + std::strlen(Step);
    }
    // The picture holds a swing's trail at its longest, however many frames
    // the swing got: the band of its texels (white and pale blue, added over
    // the frame) swept out from the own role's hand, at the middle of the
    // picture where the camera keeps the role, longer than the blade.
    EXPECT_NE(PlayLog.find("picture: trail.png"), std::string::npos) << PlayLog;
    FCanvasPixels Picture;
    ASSERT_TRUE(ReadPng((InstallTarget + "/System/trail.png").c_str(), Picture));
    INT Band = 0, Left = Picture.GetWidth(), Right = -1, Top = Picture.GetHeight(), Bottom = -1;
    for (INT Y = 0; Y < Picture.GetHeight(); Y++)
        for (INT X = 0; X < Picture.GetWidth(); X++)
            if (const FColor C = Picture.Get(X, Y); C.B >= 200 && C.G >= 150)
                Band++, Left = std::min(Left, X), Right = std::max(Right, X), Top = std::min(Top, Y),
                        Bottom = std::max(Bottom, Y);
    EXPECT_GT(Band, 120) << "the band's pixels";
    EXPECT_GE(std::max(Right - Left, Bottom - Top), 25) << "the band's length";
    const INT MidX = Picture.GetWidth() / 2, MidY = Picture.GetHeight() / 2;
    EXPECT_TRUE(Left < MidX + 80 && Right > MidX - 80 && Top < MidY + 80 && Bottom > MidY - 80)
        << "the band by the own role: " << Left << "," << Top << " to " << Right << "," << Bottom;
    // The role's garment (its figure's torso) beside the band.
    INT Garment = 0;
    for (INT Y = std::max(0, Top - 12); Y <= std::min(Picture.GetHeight() - 1, Bottom + 12); Y++)
        for (INT X = std::max(0, Left - 12); X <= std::min(Picture.GetWidth() - 1, Right + 12); X++)
            if (const FColor C = Picture.Get(X, Y); C.R >= 120 && C.R > C.G + 50 && C.B < 90)
                Garment++;
    EXPECT_GT(Garment, 5) << "the swinging role's figure by the band";
    // The render device's glow: the lobby's, then the scene's from its terrain.
    const size_t Lobby = PlayLog.find("bloom: 0.90 0.10");
    const size_t World = PlayLog.find("autopilot: enters the world");
    EXPECT_LT(Lobby, World) << PlayLog;
    EXPECT_NE(PlayLog.find("bloom: 0.60 0.30", World), std::string::npos) << PlayLog;
}
} // namespace MkInstallIntegrationTestLocal
