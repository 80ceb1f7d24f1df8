// The autopilot's "texts": the player reads the chat lines and the title
// that come after arrival, and waits until the banner's announcement is
// crossing its strip; a little later the road goes on (to leaving), so the
// last frame shows the banner with its text.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace
{
// How long the announcement crosses before the road goes on, and how long
// the player waits for one at most.
const DOUBLE ReadFor = 4.0;
const DOUBLE WaitAtMost = 30.0;
} // namespace

void FAutopilot::BeginTexts()
{
    FPlayLog::Get().Line(TEXT("autopilot: reads the chat and waits for the banner"));
    Step = STEP_Texts;
    TextsSince = appSeconds();
    BannerSeenAt = 0.0;
}

void FAutopilot::WatchTexts(UZK_GUIController& GUI)
{
    const DOUBLE Now = appSeconds();
    if (BannerSeenAt == 0.0 && !GUI.LoggedBannerText.IsEmpty())
        BannerSeenAt = Now;
    const bool bRead = BannerSeenAt > 0.0 && Now - BannerSeenAt >= ReadFor;
    if (!bRead && Now - TextsSince < WaitAtMost)
        return;
    FPlayLog::Get().Line(bRead ? TEXT("autopilot: has read the banner") : TEXT("autopilot: saw no banner"));
    NextGroup();
}
