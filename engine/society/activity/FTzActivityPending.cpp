// The activity manager's operations that the login messages call before the
// activity code brings them; each does the least.
#include "society/activity/FTzActivity.h"

// The day's announcements come with the activity schedule.
void FTzActivity::CheckTime() {}

// The flag alone; what the arena pages make of it comes with the arenas.
void FTzActivity::ChangeArenaState(BYTE Flag)
{
    ArenaState = Flag == 1;
}
// The scenes' battle-suit rule comes with the activity code: nobody wears it.
bool FTzActivity::useBattleSuit() const
{
    return false;
}

// The activity pages come with the activity code: none is shown.
bool FTzActivity::ShowUI()
{
    return false;
}
// The activity mark table comes with the activity code: no records.
const BYTE* FTzActivity::getActMarkInfo(WORD) const
{
    return nullptr;
}
