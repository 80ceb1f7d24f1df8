// The GUI stand-in's autopilot on the login road against the real network
// package and the local server on loopback: it picks the server from the
// list, logs in with the account of its settings, and asks to enter the
// world with its role slot; every step is in the play log, the password
// never is.
#include "ZK_GUIController.h"
#include "../../platform/packages/StandInFixture.h"
#include "LoopbackFixture.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <unistd.h>

namespace LoginAutopilotTestLocal
{
const char* const Scenario =
    "[Account]\nID=tester\nPassword=Secret1\nRole=1,Hero,2,0,12\nRole=2,Sage,1,1,30\n";
const TCHAR* const Section = TEXT("ZKGUI.Autopilot");

class LoginAutopilotIntegrationTest : public LoopbackTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartLoopback(Scenario, 9));
        AddServer(101, TEXT("Closed"), "0");
        AddServer(102, TEXT("Open"), Address);

        UClass* GUIClass = ZkTest::LoadStandInClass("ZKGUI", TEXT("ZKGUI.ZK_GUIController"),
                                                    UBaseGUIController::StaticClass());
        ASSERT_TRUE(GUIClass);
        Pilot = static_cast<UZK_GUIController*>(StaticConstructObject(GUIClass));
        Pilot->AddToRoot();
        GGUIController = Pilot;
    }
    void TearDown() override
    {
        GConfig->EmptySection(Section);
        StopLoopback();
        if (Pilot)
            Pilot->RemoveFromRoot();
        LoopbackTest::TearDown();
    }
    void AddServer(WORD SrvNo, const TCHAR* Name, const char* ServerAddress)
    {
        auto* Item = new _ZK_ServerItem();
        Item->SrvNo = SrvNo;
        Item->WorldName = TEXT("World");
        Item->ServerName = Name;
        snprintf(Item->Address, sizeof(Item->Address), "%s", ServerAddress);
        Lobby->AddServerLine(Item, FString());
    }
    // Steps null leaves the key out.
    void Configure(INT ServerNo, const TCHAR* Password, INT RoleSlot, const TCHAR* Steps = nullptr)
    {
        GConfig->EmptySection(Section);
        if (Steps)
            GConfig->SetString(Section, TEXT("Steps"), Steps);
        GConfig->SetString(Section, TEXT("Account"), TEXT("tester"));
        GConfig->SetString(Section, TEXT("Password"), Password);
        GConfig->SetInt(Section, TEXT("Server"), ServerNo);
        GConfig->SetInt(Section, TEXT("RoleSlot"), RoleSlot);
        LogMark = ZkTest::PlayLogLines().size();
        FGUIEventMenu Unused{};
        Pilot->ProcessEvent(FName(TEXT("InitializeController")), &Unused);
        Pilot->eventOpenMenu(TEXT("ZKGUI.XQ_ServerSelectGUI"), TEXT(""), TEXT(""));
    }
    // Frames of the client beside the server until the autopilot reaches a
    // step. The role lobby's map arrival is not part of this test: once the
    // role list is in, the lobby is loaded as that arrival loads it.
    bool Fly(FAutopilot::EStep Until)
    {
        for (int i = 0; i < 3000; ++i)
        {
            Server->Poll();
            Package->Tick(0.02f);
            if (Mgr->m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby &&
                !Pilot->IsPageOpen(TEXT("ZKGUI.VORN_Lobby")))
                Lobby->LoadLoginLobby(false);
            FGUIEventRetBool Parms{};
            Pilot->ProcessEvent(FName(TEXT("CheckUI")), &Parms);
            if (Pilot->Autopilot.GetStep() == Until)
                return true;
            usleep(1000);
        }
        return false;
    }
    std::vector<std::string> PilotLines() const
    {
        std::vector<std::string> Lines;
        const std::vector<std::string> All = ZkTest::PlayLogLines();
        for (size_t i = LogMark; i < All.size(); ++i)
            if (const std::string& Line = All[i]; Line.rfind("autopilot: ", 0) == 0)
                Lines.push_back(Line);
        return Lines;
    }
    size_t LogMark = 0;
    UZK_GUIController* Pilot = nullptr;
};

// The groups the autopilot's first line names.
static std::vector<std::string> GroupsOf(const std::string& Line)
{
    std::vector<std::string> Listed;
    std::stringstream In(Line.substr(Line.find("; steps ") + 8));
    for (std::string Name; std::getline(In, Name, ',');)
        Listed.push_back(Name.substr(Name.find_first_not_of(' ')));
    return Listed;
}

// The first line with every step group: the road's first groups in their
// order, with the groups the road gained since among them, leaving last.
static ::testing::AssertionResult ListsAllGroups(const std::string& Line)
{
    const std::string Head =
        "autopilot: on: server 2, account tester, role slot 2, 0 clicks, 0 chat lines; steps ";
    if (Line.rfind(Head, 0) != 0)
        return ::testing::AssertionFailure() << Line;
    const std::vector<std::string> Listed = GroupsOf(Line);
    const std::vector<std::string> First = {"scene",   "chat",   "walk",       "players", "npcs",
                                            "devices", "totems", "arts",       "fight",   "guild",
                                            "items",   "texts",  "attributes", "equip"};
    auto At = Listed.begin();
    for (const std::string& Name : First)
        if ((At = std::find(At, Listed.end(), Name)) == Listed.end())
            return ::testing::AssertionFailure() << Name << " missing or out of order: " << Line;
    if (Listed.front() != "scene" || Listed.back() != "leave")
        return ::testing::AssertionFailure() << Line;
    return ::testing::AssertionSuccess();
}

TEST_F(LoginAutopilotIntegrationTest, FliesFromTheServerListToTheRequestToEnterTheWorld)
{
    Configure(2, TEXT("Secret1"), 2);
    ASSERT_TRUE(Fly(FAutopilot::STEP_AwaitArrival));
    // The server's answer to the choice arrives a few frames later.
    for (int i = 0; i < 500 && Mgr->m_eZkGameStage != FZkGameMgr::STAGE_InWorld; ++i)
    {
        Server->Poll();
        Package->Tick(0.02f);
        usleep(1000);
    }
    EXPECT_TRUE(Logged("login of account tester accepted"));
    EXPECT_TRUE(Logged("role in slot 2 of account tester enters the world"));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_EQ(Lobby->SelectedSlot, 2);
    EXPECT_EQ(Pilot->SelectServerNo, 102);

    const std::vector<std::string> Lines = PilotLines();
    const std::string Listed = appToAnsi(*appBig5ToString(Lobby->ServerList(1)->Address));
    ASSERT_FALSE(Lines.empty());
    EXPECT_TRUE(ListsAllGroups(Lines.front()));
    const std::vector<std::string> Expected = {Lines.front(),
                                               "autopilot: server list 1: 101 World Closed (closed)",
                                               "autopilot: server list 2: 102 World Open",
                                               "autopilot: chooses server 102 World Open",
                                               "autopilot: logs in as tester on " + Listed,
                                               "autopilot: lobby role 1: Hero, level 12",
                                               "autopilot: lobby role 2: Sage, level 30",
                                               "autopilot: enters the world with role 2: Sage",
                                               "autopilot: plays scene (1 of " +
                                                   std::to_string(GroupsOf(Lines.front()).size()) + ")"};
    EXPECT_EQ(Lines, Expected);
    for (const std::string& Line : ZkTest::PlayLogLines())
        EXPECT_EQ(Line.find("Secret1"), std::string::npos) << Line;
    for (const std::string& Line : ServerLog)
        EXPECT_EQ(Line.find("Secret1"), std::string::npos) << Line;
}

// "Steps" names the step groups after world entry: those named and the
// ones they need play, in their order; a name that is no group closes the
// game before the autopilot starts, naming the groups there are. The group
// that waits for a dropped link plays only when named.
TEST_F(LoginAutopilotIntegrationTest, StepsNameTheGroupsPlayedAfterWorldEntry)
{
    struct FCase
    {
        const TCHAR* Steps;
        const char* Line; // the autopilot's first line, or null for every group
        FAutopilot::EStep Step;
    } Cases[] = {
        {nullptr, nullptr, FAutopilot::STEP_ChooseServer}, // every group
        {TEXT("scene"), "on: server 2, account tester, role slot 2, 0 clicks, 0 chat lines; steps scene",
         FAutopilot::STEP_ChooseServer},
        {TEXT("walk"), "on: server 2, account tester, role slot 2, 0 clicks, 0 chat lines; steps scene, walk",
         FAutopilot::STEP_ChooseServer},
        {TEXT(" walk , scene "),
         "on: server 2, account tester, role slot 2, 0 clicks, 0 chat lines; steps scene, walk",
         FAutopilot::STEP_ChooseServer},
        {TEXT(""), "on: server 2, account tester, role slot 2, 0 clicks, 0 chat lines; steps none",
         FAutopilot::STEP_ChooseServer},
        {TEXT("drop"), "on: server 2, account tester, role slot 2, 0 clicks, 0 chat lines; steps scene, drop",
         FAutopilot::STEP_ChooseServer},
        {TEXT("scene,fly"), nullptr, FAutopilot::STEP_Done},
    };
    std::string AllGroups;
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Line ? C.Line : C.Steps ? "a name that is no group" : "every group");
        Configure(2, TEXT("Secret1"), 2, C.Steps);
        const std::vector<std::string> Lines = PilotLines();
        ASSERT_FALSE(Lines.empty());
        if (!C.Steps)
            AllGroups = Lines.front().substr(Lines.front().find("; steps ") + 8);
        if (C.Line)
        {
            EXPECT_EQ(Lines.front(), std::string("autopilot: ") + C.Line);
        }
        else if (!C.Steps)
        {
            EXPECT_TRUE(ListsAllGroups(Lines.front()));
            EXPECT_EQ(Lines.front().find("drop"), std::string::npos) << Lines.front();
        }
        EXPECT_EQ(Pilot->Autopilot.GetStep(), C.Step);
    }
    // The refusal lists every group, in the road's order (as the first line
    // of a road of them all does), and closes the game.
    const std::vector<std::string> Lines = PilotLines();
    // The refusal names the groups played only when named too (the drop,
    // before the road's end).
    std::string Every = AllGroups;
    Every.insert(Every.rfind(", leave"), ", drop");
    EXPECT_EQ(Lines.front(), "autopilot: \"Steps\" names no step group fly; the step groups are " + Every +
                                 "; the game closes");
    EXPECT_TRUE(GIsRequestingExit);
    GIsRequestingExit = 0;
}

// Login and world entry play whatever the groups: without any the autopilot
// is done once it has asked to enter the world.
TEST_F(LoginAutopilotIntegrationTest, WithoutStepGroupsItIsDoneAfterTheRoleChoice)
{
    Configure(2, TEXT("Secret1"), 2, TEXT(""));
    ASSERT_TRUE(Fly(FAutopilot::STEP_Done));
    const std::vector<std::string> Lines = PilotLines();
    ASSERT_GE(Lines.size(), 2u);
    EXPECT_EQ(Lines[Lines.size() - 2], "autopilot: enters the world with role 2: Sage");
    EXPECT_EQ(Lines.back(), "autopilot: done");
    for (int i = 0; i < 500 && !Logged("role in slot 2 of account tester enters the world"); ++i)
    {
        Server->Poll();
        Package->Tick(0.02f);
        usleep(1000);
    }
    EXPECT_TRUE(Logged("role in slot 2 of account tester enters the world"));
}

TEST_F(LoginAutopilotIntegrationTest, StopsWhenTheLoginIsRefused)
{
    Configure(2, TEXT("wrong12"), 1);
    ASSERT_TRUE(Fly(FAutopilot::STEP_Done));
    EXPECT_EQ(PilotLines().back(),
              ZkTest::Utf8(u8"autopilot: the login was refused: 帳號或密碼錯誤!; stops"));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
}

TEST_F(LoginAutopilotIntegrationTest, StopsAtAClosedServerOrAnEmptyRoleSlot)
{
    Configure(1, TEXT("Secret1"), 1);
    ASSERT_TRUE(Fly(FAutopilot::STEP_Done));
    EXPECT_EQ(PilotLines().back(), "autopilot: there is no open server 1 in the list; stops");

    Configure(2, TEXT("Secret1"), 3);
    ASSERT_TRUE(Fly(FAutopilot::STEP_Done));
    EXPECT_EQ(PilotLines().back(), "autopilot: role slot 3 is empty; stops");
    EXPECT_FALSE(Logged("role in slot 3 of account tester enters the world"));
}

// The natives the autopilot reads answer only inside the list and the slots.
TEST_F(LoginAutopilotIntegrationTest, TheListAndLobbyNativesAnswerOnlyForWhatIsThere)
{
    for (const INT Index : {-1, 2})
    {
        FGUINativeServerItem Item{Index};
        UBaseGUIController::execGetServerItem(Pilot, &Item);
        EXPECT_FALSE(Item.ReturnValue) << Index;
    }
    FGUINativeServerItem Closed{0};
    UBaseGUIController::execGetServerItem(Pilot, &Closed);
    EXPECT_TRUE(Closed.ReturnValue);
    EXPECT_EQ(Closed.SrvNo, 101);
    EXPECT_FALSE(Closed.bOpen);
    for (const INT Slot : {0, 1, 4})
    {
        FGUINativeLobbyRole Role{Slot};
        UBaseGUIController::execGetLobbyRole(Pilot, &Role);
        EXPECT_FALSE(Role.ReturnValue) << "no role list has come yet, slot " << Slot;
    }
}

TEST_F(LoginAutopilotIntegrationTest, DoesNothingWithoutItsSection)
{
    FGUIEventMenu Unused{};
    Pilot->ProcessEvent(FName(TEXT("InitializeController")), &Unused);
    EXPECT_EQ(Pilot->Autopilot.GetStep(), FAutopilot::STEP_Off);
}
} // namespace LoginAutopilotTestLocal
