// The weekly schedule: which record the login announces and with how many
// minutes, the look-ups, a broken or missing file, and the announcement and
// entry countdowns with the entry reminder.
#include "ActivityFixture.h"

using ActivitySchedule = ActivityWorld;

namespace
{
// How often the debug messages showed Text.
int Shown(const std::string& Text)
{
    // Returning a count lets a test demand exactly one message: zero and a repeated message both
    // fail.
    int Count = 0;
    // Only a message equal to Text from end to end counts, so "Open XQ_Actions1.DAT error!" is no
    // match for "XQ_Actions1.DAT error!".
    for (INT i = 0; i < appShownMessages().Num(); i++)
        Count += appToUtf8(*appShownMessages()(i)) == Text;
    return Count;
}
} // namespace

// Each case writes its own record file, rebuilds the managers and calls CheckTime once at a set
// clock. The wait is counted in whole minutes: at 20:50 a record for 21:30 is 40 minutes away, so
// 2400 seconds.
TEST_F(ActivitySchedule, TheLoginAnnouncesTheFirstRecordThatStartsWithinTwoHours)
{
    struct FCase
    {
        const char* What;
        BYTE Hour, Minute, Level;
        std::vector<_Action_Read> Records;
        WORD ID;       // announced, 0 for none
        FLOAT Seconds; // its announcement countdown
    };
    // The two-hour limit includes its last minute: at 20:00 a start at 22:00 is exactly 7200
    // seconds off and is announced, while 22:10 would be 130 minutes and is not. At 20:50 the same
    // 22:10 is 80 minutes off, so 4800 seconds. A record that fails a test is passed over and the
    // search goes on, as the entry NPC case shows by announcing 8 instead of 7.
    const std::vector<FCase> Cases = {
        {"this hour and later: the first", 20, 50, 10, {Action(7, 7, 2130), Action(8, 7, 2210)}, 7, 2400.f},
        {"two hours on, past the minute", 20, 50, 10, {Action(8, 7, 2210)}, 8, 4800.f},
        {"two hours on, later minute", 20, 0, 10, {Action(8, 7, 2210)}, 0, 0.f},
        {"two hours on, same minute", 20, 0, 10, {Action(8, 7, 2200)}, 8, 7200.f},
        {"this hour, minute gone", 20, 50, 10, {Action(8, 7, 2040)}, 0, 0.f},
        {"an entry NPC", 20, 50, 10, {Action(7, 7, 2130, 1001), Action(8, 7, 2210)}, 8, 4800.f},
        {"another weekday", 20, 50, 10, {Action(7, 1, 2130)}, 0, 0.f},
        {"level 9", 20, 50, 9, {Action(7, 7, 2130)}, 0, 0.f},
    };
    for (const FCase& C : Cases)
    {
        // The file has to be written before Remake, which is where the schedule gets loaded.
        WriteRecords("XQ_Actions1.DAT", C.Records);
        Remake();
        SetClock(C.Hour, C.Minute);
        // The level goes into the role data of the managers that Remake has just set up, so it has
        // to follow that call.
        Mgr->GetMyRoleData()->Lobby.Level = C.Level;
        Act->CheckTime();
        EXPECT_EQ(Act->MsgActivityID, C.ID) << C.What;
        EXPECT_FLOAT_EQ(Act->MsgCountDown, C.Seconds) << C.What;
        EXPECT_EQ(Act->bMsgShown, C.ID ? 1 : 0) << C.What;
        // The login announcement starts just one of the two countdowns; the entry countdown is
        // left to ShowMsg and ReadyMsg.
        EXPECT_FLOAT_EQ(Act->EntryCountDown, 0.f) << C.What;
    }
}

// Activity 9 is on the schedule twice, on Wednesday (3) before Sunday (7). With true as the second
// argument a look-up accepts today's records alone and finds the Sunday one; with false it takes
// the first in file order, the Wednesday one.
TEST_F(ActivitySchedule, LookUpsTakeTheFirstMatchAndTodayIsSundaySeven)
{
    WriteRecords("XQ_Actions1.DAT",
                 std::vector<_Action_Read>{Action(9, 3, 1200), Action(9, 7, 2130), Action(4, 7, 900)});
    Remake();
    // A fatal check, since the next line dereferences the result.
    ASSERT_NE(Act->getActivityInfo(9, true), nullptr);
    EXPECT_EQ(Act->getActivityInfo(9, true)->Weekday, 7);
    // Start times are written as hour times 100 plus minute, so 2130 is 21:30 and not a number of
    // minutes.
    EXPECT_EQ(Act->getActivityEntry(9, true), 2130);
    EXPECT_EQ(Act->getActivityEntry(9, false), 1200);
    // The weekday comes from the first record of the ID, whatever day it is today: 3 although
    // today is 7. An ID without a record gives 0, which is no weekday.
    EXPECT_EQ(Act->getActivityWeek(9), 3);
    EXPECT_EQ(Act->getActivityWeek(5), 0);
    // On Wednesday activity 4 has no record.
    SetClock(20, 0, 23);
    EXPECT_EQ(Act->getActivityInfo(4, true), nullptr);
    EXPECT_NE(Act->getActivityInfo(4, false), nullptr);
    EXPECT_EQ(Act->getActivityInfo(0, false), nullptr);
    // The 8-bit ID of a record never matches an ID above 255.
    EXPECT_EQ(Act->getActivityInfo(9 + 256, false), nullptr);
}

// Weekdays run from 1 to 7, so both 0 and 9 are bad here. Two bad records still give one message,
// all three records are kept, and the one with weekday 9 can be found when the day is ignored.
TEST_F(ActivitySchedule, ABadWeekdayIsReportedAndTheScheduleStillUsed)
{
    WriteRecords("XQ_Actions1.DAT",
                 std::vector<_Action_Read>{Action(9, 7, 2130), Action(5, 0, 2130), Action(6, 9, 2130)});
    // Cleared before Remake, so that the count below covers just the messages of this load.
    appClearShownMessages();
    Remake();
    EXPECT_EQ(Shown("XQ_Actions1.DAT error!"), 1) << "the test stops at the first";
    EXPECT_EQ(Act->ActionCount, 3);
    EXPECT_EQ(Act->bActionInfo, 1);
    EXPECT_NE(Act->getActivityInfo(6, false), nullptr);
}

TEST_F(ActivitySchedule, AMissingOrShortFileKeepsWhatItHas)
{
    // This test has written no schedule yet, so the first Remake runs without the file.
    appClearShownMessages();
    Remake();
    EXPECT_EQ(Shown("Open XQ_Actions1.DAT error!"), 1);
    EXPECT_EQ(Act->bActionInfo, 0);
    EXPECT_EQ(Act->ActionCount, 0);
    EXPECT_EQ(Act->getActivityInfo(9, false), nullptr);
    // With an empty schedule CheckTime must cope and announce nothing.
    Act->CheckTime();
    EXPECT_EQ(Act->MsgActivityID, 0);

    // A head that counts three records before one and a half of them.
    std::string Bytes("\0\0\3\0", 4);
    const _Action_Read One = Action(9, 7, 2130);
    Bytes.append(reinterpret_cast<const char*>(&One), sizeof(One));
    // Half a record of zeros follows the whole one. The loader must go by what it could read in
    // full, so ActionCount becomes 1, neither the 3 of the head nor 2 with the torn record.
    Bytes.append(std::string(sizeof(One) / 2, '\0'));
    ZkTest::WriteFile(ManagerTables::DataPath("XQ_Actions1.DAT"), Bytes);
    Remake();
    EXPECT_EQ(Act->ActionCount, 1);
    EXPECT_NE(Act->getActivityInfo(9, true), nullptr);
}

TEST_F(ActivitySchedule, ShowMsgAndReadyMsgStartTheirCountdowns)
{
    struct FCase
    {
        bool bShow;
        WORD Value;
        FLOAT Msg, Entry;
        BYTE Reminder;
    };
    // ReadyMsg takes minutes, so 7 gives 420 seconds, while its 0 stands for an open entry with
    // 300 seconds on both countdowns. ShowMsg works the other way round: 0 announces for 7200
    // seconds without an entry, and 3 gives 600 seconds to both. The reminder is armed exactly in
    // the cases with an entry countdown.
    for (const FCase& C : std::vector<FCase>{{true, 0, 7200.f, 0.f, 0},
                                             {true, 3, 600.f, 600.f, 1},
                                             {false, 7, 420.f, 0.f, 0},
                                             {false, 0, 300.f, 300.f, 1}})
    {
        Act->Reset();
        // Set to 0 by hand, so a 1 afterwards can only come from the call under test.
        Act->bEntryReminder = 0;
        if (C.bShow)
            Act->ShowMsg(9, C.Value);
        else
            Act->ReadyMsg(9, C.Value);
        EXPECT_EQ(Act->MsgActivityID, 9);
        EXPECT_FLOAT_EQ(Act->MsgCountDown, C.Msg) << C.bShow << " " << C.Value;
        EXPECT_FLOAT_EQ(Act->EntryCountDown, C.Entry) << C.bShow << " " << C.Value;
        EXPECT_EQ(Act->bEntryReminder, C.Reminder) << C.bShow << " " << C.Value;
    }
}

// ReadyMsg (ID, 0): 220 seconds on the reminder page opens and the entry
// countdown jumps from 80 to 60; at its end the page closes.
TEST_F(ActivitySchedule, TheEntryReminderOpensAtEightySecondsAndTakesTwentyOff)
{
    WriteRecords("XQ_Actions1.DAT", std::vector<_Action_Read>{Action(9, 7, 2130, 0, "射擊大賽")});
    Remake();
    Act->Reset();
    Act->ReadyMsg(9, 0);
    // Emptied after ReadyMsg, so that the pages counted below are those the ticks open.
    GUI->Log.clear();
    // 300 seconds less 219 leaves 81, one second short of the reminder.
    Run(219.f);
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_NEAR(Act->EntryCountDown, 81.f, 1e-3);
    Act->Tick(1.f);
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.JQ_ActMsg <射擊大賽> "
                                                        "活動進場時間即將結束，請趕快進場！ 3"});
    // The tick brings the countdown to 80, and opening the reminder takes another 20 off in the
    // same tick.
    EXPECT_NEAR(Act->EntryCountDown, 60.f, 1e-3);
    // The announcement still runs, so the activity stays announced.
    EXPECT_EQ(Act->MsgActivityID, 9);
    // Half a second is left after this, so the next full tick runs past the end; the countdown
    // must stop at 0 and not go below it.
    Run(59.5f);
    EXPECT_TRUE(GUI->Of("close").empty());
    Act->Tick(1.f);
    EXPECT_FLOAT_EQ(Act->EntryCountDown, 0.f);
    EXPECT_EQ(GUI->Of("close"), std::vector<std::string>{"close ZKGUI.JQ_ActMsg"});
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 400"));
}

TEST_F(ActivitySchedule, TheReminderIsSkippedWhenBlockedOrAlreadyPlaying)
{
    WriteRecords("XQ_Actions1.DAT", std::vector<_Action_Read>{Action(9, 7, 2130)});
    struct FCase
    {
        const char* What;
        DWORD Block;
        WORD Running;
        FLOAT After; // the entry countdown after 220 seconds
    };
    // The two reasons for skipping the page differ in the countdown. A block leaves it alone, 300
    // - 220 = 80, while a player already in an activity still loses the 20 seconds and has 60.
    for (const FCase& C : std::vector<FCase>{{"blocked", 1, 0, 80.f}, {"in an activity", 0, 5, 60.f}})
    {
        Remake();
        Act->Reset();
        Act->EntryReminderBlock = C.Block;
        Act->ActivityID = C.Running;
        Act->ReadyMsg(9, 0);
        GUI->Log.clear();
        Run(220.f);
        EXPECT_TRUE(GUI->Of("open").empty()) << C.What;
        EXPECT_NEAR(Act->EntryCountDown, C.After, 1e-3) << C.What;
    }
}

TEST_F(ActivitySchedule, TheAnnouncementsEndRefreshesTheSmallMapAndKeepsAnOpenEntry)
{
    Act->ShowMsg(9, 0);
    // Shortened so that a single tick ends the announcement. The entry countdown is left as
    // ShowMsg set it, which is what separates the two halves of this test.
    Act->MsgCountDown = 1.f;
    Act->Tick(1.f);
    EXPECT_EQ(Act->MsgActivityID, 0);
    EXPECT_EQ(Act->bMsgShown, 0);
    EXPECT_EQ(GUI->Of("update ZKGUI.ZK_NewSmallMap"),
              std::vector<std::string>{"update ZKGUI.ZK_NewSmallMap 5"});

    // A value of 1 opens the entry too. As that is still running when the announcement ends, the
    // activity ID must survive.
    Act->ShowMsg(9, 1);
    Act->MsgCountDown = 1.f;
    Act->Tick(1.f);
    EXPECT_EQ(Act->MsgActivityID, 9) << "the entry is still open";
}
