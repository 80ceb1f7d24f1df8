// The codes of the activity and guild action messages that the handlers act
// on: the announcement's modes, the entry reminder's block, the kinds of an
// activity's time, the pages' refresh codes, the street battle's phases as
// the pages number them, the massacre values' kind and the city points'
// camps by owner.
#pragma once

#include "Core.h"

namespace ActivityCode
{
// An announcement: the day's activity, or the one about to start.
inline constexpr BYTE AnnounceToday = 0;
inline constexpr BYTE AnnounceStarting = 1;

// The entry reminder's block value that drops announcements.
inline constexpr DWORD EntryReminderBlocked = 1;

// An activity's time: the minutes to its start, or the minutes it runs
// (also the mode the activity manager takes with them).
inline constexpr BYTE TimeToStart = 1;
inline constexpr BYTE TimeRunning = 2;

// What an announcement refreshes: the main menu and the small map.
inline constexpr INT MainMenuAnnouncement = 400;
inline constexpr INT SmallMapAnnouncement = 5;

// The battlefield's stronghold page when the strongholds' states arrive.
inline constexpr INT StrongholdStates = 1;

// The server counts the street battle's last three phases in another order
// than the pages: each row is the server's phase and the pages' one; other
// phases are the same for both.
struct FPhasePair
{
    BYTE Server;
    BYTE Page;
};
inline constexpr FPhasePair StreetBattlePhases[] = {{3, 5}, {4, 3}, {5, 4}};

// The massacre value's kind that sets the first value (any other sets the
// second).
inline constexpr BYTE MassacreFirst = 1;

// The city points' owners: up to 50 the first camp's, up to 200 neutral,
// above the last camp's.
inline constexpr BYTE FirstCampLastOwner = 50;
inline constexpr BYTE NeutralLastOwner = 200;
} // namespace ActivityCode
