// The stronghold contest's messages: holders stored and shown on the
// stronghold devices of the current scene, capture notices, the time left,
// the end, the score board and the own score; short messages change nothing.
#include "../ManagerTables.h"
#include "../roles/NpcFixture.h"
#include "WireBytes.h"

#include "RecordingGUI.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/CastleWarPageRecords.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "society/FXqSocietyMgr.h"
#include "world/SceneAttrRecord.h"

#include <cstring>

namespace
{
using Wire::B;
using Wire::D;
using Wire::W;

// Layouts: 1 and 2 strongholds 1 and 2 of scene 4 (the two stronghold
// modes), 3 a device of no stronghold mode with stronghold 1's ID.
enum : WORD
{
    FIRST_HOLD = 1,
    SECOND_HOLD = 2,
    OTHER_DEVICE = 3,
};
constexpr WORD KingScene = 4;
// Lions gets a name and Tigers an empty one, which gives the tests an alliance that is known but
// cannot be named.
constexpr WORD Lions = 7, Tigers = 8;
// A holder can be looked up by such an ID as well as by scene and stronghold number. Stronghold 1
// of scene 4 is 250301.
constexpr DWORD FirstHoldID = 250301, SecondHoldID = 250302;
// The page name as it appears in the recorded open, update and close entries.
const char* const RankPage = "ZKGUI.JQ_KingAllyRank";

// One record of the all-holders message.
std::string Holders(WORD Scene, WORD A, WORD B2 = 0, WORD C = 0, WORD Dd = 0)
{
    // A record is twelve bytes: the scene, a zero word and the holders of strongholds 1 to 4 in
    // that order. A holder of 0 means that nobody holds the stronghold.
    return W(Scene) + W(0) + W(A) + W(B2) + W(C) + W(Dd);
}

// Sets up a world whose current scene is the contest scene, with three device layouts and two
// alliances. Tests feed it raw messages through Send and then look at the society manager for what
// was stored, at the device pawns for the name shown, and at the recording GUI for what was
// displayed.
class KingAllyNet : public NpcWorld
{
protected:
    void SetUp() override
    {
        NpcWorld::SetUp();
        GUI = AddGUI<URecordingGUI>();
        // Only the scene number is set, and tests overwrite it to leave the stronghold scene.
        Mgr->m_SceneNo = KingScene;
        GContent.AddLine(TEXT("SkeletalMesh DevMesh.hold001 Materials=DevMesh.LOGO_a Anims=1:30:30"));
        GContent.AddLine(TEXT("Texture DevMesh.LOGO_a"));
        AddAlly(Lions, TEXT("Lions"));
        AddAlly(Tigers, TEXT(""));
        ZkRcvForgetLoggedMessages();
    }
    void TearDown() override
    {
        NpcWorld::TearDown();
        // The scene file is written by this fixture itself, so it is also removed here.
        ManagerTables::RemoveFile("SceneAttr.dat");
    }
    void WriteFiles() override
    {
        _ZK_NpcClientDataType Hold = NpcTest::Type("hold001", 9);
        NpcTest::CopyField(Hold.PackageName, "DevMesh");
        NpcTest::WriteTypes(
            {NpcTest::Type("none00"), NpcTest::Type("vlg012", 7), NpcTest::Type("mon099", 8), Hold});
        NpcTest::WriteNames({NpcTest::Name(9, "Hold")});
        NpcTest::FEventNpcFiles Files;
        // The second argument is the device's mode: the quote and the hash are the two stronghold
        // modes, 0 is neither. Layout 3 repeats FirstHoldID, so its mode alone sets its device
        // apart from the first stronghold.
        Files.Devices = {NpcTest::Device(3, '\''), NpcTest::Device(3, '#'), NpcTest::Device(3, 0)};
        Files.Layouts = {NpcTest::Layout(LAYOUT_Device, 1, FirstHoldID),
                         NpcTest::Layout(LAYOUT_Device, 2, SecondHoldID),
                         NpcTest::Layout(LAYOUT_Device, 3, FirstHoldID)};
        Files.Write();
        // The record starts zeroed and gets only an ID and a name. Capture notices print that
        // name.
        SceneAttrRecord Scene{};
        Scene.ID = KingScene;
        std::strcpy(Scene.Name, "洛陽");
        // The length must be given: built from the literal alone, the string would end at the
        // first zero byte and the four-byte head would be lost.
        std::string Bytes("\0\0\1\0", 4);
        Bytes.append(reinterpret_cast<const char*>(&Scene), sizeof(Scene));
        ZkTest::WriteFile(ManagerTables::DataPath("SceneAttr.dat"), Bytes);
    }
    void AddAlly(WORD AllyID, const TCHAR* Name)
    {
        FXQ_AllyBriefDatum Brief{};
        appStrcpy(Brief.Name, Name);
        // The entry is valid even when its name is empty. Tigers therefore differs from alliance
        // 99, which was never entered.
        Brief.bValid = 1;
        Society().SetAllyBriefDatum(AllyID, Brief);
    }
    FZkDevice* Insert(DWORD ID, WORD Layout)
    {
        // The device is looked up again by ID after the insert. The result may be null, so tests
        // assert it before they touch its pawn.
        Mgr->m_FZkDeviceMgr->InsertDevice(ID, Layout, 1, 3, 0);
        return Mgr->m_FZkDeviceMgr->GetDevicebyID(ID);
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_KingAlly, Sub, Payload);
        // Each message gets a new receiver, so state that must last from one message to the next
        // cannot live in that object.
        FZKNetRcv().RCV_KingAlly(P);
    }
    // All twelve records, scene 4 with the given holders, the others empty.
    void SendAllHolders(WORD A, WORD B2, int Cut = 0)
    {
        // Record k of the other scenes names 100 + k as first and 200 + k as fourth holder. Scene
        // 6 at k = 1 thus has 101 as its first, and scene 19 at k = 11 has 211 as its fourth.
        static const WORD Scenes[12] = {4, 6, 8, 10, 11, 12, 14, 16, 7, 9, 17, 19};
        std::string Payload = Holders(KingScene, A, B2);
        for (int k = 1; k < 12; k++)
            Payload += Holders(Scenes[k], WORD(100 + k), 0, 0, WORD(200 + k));
        // Twelve records of twelve bytes make 144. A Cut of 1 leaves 143, so only the last record
        // is incomplete.
        Send(1, Payload.substr(0, Payload.size() - Cut));
    }
    // Every condition of taking part in the contest met.
    void JoinContest()
    {
        Society().RoleAlly.AllyID = Lions;
        Society().SetAllyStaticFlag(7, 1);
        Own->KindCount[17] = 1;
        GGUIController->SelectServerNo = 1; // group 1: scenes 4 and 11
        // This flag and the game stage below are the two conditions that the closing test takes
        // away again, one at a time.
        Society().SetbInKingAlly(true);
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    }
    std::string Board()
    {
        // A leading word and ten rows of alliance and score, 42 bytes in all. Ranks after the
        // second are empty rows, which still have to be present for the message to be whole.
        std::string Payload = W(0) + W(Lions) + W(900) + W(Tigers) + W(800);
        for (int Rank = 2; Rank < 10; Rank++)
            Payload += W(0) + W(0);
        return Payload;
    }
    FXqSocietyMgr& Society() { return *Mgr->m_FXqSocietyMgr; }
    // The name a held stronghold shows, made of the alliance's name and a fixed text. Tests
    // compare it with the pawn's ShowName to see whether a device was marked.
    static FString Marked() { return FString(TEXT("Lions")) + appBig5ToString("聯盟的旗幟"); }
    URecordingGUI* GUI = nullptr;
};

TEST_F(KingAllyNet, AllHoldersOutsideAStrongholdSceneAreOnlyStored)
{
    FZkDevice* First = Insert(30, FIRST_HOLD);
    ASSERT_NE(First, nullptr);
    // Scene 13 is not among the twelve scenes of the message. The holders of every checked scene
    // are stored all the same, while the device keeps its name.
    Mgr->m_SceneNo = 13;
    SendAllHolders(Lions, 0);
    // The cast to WORD picks the lookup by scene and stronghold number; a DWORD argument picks the
    // one by stronghold ID.
    EXPECT_EQ(Society().GetKingAllyID(WORD(4), 1), Lions);
    EXPECT_EQ(Society().GetKingAllyID(WORD(19), 4), 211);
    EXPECT_EQ(Society().GetKingAllyID(WORD(6), 1), 101);
    EXPECT_NE(First->Pawn->ShowName, Marked());
}

TEST_F(KingAllyNet, AllHoldersInAStrongholdSceneMarkHeldStrongholds)
{
    Society().SetKingAllyID(KingScene, 3, 55); // replaced: all are cleared first
    FZkDevice* First = Insert(30, FIRST_HOLD);
    FZkDevice* Second = Insert(31, SECOND_HOLD);
    FZkDevice* Other = Insert(32, OTHER_DEVICE);
    ASSERT_TRUE(First && Second && Other);
    // Kept because a stronghold without a holder must retain exactly the name it had before the
    // message.
    const FString SecondBefore = Second->Pawn->ShowName;
    SendAllHolders(Lions, 0);
    EXPECT_EQ(First->Pawn->ShowName, Marked());
    EXPECT_EQ(Second->Pawn->ShowName, SecondBefore) << "no holder: unchanged";
    // This device carries stronghold 1's ID, which Lions now holds, so an ID match alone must not
    // mark it.
    EXPECT_NE(Other->Pawn->ShowName, Marked()) << "not a stronghold device";
    EXPECT_EQ(Society().GetKingAllyID(WORD(KingScene), 3), 0);
}

TEST_F(KingAllyNet, ShortAllHoldersChangeNothing)
{
    Society().SetKingAllyID(KingScene, 3, 55);
    // One byte is missing from the very end, so the record of the current scene is complete. It
    // must still not be applied, and the old holder 55 must survive: the length is settled before
    // anything is cleared or stored.
    SendAllHolders(Lions, Tigers, 1);
    EXPECT_EQ(Society().GetKingAllyID(WORD(KingScene), 3), 55);
    EXPECT_EQ(Society().GetKingAllyID(WORD(KingScene), 1), 0);
}

TEST_F(KingAllyNet, CaptureNoticesNameTheStronghold)
{
    struct FCase
    {
        BYTE Stronghold;
        const char* Name;
    };
    // Numbers 0 and 1 give the same flag name, so a stronghold number of 0 still produces a full
    // notice.
    const FCase Cases[] = {{0, "風之旗"}, {1, "風之旗"}, {3, "火之旗"}, {7, "山之旗"}};
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(int(C.Stronghold));
        GUI->Log.clear();
        GUI->ChatCalls.clear();
        Send(2, W(KingScene) + W(Lions) + B(C.Stronghold) + D(0));
        const std::string Text = std::string("<洛陽>的") + C.Name + "已被<Lions>聯盟攻佔！";
        // The HUD and the chat get the same text. The HUD entry only adds the recorder's prefix
        // and its number.
        EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud " + Text + " 5"});
        ASSERT_EQ(GUI->ChatCalls.size(), 1u);
        EXPECT_EQ(GUI->ChatCalls[0].Text, Text);
        EXPECT_EQ(GUI->ChatCalls[0].Kind, 0);
    }
}

TEST_F(KingAllyNet, CaptureNoticesNeedASceneAndANamedAlliance)
{
    // Each message lacks one thing: a scene, an alliance name, a known alliance, or the final five
    // bytes. The checks come after all four, so a notice from any of them fails the test.
    Send(2, W(0) + W(Lions) + B(1) + D(0));
    Send(2, W(KingScene) + W(Tigers) + B(1) + D(0)); // no name
    Send(2, W(KingScene) + W(99) + B(1) + D(0));     // not known
    Send(2, W(KingScene) + W(Lions));                // short
    EXPECT_TRUE(GUI->Of("hud").empty());
    EXPECT_TRUE(GUI->ChatCalls.empty());
}

TEST_F(KingAllyNet, OneHolderMarksOnlyItsDeviceInTheCurrentScene)
{
    FZkDevice* First = Insert(30, FIRST_HOLD);
    FZkDevice* Second = Insert(31, SECOND_HOLD);
    FZkDevice* Other = Insert(32, OTHER_DEVICE);
    ASSERT_TRUE(First && Second && Other);
    // The fields are scene, a zero word, stronghold number and holder. Scene 11 is not the current
    // one, so the first device stays unmarked although its number matches.
    Send(3, W(11) + W(0) + B(1) + W(Lions)); // another scene: stored only
    EXPECT_EQ(Society().GetKingAllyID(WORD(11), 1), Lions);
    EXPECT_NE(First->Pawn->ShowName, Marked());
    Send(3, W(KingScene) + W(0) + B(1) + W(Lions));
    // The holder was sent by scene and number, and is found here by stronghold ID.
    EXPECT_EQ(Society().GetKingAllyID(DWORD(FirstHoldID)), Lions);
    EXPECT_EQ(First->Pawn->ShowName, Marked());
    EXPECT_NE(Second->Pawn->ShowName, Marked());
    EXPECT_NE(Other->Pawn->ShowName, Marked());
    // The holder word is missing. Storage and the second device must both stay as they were.
    Send(3, W(KingScene) + W(0) + B(2)); // short: nothing
    EXPECT_EQ(Society().GetKingAllyID(WORD(KingScene), 2), 0);
    EXPECT_NE(Second->Pawn->ShowName, Marked());
}

// The castle war page's record, made by the page from the holders the
// messages stored: the king scene is the castle, its strongholds the first
// four slots; the contest names no role and no gate.
TEST_F(KingAllyNet, TheCastleWarPageShowsTheKingScenesHolders)
{
    // Calls the native by name with a parameter record, which it fills in place, and returns that
    // record.
    const auto Read = [&](INT Scene)
    {
        FGUINativeCastleWar War;
        War.Scene = Scene;
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(TEXT("GetCastleWar")));
        EXPECT_NE(Native, nullptr);
        // ASSERT_NE cannot be used in a lambda that returns a value, and EXPECT_NE carries on
        // after a failure, so this test keeps a null native from being called.
        if (Native)
            Native(GUI, &War);
        return War;
    };
    SendAllHolders(Lions, Tigers);
    // A single-holder message adds to the stored holders without clearing the others. The slots
    // become Lions, Tigers, 0, Lions, and the fifth stays 0 because a scene has four strongholds.
    Send(3, W(KingScene) + W(0) + B(4) + W(Lions));
    FGUINativeCastleWar War = Read(KingScene);
    EXPECT_EQ(War.bValid, 1);
    EXPECT_EQ(War.CastleID, KingScene);
    EXPECT_EQ(std::vector<INT>(War.CastleAllyIDs, War.CastleAllyIDs + 5),
              (std::vector<INT>{Lions, Tigers, 0, Lions, 0}));
    EXPECT_EQ(std::vector<INT>(War.CastleRoleIDs, War.CastleRoleIDs + 5), std::vector<INT>(5, 0));
    EXPECT_EQ(std::vector<INT>(War.GateAllyIDs, War.GateAllyIDs + 4), std::vector<INT>(4, 0));
    // Another scene's record is made afresh: its own castle and holders.
    War = Read(6);
    EXPECT_EQ(War.CastleID, 6);
    // 101 is the first holder that SendAllHolders gives scene 6. The 0 in the next slot shows that
    // Tigers did not carry over from the king scene.
    EXPECT_EQ(War.CastleAllyIDs[0], 101);
    EXPECT_EQ(War.CastleAllyIDs[1], 0);
    // A scene the record's byte cannot hold gives no record.
    EXPECT_EQ(Read(300).bValid, 0);
}

TEST_F(KingAllyNet, MinutesLeftAndTheEnd)
{
    // The page is opened so that the end message has something to close. The log is then emptied
    // to drop the opening itself.
    GGUIController->eventOpenMenu(FString(TEXT("ZKGUI.JQ_KingAllyRank")), FString(), FString());
    GUI->Log.clear();
    Send(10, B(12));
    Send(10, "");
    Send(11, "");
    Send(12, B(1)); // does nothing
    // The list is exact, so the empty minutes message and sub 12 must add nothing. The end is
    // announced before the page closes.
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"hud 距離據點爭奪戰活動結束還有12分鐘 5",
                                        "hud 據點爭奪戰活動結束！ 5", std::string("close ") + RankPage}));
}

TEST_F(KingAllyNet, TheBoardOpensForAContestant)
{
    JoinContest();
    Send(13, Board());
    EXPECT_EQ(Society().GetKingAllyScore(0)->Score, 900);
    EXPECT_EQ(ZkTest::Big5(FString(Society().GetKingAllyScore(0)->Name)), "Lions");
    // Tigers has no name but still keeps its row and score.
    EXPECT_EQ(Society().GetKingAllyScore(1)->AllyID, Tigers);
    // The page is opened first and updated afterwards.
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("open ") + RankPage + "  ",
                                                  std::string("update ") + RankPage + " 0"}));
    GUI->Log.clear();
    // 41 of the 42 bytes, so only half of the last score is missing.
    Send(13, Board().substr(0, 41)); // short: the rows stay
    Send(14, W(0) + W(321));
    EXPECT_EQ(Society().GetMyKingAllyScore(), 321);
    // The score is cut to one byte, so the 321 stored just before must remain.
    Send(14, W(0) + B(1));
    EXPECT_EQ(Society().GetMyKingAllyScore(), 321);
    EXPECT_EQ(Society().GetKingAllyScore(1)->Score, 800);
    // Of the three messages sent since the log was emptied only the whole score message may redraw
    // the page.
    EXPECT_EQ(GUI->Log, std::vector<std::string>{std::string("update ") + RankPage + " 0"});
}

TEST_F(KingAllyNet, TheBoardClosesOutsideTheContestAndTheWorld)
{
    JoinContest();
    // One condition is withdrawn while the others hold, so the refusal can only come from it.
    Society().SetbInKingAlly(false);
    Send(13, Board()); // not open: nothing to close
    EXPECT_TRUE(GUI->Log.empty());
    GGUIController->eventOpenMenu(FString(TEXT("ZKGUI.JQ_KingAllyRank")), FString(), FString());
    GUI->Log.clear();
    Send(13, Board());
    EXPECT_EQ(GUI->Log, std::vector<std::string>{std::string("close ") + RankPage});
    EXPECT_EQ(Society().GetKingAllyScore(0)->AllyID, 0) << "nothing stored";

    // Before the world is entered the page is closed, open or not.
    Society().SetbInKingAlly(true);
    Mgr->m_eZkGameStage = 0;
    GUI->Log.clear();
    Send(13, Board());
    EXPECT_EQ(GUI->Log, std::vector<std::string>{std::string("close ") + RankPage});
    EXPECT_EQ(Society().GetKingAllyScore(0)->AllyID, 0);
}
} // namespace
