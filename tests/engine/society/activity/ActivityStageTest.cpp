// An activity from its stage messages to its end: the start that runs once
// even for a late entrant, the start notice, the end of stage 99 against
// End's ranking, each activity's pages, the activity clock and messages too
// short for their fields.
#include "ActivityPlayFixture.h"

#include "society/FXqSocietyMgr.h"
#include "society/games/FXqConGameMgr.h"

using ActivityStage = ActivityPlay;

// A shooting stage's data: its kind and sixteen targets.
const std::string ShootStage(17, '\0');

// The first stage this player sees is 5, so the start has to happen there and not just at stage 3
// or 4. The values set beforehand are leftovers that the start must wipe.
TEST_F(ActivityStage, ALateEntrantStillStartsOnceAndSeesTheStartNoticeOnce)
{
    Act->CountDownLeft = 30.f;
    Act->MyScore = 40;
    Act->PlayerScoreBoard[0] = {1, FOX, 90};
    Stage(9, 5, ShootStage);
    EXPECT_EQ(Act->getActivityID(), 9);
    EXPECT_EQ(Act->bStarted, 1);
    // The flag follows the stage less three: stage 5 gives 2 and stage 7 gives 4.
    EXPECT_EQ(Act->getActivityFlag(), 2);
    EXPECT_EQ(Act->CountDownLeft, 0.f) << "the first playing stage ends the count-down";
    EXPECT_EQ(Act->MyScore, 0);
    EXPECT_EQ(Act->PlayerScoreBoard[0].RoleID, 0u);
    EXPECT_EQ(GUI->Of("open"), (Lines{"open ZKGUI.XQ_Shoot  "}));
    EXPECT_EQ(Huds(), (Lines{"hud 活動開始 6"}));

    Clear();
    // Set again as a probe: a second run of Start would bring the score back to 0.
    Act->MyScore = 40;
    Stage(9, 7, ShootStage);
    // Stage 6 arrives after 7 and would give a flag of 3; the lower value must not replace the 4.
    Stage(9, 6, ShootStage);
    EXPECT_TRUE(Huds().empty());
    EXPECT_TRUE(GUI->Of("open").empty()) << "Start runs once an activity";
    EXPECT_EQ(Act->MyScore, 40);
    EXPECT_EQ(Act->getActivityFlag(), 4) << "the highest stage stays";
}

// Stage 3 already runs the start, before play begins. It clears the boards and start areas and
// ends a pending announcement together with its entry countdown.
TEST_F(ActivityStage, StageThreeStartsWithoutANoticeAndClearsTheLastActivitysBoards)
{
    Act->ShowMsg(9, 1);
    Act->GroupScoreBoard[3] = {1, 2, 500};
    Act->StartArea[4] = 7;
    Stage(9, 3);
    EXPECT_EQ(Act->bStarted, 1);
    // Started and start shown are separate flags: the activity is on, but its notice has not been
    // given.
    EXPECT_EQ(Act->bStartShown, 0);
    EXPECT_EQ(Act->MsgActivityID, 0);
    EXPECT_EQ(Act->bMsgShown, 0);
    EXPECT_EQ(Act->MsgCountDown, 0.f);
    EXPECT_EQ(Act->EntryCountDown, 0.f);
    EXPECT_EQ(Act->GroupScoreBoard[3].Score, 0u);
    EXPECT_EQ(Act->StartArea[4], 0);
    EXPECT_TRUE(Huds().empty());
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 400"));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_NewSmallMap 5"));
}

TEST_F(ActivityStage, StageNinetyNineEndsWithoutTheRankingThatEndGives)
{
    // The stage comes before the board entry, because the start it triggers empties the boards.
    Stage(9, 4, ShootStage);
    // Puts the own role in second place, so a ranking line would appear in the chat if this way of
    // ending gave one.
    Act->PlayerScoreBoard[1] = {1, OWN, 70};
    Clear();
    Stage(9, 99);
    EXPECT_FALSE(Act->isPlaying());
    EXPECT_EQ(Act->bStarted, 0);
    EXPECT_EQ(Huds(), (Lines{"hud 活動結束 5"}));
    // One plain line in the chat, with no colour codes and no place, unlike the text End writes.
    EXPECT_EQ(GUI->Chat, (Lines{"0 活動結束"}));
}

// The place is the board index plus one: the own role at index 1 is told it came second. When FOX
// holds that entry the own role is not on the board and gets the consolation line instead.
TEST_F(ActivityStage, EndTellsThePlayersPlaceOnThePlayerBoard)
{
    const struct
    {
        WORD ID;
        DWORD Second;      // the role in second place
        const char* Place; // null: no line of the place
    } Cases[] = {
        {9, OWN, "0 <恭喜您在本次活動獲得第2名>"},
        {9, FOX, "0 <您在本次活動未得到名次，請再努力>"},
        {2, OWN, nullptr}, // the bomb battle shows no activity page
    };
    for (const auto& Case : Cases)
    {
        // Each case can start afresh because End has stopped the activity of the case before. The
        // board is filled after this, since the start clears it.
        Stage(Case.ID, 4, ShootStage);
        Act->PlayerScoreBoard[0] = {1, ELK, 90};
        Act->PlayerScoreBoard[1] = {1, Case.Second, 70};
        Clear();
        Act->End(Case.ID);
        EXPECT_EQ(Huds(), (Lines{"hud 活動結束 5"})) << Case.ID;
        // Stops here if the chat is empty, as the next check reads its first line.
        ASSERT_GE(GUI->Chat.size(), 1u);
        // Between the chat's colour codes (the bytes above 127 of a code
        // have no Big5 form here).
        EXPECT_EQ(GUI->Chat[0], "0 \x1b??\x01" + std::string("活動結束") + "\x1b??&");
        // The first line was checked above and is copied in as it is, so this comparison is about
        // what follows it: one line with the place, or nothing.
        Lines Expected{GUI->Chat[0]};
        if (Case.Place)
            Expected.push_back(Case.Place);
        EXPECT_EQ(GUI->Chat, Expected) << Case.ID;
        EXPECT_FALSE(Act->isPlaying());
    }
}

// These two activities are ended through managers of their own. With the society manager present,
// End leaves the king alliance and closes its rank page; without the managers it has to return
// before doing anything.
TEST_F(ActivityStage, TheKingAllianceAndTheConnectGameEndOnlyWithTheirManagers)
{
    Stage(4, 4);
    EXPECT_TRUE(Mgr->m_FXqSocietyMgr->GetbInKingAlly());
    Clear();
    Act->End(4);
    EXPECT_FALSE(Mgr->m_FXqSocietyMgr->GetbInKingAlly());
    EXPECT_EQ(GUI->Of("open"), (Lines{"open ZKGUI.ZK_MessageBox "
                                      "活動結束後建議您稍等3分鐘再換線，以避免獎勵無法正常發放至身上喔! "}));
    EXPECT_TRUE(GUI->Saw("close ZKGUI.JQ_KingAllyRank"));

    // Each activity is started before the managers are taken away, so that End finds it running
    // and has something to leave alone.
    for (WORD ID : {4, 6})
    {
        Stage(ID, 4);
        delete Mgr->m_FXqSocietyMgr;
        // Set to null right after the delete, because End tests the pointer and must not meet a
        // dangling one. Deleting null does nothing, so the second pass can repeat these lines.
        Mgr->m_FXqSocietyMgr = nullptr;
        delete Mgr->m_FXqConGameMgr;
        Mgr->m_FXqConGameMgr = nullptr;
        Clear();
        Act->End(ID);
        EXPECT_TRUE(GUI->Log.empty()) << ID;
        EXPECT_TRUE(GUI->Chat.empty()) << ID;
        // Without its manager the activity is not even marked as ended: the ID stays, and no page
        // or chat line appears.
        EXPECT_EQ(Act->getActivityID(), ID) << "the activity goes on";
    }
}

TEST_F(ActivityStage, EachActivityStartsWithItsPagesAndButtons)
{
    const struct
    {
        WORD ID;
        Lines Opened;
    } Cases[] = {
        {2,
         {"open ZKGUI.XQ_Activity_Standing  ", "open ZKGUI.XQ_Activity_GuildStanding  ",
          "open ZKGUI.XQ_Activity_PlayerStanding  "}},
        {141, {"open ZKGUI.JQ_Massacre  "}},
        {61, {"open ZKGUI.XQ_ActRank  "}},
        {201, {"open ZKGUI.VORN_RotateGame  "}},
        {3, {"open ZKGUI.XQ_QAGame  "}},
        {7, {}},
    };
    for (const auto& Case : Cases)
    {
        // Two different clears: this one resets the activity's state, the next one empties the
        // recorded output.
        Act->Clear();
        Clear();
        Act->Start(Case.ID);
        EXPECT_EQ(GUI->Of("open"), Case.Opened) << Case.ID;
        // Of these activities just 2 puts a button in the first slot, with command 1; the others
        // must leave that slot empty, also after an activity that filled it.
        EXPECT_EQ(Act->Buttons[0].Command, Case.ID == 2 ? 1 : 0) << Case.ID;
    }
    Act->Clear();
    Act->Start(2);
    const FActButton& Bomb = Act->Buttons[0];
    EXPECT_EQ(ZkTest::Big5(Bomb.Icon), "p100");
    EXPECT_EQ(ZkTest::Big5(Bomb.Label), "丟擲炸彈");
    // The button starts disabled although its activity has begun; it has to be enabled separately.
    EXPECT_FALSE(Bomb.bEnabled);
    EXPECT_TRUE(Bomb.bNeedsTarget);
}

// The page is refreshed on the change from not playing to playing, which stage 4 brings. Stage 5
// finds the game already in play and sends no such update.
TEST_F(ActivityStage, TheQuestionGamesFirstPlayingStageRefreshesItsPage)
{
    Stage(3, 4);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_QAGame 0"));
    Clear();
    Stage(3, 5);
    EXPECT_FALSE(GUI->Saw("update ZKGUI.XQ_QAGame 0"));
}

// The clock is set to one minute less and 59 seconds, so that 7 minutes begin at 6:59. Mode 2 also
// records the total, but just while it is still 0: a total of 7 stays 7 when 3 minutes are
// reported later.
TEST_F(ActivityStage, SetActivityTimeByMinutesAndMode)
{
    const struct
    {
        const char* Name;
        WORD ID;
        WORD Scene;
        BYTE TotalBefore;
        BYTE Minutes, Mode;
        Lines Hud;
        FLOAT CountDown; // the count-down's seconds left after it
        BYTE Total;      // the clock's total minutes after it
        // Zero minutes less one wraps around in a BYTE, hence the 255 in the case with a total of
        // none.
        BYTE ClockMinutes;
    } Cases[] = {
        {"a minute in a board scene", 9, 1019, 0, 1, 1, {"hud 活動將於 1 分鐘後開始 3"}, 59.f, 0, 0},
        {"five minutes", 9, 1019, 0, 5, 1, {"hud 活動將於 5 分鐘後開始 30"}, 0.f, 0, 4},
        {"a minute without the time shown", 2, 1019, 0, 1, 1, {"hud 活動將於 1 分鐘後開始 30"}, 0.f, 0, 0},
        {"the first total", 9, 0, 0, 7, 2, {}, 0.f, 7, 6},
        {"a total of none stays none", 9, 0, 0, 0, 2, {}, 0.f, 0, 255},
        {"a later total stays", 9, 0, 7, 3, 2, {}, 0.f, 7, 2},
        {"another mode sets the clock alone", 9, 0, 0, 4, 3, {}, 0.f, 0, 3},
    };
    for (const auto& Case : Cases)
    {
        Act->Clear();
        Clear();
        Act->ActivityID = Case.ID;
        Mgr->m_SceneNo = Case.Scene;
        Act->ActivityTimeTotal = Case.TotalBefore;
        // The total is written in advance, so a case can play the first report or a later one. In
        // mode 1 a notice is shown, and the one-minute case of activity 9 in scene 1019 also
        // starts a count-down of 59 seconds.
        Act->setActivityTime(Case.Minutes, Case.Mode);
        EXPECT_EQ(Huds(), Case.Hud) << Case.Name;
        EXPECT_FLOAT_EQ(Act->CountDownLeft, Case.CountDown) << Case.Name;
        EXPECT_EQ(Act->getActivityTimeTotal(), Case.Total) << Case.Name;
        EXPECT_EQ(Act->getActivityTime()->Minutes, Case.ClockMinutes) << Case.Name;
        EXPECT_EQ(Act->getActivityTime()->Seconds, 59.f) << Case.Name;
    }
}

TEST_F(ActivityStage, TheLastMinuteOfTheTwoSceneActivitiesShowsTheCountDownPicture)
{
    for (WORD ID : {6067, 4114, 9})
    {
        Act->Clear();
        // Count-down and picture are switched off first, so whatever runs afterwards was started
        // by setActivityTime.
        Act->CountDownLeft = 0.f;
        Act->bCountDownPicture = 0;
        Act->ActivityID = ID;
        Act->ActivityTimeTotal = 10;
        Act->setActivityTime(1, 2);
        // One minute left in mode 2 starts the count-down for 6067 and 4114; activity 9 is the
        // counter-example and must stay without it.
        EXPECT_EQ(Act->isCounting(), ID != 9) << ID;
        EXPECT_EQ(Act->bCountDownPicture, ID != 9) << ID;
    }
}

TEST_F(ActivityStage, MessagesTooShortForTheirFieldsAreDroppedAndLogged)
{
    Act->ActivityID = 9;
    const struct
    {
        BYTE Sub;
        // W adds 2 bytes, D 4 and B 1. A beAttack message of 2 + 4 + 1 = 7 bytes is too short,
        // while the same 7 bytes are enough for StageChange, which drops 6.
        std::string Payload;
        // A pointer to the reading method, so each case calls its reader directly with the packet.
        void (FTzActivity::*Read)(const FSMessagePacket&);
        const char* Line; // null: read whole
    } Cases[] = {
        {SubStage, Wire::W(2), &FTzActivity::Stage, "FTzActivity::Stage: message 171/6 of 2 bytes dropped"},
        {SubAction, Wire::W(9) + Wire::D(OWN) + Wire::B(1), &FTzActivity::beAttack,
         "FTzActivity::beAttack: message 171/5 of 7 bytes dropped"},
        {10, Wire::W(9) + Wire::D(1), &FTzActivity::StageChange,
         "FTzActivity::StageChange: message 171/10 of 6 bytes dropped"},
        {10, Wire::W(9) + Wire::D(1) + Wire::B(1), &FTzActivity::StageChange, nullptr},
    };
    for (const auto& Case : Cases)
    {
        // Forgets what has been logged before, so that the line of one case does not depend on an
        // earlier case or test.
        ZkRcvForgetLoggedMessages();
        Clear();
        const FSMessagePacket P = Wire::Packet(ZKMSG_Activity, Case.Sub, Case.Payload);
        (Act->*Case.Read)(P);
        EXPECT_EQ(Log.Lines, Case.Line ? Lines{Case.Line} : Lines{}) << int(Case.Sub);
        // A dropped message must have no effect at all: nothing on the screen, the same activity,
        // no start. The StageChange message that is read whole also leaves these three as they
        // were.
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_EQ(Act->getActivityID(), 9);
        EXPECT_EQ(Act->bStarted, 0);
    }
}
