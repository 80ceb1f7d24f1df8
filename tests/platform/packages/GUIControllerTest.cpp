// The GUI package stand-in as the game uses it: pages by name with their
// texts, HUD lines, message boxes and chat lines, each kept for the tests
// and written to the play log; every script event answered; the natives
// reaching the package; the bounded run.
#include "StandInFixture.h"

#include "ZK_GUIController.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using ZkTest::LastPlayLogLine;
using ZkTest::Utf8;

namespace
{
const TCHAR ServerSelect[] = TEXT("ZKGUI.XQ_ServerSelectGUI");

// Each test gets a controller of its own, made from the package class that is loaded once for the
// suite. The tests send events or call methods, then compare the state kept on the controller and
// the newest line of the play log.
class GUIControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Class = ZkTest::LoadStandInClass("ZKGUI", TEXT("ZKGUI.ZK_GUIController"),
                                         UBaseGUIController::StaticClass());
    }

    void SetUp() override
    {
        // A load that failed in SetUpTestSuite leaves Class null; each test then stops here,
        // before an object is made from it.
        ASSERT_NE(Class, nullptr);
        GUI = static_cast<UZK_GUIController*>(StaticConstructObject(Class));
        // The list of shown engine messages outlives a controller. A message left in it would be
        // taken up by the next eventCheckUI and upset the box counts, so it is cleared before and
        // after each test.
        appClearShownMessages();
    }

    void TearDown() override { appClearShownMessages(); }

    static inline UClass* Class = nullptr;
    UZK_GUIController* GUI = nullptr;
};

TEST_F(GUIControllerTest, OpensFindsAndClosesPagesByName)
{
    // The result is the page's index in Pages, with -1 for a page that is not open.
    EXPECT_EQ(GUI->eventFindZKUI(ServerSelect), -1);
    EXPECT_TRUE(GUI->eventOpenMenu(ServerSelect, TEXT("101"), TEXT("")));
    EXPECT_EQ(LastPlayLogLine(), "page opened: ZKGUI.XQ_ServerSelectGUI \"101\" \"\"");
    ASSERT_EQ(GUI->Pages.Num(), 1);
    EXPECT_EQ(GUI->Pages(0).Param1, TEXT("101"));

    EXPECT_TRUE(GUI->eventOpenMenu(TEXT("ZKGUI.VORN_SysSetting"), TEXT(""), TEXT("")));
    EXPECT_EQ(GUI->eventFindZKUI(TEXT("ZKGUI.VORN_SysSetting")), 1);

    EXPECT_TRUE(GUI->eventCloseZKMenu(ServerSelect));
    EXPECT_EQ(LastPlayLogLine(), "page closed: ZKGUI.XQ_ServerSelectGUI");
    EXPECT_EQ(GUI->eventFindZKUI(ServerSelect), -1);
    EXPECT_FALSE(GUI->eventCloseZKMenu(ServerSelect));
    // Indexes are not lasting handles: closing the page at 0 moved this one from 1 to 0.
    EXPECT_EQ(GUI->eventFindZKUI(TEXT("ZKGUI.VORN_SysSetting")), 0);
}

// The package's page names are as written: two names that differ only in
// letter case are two pages, each opened, found and closed by itself.
TEST_F(GUIControllerTest, PageNamesThatDifferInCaseAreTwoPages)
{
    const TCHAR Upper[] = TEXT("ZKGUI.JQ_SOCIETY");
    const TCHAR Mixed[] = TEXT("ZKGUI.JQ_Society");
    GUI->eventOpenMenu(Upper, TEXT("friends"), TEXT(""));
    EXPECT_EQ(GUI->eventFindZKUI(Mixed), -1);
    EXPECT_FALSE(GUI->eventCloseZKMenu(Mixed));
    GUI->eventOpenMenu(Mixed, TEXT("guild"), TEXT(""));
    ASSERT_EQ(GUI->Pages.Num(), 2);
    EXPECT_EQ(GUI->Pages(0).Param1, TEXT("friends")) << "the other page keeps its texts";
    EXPECT_TRUE(GUI->eventCloseZKMenu(Upper));
    EXPECT_EQ(GUI->eventFindZKUI(Upper), -1);
    EXPECT_EQ(GUI->eventFindZKUI(Mixed), 0);
    // A third spelling, all in lower case, finds neither page, though the mixed one is still open.
    EXPECT_EQ(GUI->eventFindZKUI(TEXT("zkgui.jq_society")), -1);
}

TEST_F(GUIControllerTest, PageOpenedAgainComesToTheFrontWithItsNewTexts)
{
    GUI->eventOpenMenu(TEXT("ZKGUI.XQ_Item"), TEXT("a"), TEXT(""));
    GUI->eventOpenMenu(TEXT("ZKGUI.XQ_Bank"), TEXT(""), TEXT(""));
    GUI->eventOpenMenu(TEXT("ZKGUI.XQ_Item"), TEXT("b"), TEXT("c"));
    // Three openings leave two pages: the second opening of XQ_Item moves its entry to the end,
    // which is the front, and replaces both texts.
    ASSERT_EQ(GUI->Pages.Num(), 2);
    EXPECT_EQ(GUI->Pages.Last().Name, TEXT("ZKGUI.XQ_Item"));
    EXPECT_EQ(GUI->Pages.Last().Param2, TEXT("c"));
    // An empty name is refused and opens nothing.
    EXPECT_FALSE(GUI->eventOpenMenu(TEXT(""), TEXT(""), TEXT("")));
}

TEST_F(GUIControllerTest, CloseMenuTakesTheTopPageAndCloseAllEveryPage)
{
    for (const TCHAR* Page : {TEXT("ZKGUI.A"), TEXT("ZKGUI.B"), TEXT("ZKGUI.C")})
        GUI->eventOpenMenu(Page, TEXT(""), TEXT(""));
    EXPECT_TRUE(GUI->eventCloseMenu(0));
    // Pages close in the reverse of their opening order, so C goes first and A and B are left for
    // eventCloseAll.
    EXPECT_EQ(LastPlayLogLine(), "page closed: ZKGUI.C");
    GUI->eventCloseAll(0, 1);
    EXPECT_EQ(GUI->Pages.Num(), 0);
    // With no page open there is nothing to take, and the answer is false.
    EXPECT_FALSE(GUI->eventCloseMenu(0));

    // A page has to be open again, or the empty list after the map load would prove nothing.
    GUI->eventOpenMenu(TEXT("ZKGUI.A"), TEXT(""), TEXT(""));
    GUI->eventLoadMapCloseUI();
    EXPECT_EQ(GUI->Pages.Num(), 0);
}

TEST_F(GUIControllerTest, SetModalMarksAnOpenPageOverItsOwner)
{
    GUI->eventOpenMenu(TEXT("ZKGUI.ZK_YNBox"), TEXT("?"), TEXT(""));
    // The owner, XQ_Item, was never opened here and the mark still succeeds; only the page that
    // becomes modal must be open. The third argument sets the mark with 1 and clears it with 0.
    EXPECT_TRUE(GUI->eventSetModal(TEXT("ZKGUI.XQ_Item"), TEXT("ZKGUI.ZK_YNBox"), 1, 0));
    EXPECT_EQ(GUI->Pages(0).ModalOver, TEXT("ZKGUI.XQ_Item"));
    EXPECT_TRUE(GUI->eventSetModal(TEXT("ZKGUI.XQ_Item"), TEXT("ZKGUI.ZK_YNBox"), 0, 0));
    EXPECT_TRUE(GUI->Pages(0).ModalOver.IsEmpty());
    // XQ_Bank is not open, so there is no entry to mark.
    EXPECT_FALSE(GUI->eventSetModal(TEXT("ZKGUI.XQ_Item"), TEXT("ZKGUI.XQ_Bank"), 1, 0));
}

TEST_F(GUIControllerTest, MessageBoxPagesAndQueuedBoxesShowTheirText)
{
    // A message box is opened like other pages; its name makes the controller treat the first text
    // as the box's message and log it as such.
    GUI->eventOpenMenu(TEXT("ZKGUI.ZK_MessageBox"), TEXT("名字重覆!"), TEXT(""));
    EXPECT_EQ(LastPlayLogLine(), Utf8(u8"message box (ZKGUI.ZK_MessageBox): \"名字重覆!\""));
    EXPECT_EQ(GUI->LastMessageBox.Text, TEXT("名字重覆!"));

    GUI->eventSetMessageBoxQueue(TEXT("第一"), TEXT(""));
    GUI->eventSetMessageBoxQueue(TEXT("第二"), TEXT(""));
    // One call shows one box, the oldest. The second text stays queued, so the cleaning below has
    // something to drop.
    GUI->OpenMessageBoxByQueue();
    EXPECT_EQ(GUI->LastMessageBox.Text, TEXT("第一"));
    GUI->CleanMessageQueue();
    const INT Shown = GUI->MessageBoxCount;
    GUI->OpenMessageBoxByQueue();
    // Had the second text survived the cleaning, this call would have shown it and raised the
    // count.
    EXPECT_EQ(GUI->MessageBoxCount, Shown);
}

TEST_F(GUIControllerTest, EngineMessageBoxesReachThePlayLogOnTheNextFrame)
{
    // appMsgf does not reach the controller by itself; eventCheckUI collects the message on its
    // next run.
    appMsgf(0, TEXT("Open Server.ini error!"));
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "message box: \"Open Server.ini error!\"");
    const INT Shown = GUI->MessageBoxCount;
    // A collected message is not shown again, so a second frame leaves the count as it was.
    GUI->eventCheckUI();
    EXPECT_EQ(GUI->MessageBoxCount, Shown);
}

TEST_F(GUIControllerTest, HudLinesCarryColourAndDuration)
{
    GUI->AddHUDMsg(FColor(255, 255, 0), 3.5f, TEXT("距離太遠"));
    // The log writes the colour as red, green and blue in hex, so 255, 255, 0 becomes FFFF00, and
    // the duration with one decimal.
    EXPECT_EQ(LastPlayLogLine(), Utf8(u8"HUD #FFFF00 3.5s: \"距離太遠\""));
    EXPECT_EQ(GUI->LastHUD.Color, FColor(255, 255, 0));
    EXPECT_FLOAT_EQ(GUI->LastHUD.Seconds, 3.5f);

    // A repeated warning that is still the latest line is shown once.
    const INT Count = GUI->HUDCount;
    GUI->AddHUDMsg_CheckLatestMsg(FColor(255, 255, 0), 3.f, TEXT("距離太遠"));
    EXPECT_EQ(GUI->HUDCount, Count);
    // A text other than the latest is added as usual, which raises the count by one.
    GUI->AddHUDMsg_CheckLatestMsg(FColor(255, 255, 255), 3.f, TEXT("狀態不符"));
    EXPECT_EQ(GUI->HUDCount, Count + 1);
    GUI->CleanHUDMsg();
    EXPECT_TRUE(GUI->LastHUD.Text.IsEmpty());
}

TEST_F(GUIControllerTest, ChatLinesAndRefreshesAreKept)
{
    EXPECT_TRUE(GUI->MsgRcv(FChatWindowLine{TEXT("沒有有緣人")}));
    EXPECT_EQ(LastPlayLogLine(), Utf8(u8"chat [0]: \"沒有有緣人\""));
    GUI->UpDateUI(TEXT("ZKGUI.JQ_Society"), 4);
    EXPECT_EQ(GUI->LastUpdatePage, TEXT("ZKGUI.JQ_Society"));
    EXPECT_EQ(GUI->LastUpdateWhat, 4);
    GUI->MoveRoleSave();
    EXPECT_EQ(GUI->MoveRoleSaveCount, 1);
}

TEST_F(GUIControllerTest, TheAddHudNativeReachesThePublishedController)
{
    // The native finds its controller through this global, so the test publishes its own and puts
    // the former one back right after the call, before another test can meet it.
    UBaseGUIController* Published = GGUIController;
    GGUIController = GUI;
    // The record is the native's parameter block, so its fields must keep the order and layout the
    // native reads.
    FGUINativeHUDMsg Parms{FColor(0, 255, 0), 3, TEXT("ok")};
    GUI->ProcessEvent(FName(TEXT("AddHUDMsg")), &Parms);
    GGUIController = Published;
    EXPECT_EQ(GUI->LastHUD.Text, TEXT("ok"));
    EXPECT_FLOAT_EQ(GUI->LastHUD.Seconds, 3.f);
}

TEST_F(GUIControllerTest, IndexLockAndTrackEventsKeepTheirLists)
{
    GUI->eventSetRedIndex(4);
    // Setting an index twice keeps one entry, which is why a single removal of 4 leaves only 9.
    GUI->eventSetRedIndex(4);
    GUI->eventSetRedIndex(9);
    GUI->eventRemoveRedIndex(4);
    ASSERT_EQ(GUI->RedIndexes.Num(), 1);
    EXPECT_EQ(GUI->RedIndexes(0), 9);

    GUI->eventSetLockItem(3, 7);
    GUI->eventSetLockItem(5, 7);
    GUI->eventSetLockItem(6, 2);
    // Removal by slot takes slot 3 alone, although slot 5 has the same EID 7; removal by EID then
    // takes slot 5 and leaves slot 6.
    GUI->eventRemoveLockItem(3);
    EXPECT_EQ(GUI->LockItems.Num(), 2);
    GUI->eventRemoveLockItemByEID(7);
    ASSERT_EQ(GUI->LockItems.Num(), 1);
    EXPECT_EQ(GUI->LockItems(0).Slot, 6);

    GUI->eventAddDPlotTrack(1, 100);
    GUI->eventChangeDPlotTrack(1, 200);
    // Changing a track that is not in the list adds it, so track 2 appears beside track 1, whose
    // value went from 100 to 200.
    GUI->eventChangeDPlotTrack(2, 300);
    ASSERT_EQ(GUI->PlotTracks.Num(), 2);
    EXPECT_EQ(GUI->PlotTracks(0).Value, 200);
    GUI->eventClearTrack();
    GUI->eventClearAllIndex();
    // Counts cannot be negative, so a sum of zero means that all three lists are empty.
    EXPECT_EQ(GUI->PlotTracks.Num() + GUI->RedIndexes.Num() + GUI->LockItems.Num(), 0);

    GUI->eventSetVisible(0);
    EXPECT_FALSE(GUI->bUIVisible);
    GUI->eventVisibleAll(1);
    EXPECT_TRUE(GUI->bUIVisible);
    GUI->eventSetController(1);
    EXPECT_TRUE(GUI->bControllerOn);
}

TEST_F(GUIControllerTest, SwitchOpenMenuTogglesAPageAndRedIndexesAnswerWhetherAnyIsSet)
{
    EXPECT_TRUE(GUI->eventSwitchOpenMenu(TEXT("ZKGUI.UI_ParagonLevels"), TEXT("a"), TEXT("b")));
    ASSERT_TRUE(GUI->IsPageOpen(TEXT("ZKGUI.UI_ParagonLevels")));
    EXPECT_EQ(GUI->Pages.Last().Param1, TEXT("a"));
    // The answer is true for closing as well as for opening, so it does not tell which of the two
    // happened; IsPageOpen does.
    EXPECT_TRUE(GUI->eventSwitchOpenMenu(TEXT("ZKGUI.UI_ParagonLevels"), TEXT(""), TEXT("")));
    EXPECT_FALSE(GUI->IsPageOpen(TEXT("ZKGUI.UI_ParagonLevels")));
    EXPECT_EQ(GUI->eventGetbSetRedIndex(), 0u);
    GUI->eventSetRedIndex(4);
    EXPECT_EQ(GUI->eventGetbSetRedIndex(), 1u);
}

// A colour code of a data text (ESC, red, green, blue) becomes the package's
// code of that colour; Big5 between the codes is decoded, its trail bytes
// never taken for a code.
TEST_F(GUIControllerTest, ColourCodedTextsDecodeIntoCodeStrings)
{
    // The four bytes 1B FF 10 01 are one code, the colour FF1001. The word after it ends in byte
    // 72, which is also the letter r in ASCII and must stay with its lead byte A6.
    char Text[] = "\xAC\xF5\x1B\xFF\x10\x01\xA6\x72" // a word, a colour, another word
                  "\x1B\x01\x1B";                    // a code cut short
    INT Pos = 0;
    const FString Decoded = GUI->DecodeColorCodeString(Text);
    // The code cut short at the end adds nothing: its three bytes lack one before the terminator,
    // and reading on for it would leave the text.
    EXPECT_EQ(Decoded,
              appBig5ToString("\xAC\xF5") + GUI->eventMakeCodeString(0xFF1001) + appBig5ToString("\xA6\x72"));
    EXPECT_EQ(GUI->eventStripCodeString(Decoded, Pos), appBig5ToString("\xAC\xF5\xA6\x72"));
    char Plain[] = "abc";
    EXPECT_EQ(GUI->DecodeColorCodeString(Plain), FString(TEXT("abc")));
    // A null text decodes to an empty string.
    EXPECT_TRUE(GUI->DecodeColorCodeString(nullptr).IsEmpty());
}

TEST_F(GUIControllerTest, CodeStringsStripBackToTheirText)
{
    INT Pos = 0;
    const FString Coded =
        GUI->eventMakeCodeString(5) + TEXT("abc") + GUI->eventMakeCodeString(12) + TEXT("d");
    EXPECT_EQ(GUI->eventStripCodeString(Coded, Pos), TEXT("abcd"));
    // Pos ends at 4, the length of abcd without the codes, although the coded string is longer.
    EXPECT_EQ(Pos, 4);
}

// Every script event of the interface reaches a handler of the package (an
// unhandled one would be a fatal error of the event call).
TEST_F(GUIControllerTest, AnswersEveryScriptEvent)
{
    INT Pos = 0;
    // Each entry pairs an event's name with a call that sends it. The name is more than a label:
    // it is compared with the one the controller records, so it must be spelt exactly as the
    // event. A new script event needs an entry here to be covered.
    const std::pair<const char*, std::function<void()>> Events[] = {
        {"OpenMenu", [&] { GUI->eventOpenMenu(TEXT("ZKGUI.A"), TEXT(""), TEXT("")); }},
        {"CloseMenu", [&] { GUI->eventCloseMenu(0); }},
        {"FindZKUI", [&] { GUI->eventFindZKUI(TEXT("ZKGUI.A")); }},
        {"CloseZKMenu", [&] { GUI->eventCloseZKMenu(TEXT("ZKGUI.A")); }},
        {"SetModal", [&] { GUI->eventSetModal(TEXT("ZKGUI.A"), TEXT("ZKGUI.B"), 1, 0); }},
        {"SetMessageBoxQueue", [&] { GUI->eventSetMessageBoxQueue(TEXT("x"), TEXT("")); }},
        {"CheckUI", [&] { GUI->eventCheckUI(); }},
        {"LoadMapCloseUI", [&] { GUI->eventLoadMapCloseUI(); }},
        {"SetVisible", [&] { GUI->eventSetVisible(1); }},
        {"VisibleAll", [&] { GUI->eventVisibleAll(1); }},
        {"CloseAll", [&] { GUI->eventCloseAll(0, 1); }},
        {"ClearPersistentStack", [&] { GUI->eventClearPersistentStack(); }},
        {"ClearAllIndex", [&] { GUI->eventClearAllIndex(); }},
        {"ClearRedIndex", [&] { GUI->eventClearRedIndex(); }},
        {"SetRedIndex", [&] { GUI->eventSetRedIndex(1); }},
        {"RemoveRedIndex", [&] { GUI->eventRemoveRedIndex(1); }},
        {"ClearLockItem", [&] { GUI->eventClearLockItem(); }},
        {"SetLockItem", [&] { GUI->eventSetLockItem(1, 2); }},
        {"RemoveLockItem", [&] { GUI->eventRemoveLockItem(1); }},
        {"RemoveLockItemByEID", [&] { GUI->eventRemoveLockItemByEID(2); }},
        {"AddDPlotTrack", [&] { GUI->eventAddDPlotTrack(1, 1); }},
        {"ChangeDPlotTrack", [&] { GUI->eventChangeDPlotTrack(1, 2); }},
        {"ClearTrack", [&] { GUI->eventClearTrack(); }},
        {"StripCodeString", [&] { GUI->eventStripCodeString(TEXT("x"), Pos); }},
        {"MakeCodeString", [&] { GUI->eventMakeCodeString(1); }},
        {"SwitchOpenMenu", [&] { GUI->eventSwitchOpenMenu(TEXT("ZKGUI.A"), TEXT(""), TEXT("")); }},
        {"GetbSetRedIndex", [&] { GUI->eventGetbSetRedIndex(); }},
        {"GetSellIndex", [&] { GUI->eventGetSellIndex(1); }},
        {"GetLockEID", [&] { GUI->eventGetLockEID(1); }},
        {"NeedsMenuResolution", [&] { EXPECT_FALSE(GUI->eventNeedsMenuResolution()); }},
        {"InitializeController", [&] { GUI->eventInitializeController(); }},
        {"SetController", [&] { GUI->eventSetController(0); }},
        {"AutoLoadMenus", [&] { GUI->eventAutoLoadMenus(); }},
    };
    for (const auto& [Name, Send] : Events)
    {
        SCOPED_TRACE(Name);
        const INT Before = GUI->EventsReceived.Num();
        EXPECT_NO_THROW(Send());
        // One call must add exactly one record; a handler that sent a further event would add two.
        // The assertion also guards Last below, which needs an entry to read.
        ASSERT_EQ(GUI->EventsReceived.Num(), Before + 1);
        EXPECT_EQ(GUI->EventsReceived.Last(), FString(Name));
    }
}

TEST_F(GUIControllerTest, ABoundedRunAsksTheEngineToExitAfterItsSeconds)
{
    GConfig->SetFloat(TEXT("ZKGUI"), TEXT("PlaySeconds"), 2.f);
    GUI->eventInitializeController();
    // The setting is read while the controller is initialized, so the section can be emptied at
    // once, and later tests do not inherit the bound.
    GConfig->EmptySection(TEXT("ZKGUI"));
    GUI->eventCheckUI();
    // 1.5 s is short of the 2 s set above; the further 0.5 s below reaches it, and the next
    // eventCheckUI asks for the exit.
    appSleep(1.5f);
    GUI->eventCheckUI();
    EXPECT_FALSE(GIsRequestingExit);
    appSleep(0.5f);
    GUI->eventCheckUI();
    EXPECT_TRUE(GIsRequestingExit);
    EXPECT_EQ(LastPlayLogLine(), "play ends after 2.0 s");
    // The flag is the engine's own and stays set, so it is cleared to show whether a later frame
    // sets it again, and to leave nothing behind for other tests.
    GIsRequestingExit = 0;
    // Once only.
    appSleep(5.f);
    GUI->eventCheckUI();
    EXPECT_FALSE(GIsRequestingExit);
}

TEST_F(GUIControllerTest, WithoutPlaySecondsTheRunDoesNotEnd)
{
    GUI->eventInitializeController();
    GUI->eventCheckUI();
    // An hour passes without an exit, as no bound was configured.
    appSleep(3600.f);
    GUI->eventCheckUI();
    EXPECT_FALSE(GIsRequestingExit);
}

// What the log is told while the controller is first set up.
class FLogLines : public FOutputDevice
{
public:
    // Lines of every kind are kept, since the event name is ignored, and as UTF-8, so they compare
    // directly with the expected strings.
    void Serialize(const TCHAR* Text, EName) override { Lines.push_back(appToUtf8(Text)); }
    std::vector<std::string> Lines;
};

// A main ini without the autopilot's account: nothing will play the run, and
// the log says how it ends; with the account it says nothing.
TEST_F(GUIControllerTest, AStartThatNothingPlaysSaysHowTheRunEnds)
{
    // The message names the main ini in use, so the expected text is built from GIni rather than
    // written out.
    const std::string Lead = appToUtf8(GIni) +
                             " has no [ZKGUI.Autopilot] \"Account\": nothing plays the client "
                             "(the GUI stand-in has no window), ";
    // In these cases 0 seconds stands for no bound, and a null Account leaves that key unwritten.
    // An empty Said means that the start must not mention the autopilot at all.
    const struct
    {
        FLOAT PlaySeconds;
        const TCHAR* Account;
        std::string Said;
    } Cases[] = {
        {0.f, nullptr, Lead + "and without [ZKGUI] \"PlaySeconds\" it runs until it is stopped"},
        {2.5f, nullptr, Lead + "so it ends after [ZKGUI] \"PlaySeconds\" (2.5 s)"},
        {0.f, TEXT("player"), ""},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Said);
        GConfig->SetFloat(TEXT("ZKGUI"), TEXT("PlaySeconds"), Case.PlaySeconds);
        if (Case.Account)
            GConfig->SetString(TEXT("ZKGUI.Autopilot"), TEXT("Account"), Case.Account);
        // Set-up is what writes the message, so each case initializes a controller of its own and
        // not the fixture's.
        UZK_GUIController* Fresh = static_cast<UZK_GUIController*>(StaticConstructObject(Class));
        FLogLines Log;
        FOutputDevice* Saved = GLog;
        GLog = &Log;
        Fresh->eventInitializeController();
        // Log lives on the stack for one pass of the loop; the global must point back to the
        // former device before Log is gone.
        GLog = Saved;
        // Both sections are emptied after each case, so an account or a bound does not carry over
        // into the next case or another test.
        GConfig->EmptySection(TEXT("ZKGUI"));
        GConfig->EmptySection(TEXT("ZKGUI.Autopilot"));
        const bool Said = std::find(Log.Lines.begin(), Log.Lines.end(), Case.Said) != Log.Lines.end();
        // The whole line must match, including the ini's name and how the run ends; the case with
        // an account expects no match.
        EXPECT_EQ(Said, !Case.Said.empty());
        if (!Case.Said.empty())
            continue;
        // A missing exact line would also pass if the message were merely worded differently, so
        // the case with an account checks that no line names the section.
        for (const std::string& Line : Log.Lines)
            EXPECT_EQ(Line.find("[ZKGUI.Autopilot]"), std::string::npos) << Line;
    }
}
} // namespace
