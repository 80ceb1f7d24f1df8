#include "society/FXqSocietyMgr.h"

FXqSocietyMgr::FXqSocietyMgr() {}

FXqSocietyMgr::~FXqSocietyMgr() {}

void FXqSocietyMgr::Tick(FLOAT)
{
    // The society timers (calls for help, flags) come with the society code.
}

bool FXqSocietyMgr::CheckInKingAllyActivity(INT)
{
    return bKingAllyActivity != 0;
}
