// The activity code's own codes: the refreshes it gives the main menu and
// the small map for the activity's buttons and marks, and the activities
// whose last minute is counted down.
#pragma once

#include "CoreTypes.h"

namespace ActivityCode
{
// "ZKGUI.ZK_MainMenu": the activity's buttons; "ZKGUI.ZK_NewSmallMap": the
// activity's marks.
constexpr INT MainMenuButtons = 400;
constexpr INT SmallMapActivity = 5;
// "ZKGUI.JQ_Massacre": the player's lock has ended.
constexpr INT MassacreUnlocked = 5;

// The activities whose last minute is counted down (they are also scene
// numbers, which the challenge's minutes message compares).
constexpr WORD LastMinuteCountDowns[] = {6067, 4114};
} // namespace ActivityCode
