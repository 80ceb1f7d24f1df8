// The activity code's own codes: the refreshes it gives pages when the
// server switches an effect of a game or changes the activity's buttons,
// and the activities whose last minute is counted down.
#pragma once

#include "CoreTypes.h"

namespace ActivityCode
{
// "ZKGUI.ZK_MainMenu": the activity's buttons; "ZKGUI.ZK_NewSmallMap": the
// activity's marks.
constexpr INT MainMenuButtons = 400;
constexpr INT SmallMapActivity = 5;

// "ZKGUI.XQ_Shoot": the game timer starts and ends.
constexpr INT ShootTimerStarts = 501;
constexpr INT ShootTimerEnds = 502;

// "ZKGUI.XQ_ShootB": the game timer starts, the bonus ends, the code effect
// starts.
constexpr INT BottleTimerStarts = 701;
constexpr INT BottleBonusEnds = 2;
constexpr INT BottleCodeEffect = 702;

// "ZKGUI.JQ_Activity_Blocky": the game timer starts.
constexpr INT BlockyTimerStarts = 702;

// The activities whose last minute is counted down (they are also scene
// numbers, which the challenge's minutes message compares).
constexpr WORD LastMinuteCountDowns[] = {6067, 4114};
} // namespace ActivityCode
