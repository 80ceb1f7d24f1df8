// The autopilot's "activity": when the server's announcement opens its page,
// the player attends the activity of "Attend" as that page's button does
// (the game asks whether to take part, answered like every yes/no box, and
// sends the join) and reads the page's times of it; then it looks on while the server starts, plays, ranks
// and ends the activity, so that the road does not leave before the end.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/SocietyPageRecords.h"

#include <algorithm>

namespace
{
const TCHAR AnnouncementPage[] = TEXT("ZKGUI.JQ_ActMsg");
// Seconds after arrival by which the server's activity is over (it is
// announced at 70 and ends 14 seconds after the join), with a little spare;
// a road that comes late and joins late waits as long after its join.
constexpr DOUBLE ActivityOverAfter = 92.0;
constexpr DOUBLE JoinToEnd = 17.0;

} // namespace

void FAutopilot::BeginActivity()
{
    if (!Settings.Attend)
        return AwaitServerRoadFor(TEXT("waits for the activity"), ActivityOverAfter);
    Say(FString::Printf(TEXT("waits for activity %d to be announced"), Settings.Attend));
    Step = STEP_Activity;
}

void FAutopilot::Activity(UZK_GUIController& GUI)
{
    if (GUI.IsPageOpen(AnnouncementPage))
    {
        Say(FString::Printf(TEXT("attends activity %d"), Settings.Attend));
        FGUINativeActivityID Attend;
        Attend.ActivityID = Settings.Attend;
        GUI.CallNative(TEXT("AttendActivity"), Attend);
        // The page's times of the activity, from the role's schedule.
        FGUINativeActivitySchedule Times;
        Times.ActivityID = Settings.Attend;
        GUI.CallNative(TEXT("GetActivitySchedule"), Times);
        FPlayLog::Get().Line(FString::Printf(
            TEXT("activity page: activity %d starts at %04d on weekday %d; time left %.2f; short-cut %s, "
                 "player lock %s"),
            Settings.Attend, Times.Entry, Times.Week, Times.TimeRatio,
            Times.bShortCut ? TEXT("yes") : TEXT("no"), Times.bPlayerLock ? TEXT("yes") : TEXT("no")));
        return AwaitServerRoadFor(TEXT("waits for the activity's end"),
                                  std::max(ActivityOverAfter, appSeconds() - ArrivedAt + JoinToEnd));
    }
    if (appSeconds() >= ArrivedAt + ActivityOverAfter)
    {
        Say(TEXT("saw no announcement"));
        NextGroup();
    }
}
