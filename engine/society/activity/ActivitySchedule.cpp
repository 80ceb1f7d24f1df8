// The weekly schedule: the login's announcement of the day's next activity,
// the announcements the server starts, and the schedule's look-ups.
#include "society/activity/FTzActivity.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"

#include <cstring>

namespace
{
// Minutes from the server's (Hour, Minute) to the start time Start (hour *
// 100 + minute), when the start falls later this hour, in the next hour, or
// two hours on up to the same minute; 0 otherwise.
INT MinutesUntil(WORD Start, INT Hour, INT Minute)
{
    // Splits the start time: 1930 gives hour 19 and minute 30.
    const INT StartHour = Start / 100;
    const INT StartMinute = Start % 100;
    // At 19:10 a start of 1930 is 20 minutes away; at 19:30 it no longer counts.
    if (StartHour == Hour && StartMinute > Minute)
        return StartMinute - Minute;
    // At 18:50 a start of 1930 gives 30 - 50 + 60 = 40 minutes.
    if (StartHour == Hour + 1)
        return StartMinute - Minute + 60;
    // At 17:40 a start of 1930 gives 110 minutes; at 17:20 it would be 130, so the result is 0.
    // The limit is thus 120 minutes.
    if (StartHour == Hour + 2 && StartMinute <= Minute)
        return StartMinute - Minute + 120;
    return 0;
}
} // namespace

BYTE FTzActivity::ScheduleWeekday() const
{
    if (!ZkGame::Root())
        return 0;
    const FZkServerClock& C = *ZkGame::ServerClock();
    const INT Week = appSystemWeek(C.Year, C.Month, C.Day, C.Hour, C.Minute, 0);
    if (Week < 0)
        return 0;
    // The week function counts Sunday as 0 while the records use 7. A failed look-up returned 0
    // above, a weekday outside the records' 1 to 7.
    return static_cast<BYTE>(Week == 0 ? 7 : Week);
}

void FTzActivity::CheckTime()
{
    guard(FTzActivity::CheckTime);
    if (!ActionRecords || !ZkGame::Root())
        return;
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role || Role->Lobby.Level < 10)
        return;
    const BYTE Weekday = ScheduleWeekday();
    const FZkServerClock& C = *ZkGame::ServerClock();
    for (WORD i = 0; i < ActionCount; ++i)
    {
        const _Action_Read& Record = ActionRecords[i];
        // Activities with an entry NPC are left out of the login announcement.
        if (Record.Weekday != Weekday || Record.EntryScene != 0)
            continue;
        const INT Minutes = MinutesUntil(Record.StartTime, C.Hour, C.Minute);
        if (Minutes <= 0)
            continue;
        // ShowMsg has to come first: it turns the message on with a two-hour countdown, which
        // ReadyMsg then replaces with the real time. Minutes is above 0 here, so ReadyMsg does not
        // start the entry reminder.
        ShowMsg(Record.ActivityID, 0);
        ReadyMsg(Record.ActivityID, static_cast<WORD>(Minutes));
        // The first fitting record in table order wins, even if a later one starts sooner.
        return;
    }
    unguard;
}

void FTzActivity::ShowMsg(WORD InActivityID, WORD Mode)
{
    guard(FTzActivity::ShowMsg);
    MsgActivityID = InActivityID;
    bMsgShown = 1;
    // A nonzero Mode gives ten minutes and starts the entry reminder; 0 gives two hours and leaves
    // the reminder as it was.
    if (Mode)
    {
        MsgCountDown = 600.f;
        EntryCountDown = 600.f;
        bEntryReminder = 1;
    }
    else
        MsgCountDown = 7200.f;
    unguard;
}

void FTzActivity::ReadyMsg(WORD InActivityID, WORD Minutes)
{
    guard(FTzActivity::ReadyMsg);
    MsgActivityID = InActivityID;
    // 20 minutes become 1200 seconds. With 0 the message and the entry reminder both run for five
    // minutes.
    if (Minutes)
        MsgCountDown = Minutes * 60.f;
    else
    {
        MsgCountDown = 300.f;
        EntryCountDown = 300.f;
        bEntryReminder = 1;
    }
    unguard;
}

const _Action_Read* FTzActivity::getActivityInfo(WORD InActivityID, bool bToday) const
{
    if (InActivityID == 0 || !ActionRecords)
        return nullptr;
    const BYTE Weekday = bToday ? ScheduleWeekday() : 0;
    for (WORD i = 0; i < ActionCount; ++i)
    {
        const _Action_Read& Record = ActionRecords[i];
        // Without bToday the first record of the activity on any weekday is returned. With it, an
        // unknown weekday matches none.
        if (Record.ActivityID == InActivityID && (!bToday || Record.Weekday == Weekday))
            return &Record;
    }
    return nullptr;
}

WORD FTzActivity::getActivityEntry(WORD InActivityID, bool bToday) const
{
    const _Action_Read* Record = getActivityInfo(InActivityID, bToday);
    // 0 means no record was found, but it is also how a start at midnight reads.
    return Record ? Record->StartTime : 0;
}

BYTE FTzActivity::getActivityWeek(WORD InActivityID) const
{
    const _Action_Read* Record = getActivityInfo(InActivityID, false);
    return Record ? Record->Weekday : 0;
}

FString FTzActivity::ActivityName(const _Action_Read& Record)
{
    // The length stops at the field's 15 bytes, so a name without a NUL does not read into the
    // next field.
    return appBig5ToString(Record.Name, static_cast<INT>(strnlen(Record.Name, sizeof(Record.Name))));
}

FLOAT FTzActivity::getActivityTimeRatio() const
{
    // Avoids dividing by zero when no total is set.
    if (ActivityTimeTotal == 0)
        return 0.f;
    // With 4 minutes 30 seconds on the clock and a total of 10 the ratio is 4.5 / 10 = 0.45. A
    // clock above the total is held at 1.
    const FLOAT Ratio = (ActivityTime.Minutes + ActivityTime.Seconds / 60.f) / ActivityTimeTotal;
    return Ratio > 1.f ? 1.f : Ratio;
}
