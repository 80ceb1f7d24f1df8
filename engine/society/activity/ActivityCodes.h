// The activities' codes: the refreshes the activity code and the activity
// messages give the main menu and the small map for the activity's buttons
// and marks; and, as the activity and guild action messages carry them, the
// announcement's modes, the entry reminder's block, the kinds of an
// activity's time, the stronghold page's refresh, the street battle's
// phases as the pages number them, the massacre values' kind and the city
// points' camps by owner. (The activities whose last minute is counted
// down are scenes: ActivityChallengeScenes.h.)
#pragma once

#include "CoreTypes.h"

namespace ActivityCode
{
// "ZKGUI.JQ_Activity" refreshed by the scene's number: the page opens with
// it as its text in that scene.
constexpr INT PageScene1017 = 1017;
constexpr INT PageSceneGetaway = 1020;
constexpr INT PageScene1021 = 1021;
// "ZKGUI.JQ_Massacre": the player's lock has ended.
constexpr INT MassacreUnlocked = 5;

// An announcement: the day's activity, or the one about to start.
constexpr BYTE AnnounceToday = 0;
constexpr BYTE AnnounceStarting = 1;

// The entry reminder's block value that drops announcements.
constexpr DWORD EntryReminderBlocked = 1;

// An activity's time: the minutes to its start, or the minutes it runs
// (also the mode the activity manager takes with them).
constexpr BYTE TimeToStart = 1;
constexpr BYTE TimeRunning = 2;

// The battlefield's stronghold page when the strongholds' states arrive.
constexpr INT StrongholdStates = 1;

// The server counts the street battle's last three phases in another order
// than the pages: each row is the server's phase and the pages' one; other
// phases are the same for both.
struct FPhasePair
{
    BYTE Server;
    BYTE Page;
};
constexpr FPhasePair StreetBattlePhases[] = {{3, 5}, {4, 3}, {5, 4}};

// The massacre value's kind that sets the first value (any other sets the
// second).
constexpr BYTE MassacreFirst = 1;

// The city points' owners: up to 50 the first camp's, up to 200 neutral,
// above the last camp's.
constexpr BYTE FirstCampLastOwner = 50;
constexpr BYTE NeutralLastOwner = 200;
} // namespace ActivityCode
