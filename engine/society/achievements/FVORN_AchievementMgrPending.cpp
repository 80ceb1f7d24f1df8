// The achievement manager's operations that the attribute code calls
// before the achievement code brings them; each does the least.
#include "society/achievements/FVORN_AchievementMgr.h"

// The watched values come with the achievement code: nothing changed.
bool FVORN_AchievementMgr::CheckValueChanged(BYTE, INT)
{
    return false;
}
// The achievement counts come with the achievement code.
void FVORN_AchievementMgr::CondiCaculator(BYTE, INT) {}
// The unable list and the full recount come with the achievement code.
void FVORN_AchievementMgr::CheckUnableList() {}
void FVORN_AchievementMgr::ReCaculateAllAchieve() {}
