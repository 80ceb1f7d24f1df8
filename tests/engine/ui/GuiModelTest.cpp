// The UI data model inside a game manager: what its construction leaves, the
// frame pump's duties, the state line, the battle flags of the event
// layouts, the next free skill-bar place, the item shop's door and the
// activity areas of the scenes that have them.
#include "../GameRig.h"
#include "GuiRecorder.h"
#include "MapPackBuilder.h"
#include "Pawn.h"
#include "TestEnv.h"
#include "events/FZkEventMgr.h"
#include "items/FWTreasureMgr.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
class GuiModelTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<UGuiRecorder>();
        AddMgr();
        Data = Mgr->m_FZkGUIDataMgr;
        ASSERT_NE(Data, nullptr);
    }
    // The updates of one page, in order.
    std::vector<INT> UpdatesOf(const std::string& Page) const
    {
        std::vector<INT> Actions;
        for (const UGuiRecorder::FUpdate& U : GUI->Updates)
            if (U.Page == Page)
                Actions.push_back(U.Action);
        return Actions;
    }

    UGuiRecorder* GUI = nullptr;
    FZkGUIDataMgr* Data = nullptr;
};

TEST_F(GuiModelTest, ConstructionLeavesTheModelIdle)
{
    EXPECT_EQ(Data->bServerEventTalk, 1);
    EXPECT_EQ(Data->AutoOptions, 1u);
    EXPECT_EQ(Data->HUDNoticeColor, FColor(255, 240, 0, 255));
    EXPECT_EQ(Data->bSystemAskIdle, 1);
    EXPECT_EQ(Data->SystemAskTexture, nullptr);
    EXPECT_EQ(Data->SystemAskStart, 0.0);
    EXPECT_EQ(Data->SystemAskLimit, -1.0);
    EXPECT_EQ(Data->JailTime, -1.0);
    for (TArray<FGUIListRecord>* List : Data->HeapLists)
        EXPECT_NE(List, nullptr);
    // Of the UI settings only 57 is set (its byte lies at 63).
    const BYTE* Settings = reinterpret_cast<const BYTE*>(Data->GetUISetting());
    for (size_t i = 0; i < sizeof(_XQUISetting); i++)
        EXPECT_EQ(Settings[i], i == 63 ? 1 : 0) << i;
    for (INT Menu = 0; Menu < FZkGUIDataMgr::MENU_PAGES; Menu++)
        EXPECT_EQ(Data->MenuPageNames[Menu].IsEmpty(),
                  Menu != 1 && Menu != 2 && Menu != 3 && Menu != 4 && Menu != 5 && Menu != 99)
            << Menu;
}

TEST_F(GuiModelTest, TickRunsItsDutiesAndAnswersOne)
{
    // Scenes 6038 to 6041 raise the event scene flag; nothing lowers it.
    for (const WORD Scene : {6037, 6042})
    {
        Mgr->m_SceneNo = Scene;
        EXPECT_EQ(Data->Tick(0.1f), 1);
        EXPECT_EQ(Data->bEventSceneFlag, 0) << Scene;
    }
    for (const WORD Scene : {6038, 6041})
    {
        Data->bEventSceneFlag = 0;
        Mgr->m_SceneNo = Scene;
        Data->Tick(0.1f);
        EXPECT_EQ(Data->bEventSceneFlag, 1) << Scene;
    }
    Mgr->m_SceneNo = 1;
    Data->Tick(0.1f);
    EXPECT_EQ(Data->bEventSceneFlag, 1);

    // A shown question refreshes its two pages each frame.
    Data->SystemAskStart = 5.0;
    Data->Tick(0.1f);
    Data->Tick(0.1f);
    EXPECT_EQ(UpdatesOf("ZKGUI.XQ_SystemAsk"), (std::vector<INT>{0, 0}));
    EXPECT_EQ(UpdatesOf("ZKGUI.XQ_SystemAskTimeInJail"), (std::vector<INT>{0, 0}));

    // The HUD text's timer runs down by the frame time.
    Data->TTFontHUDTime = 0.5f;
    Data->Tick(0.3f);
    EXPECT_FLOAT_EQ(Data->TTFontHUDTime, 0.2f);
    Data->Tick(0.3f);
    EXPECT_LE(Data->TTFontHUDTime, 0.f);
}

// A safe trade or a walk of the own pawn ends the event bar.
TEST_F(GuiModelTest, TheEventBarEndsWithASafeTradeOrAWalk)
{
    APawn* Pawn = Spawn<APawn>();
    Mgr->SetMyPawn(Pawn);
    Data->bEventBar = 1;
    Data->Tick(0.1f);
    EXPECT_EQ(Data->bEventBar, 1) << "standing, no trade";
    Data->bSafeTrade = 1;
    Data->Tick(0.1f);
    EXPECT_EQ(Data->bEventBar, 0);
    Data->bSafeTrade = 0;
    Data->bEventBar = 1;
    Pawn->bZkMoving = 1;
    Data->Tick(0.1f);
    EXPECT_EQ(Data->bEventBar, 0);
    Mgr->SetMyPawn(nullptr);
}

TEST_F(GuiModelTest, TheStateLineRefreshesTheMainMenu)
{
    Data->SetSState(TEXT("reconnecting"));
    EXPECT_EQ(Data->SStateText, FString(TEXT("reconnecting")));
    EXPECT_EQ(UpdatesOf("ZKGUI.ZK_MainMenu"), std::vector<INT>{88});
    EXPECT_FALSE(Data->CheckUIClose());
    Data->bSafeTrade = 1;
    EXPECT_TRUE(Data->CheckUIClose());
}

// Layouts 1..7 place the six flag NPCs (250966..250971) and one other NPC.
TEST_F(GuiModelTest, TheBattleFlagOfALayoutIsItsSidesPlace)
{
    FZkEventNPC& Npcs = *Mgr->m_FZkEventMgr->EventNPC;
    Npcs.Layouts.Empty();
    Npcs.Layouts.AddZeroed(8);
    for (INT i = 1; i <= 6; i++)
        Npcs.Layouts(i).EventID = 250965 + i;
    Npcs.Layouts(7).EventID = 12345;
    Npcs.LayoutCount = 8;
    const BYTE Flags[6] = {10, 11, 12, 13, 14, 15};
    Data->SetServerBattleFlag(Flags);

    const struct
    {
        WORD Index;
        BYTE Result, Flag;
    } Cases[] = {{1, 0, 10}, {3, 2, 12}, {4, 0, 13}, {6, 2, 15}, {7, 255, 0}, {8, 255, 0}, {0, 255, 0}};
    for (const auto& C : Cases)
    {
        BYTE Flag = 99;
        EXPECT_EQ(Data->GetServerBattleFlagIndex(C.Index, Flag), C.Result) << C.Index;
        EXPECT_EQ(Flag, C.Flag) << C.Index;
    }
}

TEST_F(GuiModelTest, TheExperienceLogsClear)
{
    Data->ExpGainLog.AddItem(ExPGetData{1, 2});
    Data->ClearExPGet();
    EXPECT_EQ(Data->ExpGainLog.Num(), 0);
    EXPECT_EQ(Data->ExpGainWindow, 600000u);
    Data->bAllyExpOn = 1;
    Data->AllyExpInterval = 30;
    Data->AllyExpValue = 5;
    Data->ClearExPGet_Ally();
    EXPECT_EQ(Data->bAllyExpOn + Data->AllyExpInterval + Data->AllyExpValue, 0);
}

// The learned arts lie at record byte 7169 + 5e for entry e, art ID first.
TEST_F(GuiModelTest, TheNewSkillPlaceIsTheFirstEmptyWithinBothLimits)
{
    BYTE* Record = Mgr->GetMyRoleData()->Bytes;
    const auto Learn = [&](INT Entry, WORD Art)
    {
        Record[7169 + 5 * Entry] = static_cast<BYTE>(Art & 0xFF);
        Record[7169 + 5 * Entry + 1] = static_cast<BYTE>(Art >> 8);
    };
    Learn(1, 11);
    Learn(2, 0x100);
    const struct
    {
        WORD MaxMartial, BarLimit;
        INT Place;
    } Cases[] = {{10, 5, 3}, {2, 5, 0}, {10, 2, 0}, {3, 3, 3}, {0, 5, 0}};
    for (const auto& C : Cases)
    {
        Mgr->MaxMartialNum = C.MaxMartial;
        Mgr->SkillBarLimit = C.BarLimit;
        EXPECT_EQ(Data->GetNewSklIdx(), C.Place) << C.MaxMartial << " " << C.BarLimit;
    }
}

// An open shop asks the trade lock's state first; a closed one says so.
TEST_F(GuiModelTest, TheItemShopOpensAfterTheTradeLockQuestion)
{
    Mgr->bItemShopOpened = 0;
    Data->f_OpenTreasure(3);
    ASSERT_EQ(GUI->HUDLines.size(), 1u);
    EXPECT_EQ(GUI->HUDLines[0], appToUtf8(*appBig5ToString("目前商城關閉中！")));
    EXPECT_EQ(GUI->HUDColours[0], Data->HUDNoticeColor);
    EXPECT_TRUE(Net->Calls.empty());

    Mgr->bItemShopOpened = 1;
    Data->f_OpenTreasure(3);
    EXPECT_EQ(Mgr->m_FWTreasureMgr->GetOpenTreaType(), 3);
    EXPECT_EQ(Mgr->GoldKeyPurpose, 1);
    EXPECT_EQ(Net->CallsTo("Send_GoldKeyCommand"),
              (std::vector<FNetCall>{{"Send_GoldKeyCommand", {1, std::string("\x01", 1)}}}));
}

// Scene 1014 compares world positions with its five rectangles, edges
// included; the page opens, refreshes and closes with the area.
TEST_F(GuiModelTest, TheMassacreAreasFollowThePawn)
{
    APawn* Pawn = Spawn<APawn>();
    Mgr->SetMyPawn(Pawn);
    Mgr->m_SceneNo = 1014;
    const char* const Page = "ZKGUI.JQ_ChinatownMassacreInfo";
    const struct
    {
        FLOAT X, Y;
        BYTE Area;
        bool bOpen;
        size_t Updates;
    } Walk[] = {
        {20000, 20000, 0, false, 0}, {12420, 5733, 2, true, 0},      {12746, 11099, 4, true, 1},
        {16047, 16243, 4, true, 1},  {16048, 16243, 0, false, 1},    {0, 0, 1, true, 1},
        {4263, 5835, 1, true, 1},    {10648.5f, 10718, 0, false, 1},
    };
    for (const auto& W : Walk)
    {
        Pawn->Location = FVector(W.X, W.Y, 0);
        Data->Tick(0.1f);
        EXPECT_EQ(Mgr->m_FTzActivity->CurrentArea, W.Area) << W.X << "," << W.Y;
        EXPECT_EQ(GUI->IsOpen(Page), W.bOpen) << W.X << "," << W.Y;
        EXPECT_EQ(UpdatesOf(Page).size(), W.Updates) << W.X << "," << W.Y;
    }
    Mgr->SetMyPawn(nullptr);
}

// Scene 1006 measures from the map's start (rounded): the same pawn lies in
// different areas on maps that start elsewhere.
class DragonGateAreasTest : public GuiModelTest
{
protected:
    void SetUp() override
    {
        SavedBase = appBaseDir();
        GuiModelTest::SetUp();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        const auto Flat = [](int, int) { return 0; };
        ZkTest::WritePack(
            "CLI_ZKMAP.cli",
            ZkTest::BuildPack(
                {{"100", ZkTest::BuildSceneEntry(ZkTest::FMapSceneSpec::Grid(0, 0, 40, 30, Flat))},
                 {"101", ZkTest::BuildSceneEntry(ZkTest::FMapSceneSpec::Grid(1000, 0, 40, 30, Flat))}}));
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        Pawn = Spawn<APawn>();
        Mgr->SetMyPawn(Pawn);
        Mgr->m_SceneNo = 1006;
    }
    void TearDown() override
    {
        Mgr->SetMyPawn(nullptr);
        GuiModelTest::TearDown();
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }
    std::u16string SavedBase;
    APawn* Pawn = nullptr;
};

TEST_F(DragonGateAreasTest, AreasAreMeasuredFromTheMapsStart)
{
    const struct
    {
        int Map;
        FLOAT X;
        BYTE Area;
    } Cases[] = {
        {100, 5552, 0},    // 5552 from the start: past area 1
        {101, 5552, 1},    // 4552 from the start: its first column
        {101, 6528.4f, 1}, // 5528.4 rounds to 5528, its last column
        {101, 6528.5f, 0}, // 5528.5 rounds up to 5529, past it
        {101, 5551.4f, 0}, // 4551.4 rounds to 4551, before area 1
        {101, 5551.5f, 1}, // 4551.5 rounds up to 4552
    };
    for (const auto& C : Cases)
    {
        ASSERT_TRUE(Engine->MapDataManager->Load(C.Map));
        Pawn->Location = FVector(C.X, 6000, 0);
        Data->Tick(0.1f);
        EXPECT_EQ(Mgr->m_FTzActivity->CurrentArea, C.Area) << C.Map << " " << C.X;
        EXPECT_EQ(GUI->IsOpen("ZKGUI.JQ_DragonGate_Info"), C.Area != 0) << C.Map << " " << C.X;
    }
}
} // namespace
