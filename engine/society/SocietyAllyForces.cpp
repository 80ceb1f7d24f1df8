// The forces: every alliance belongs to one of three. The client keeps no
// force names, so the name look-ups answer empty texts.
#include "society/FXqSocietyMgr.h"

namespace
{
const BYTE FirstForce = 1;
const BYTE LastForce = 3;
} // namespace

BYTE FXqSocietyMgr::GetForceID(WORD AllyID)
{
    return AllyID <= ALLY_MAX_ID ? AllyBrief[AllyID].ForceID : 0;
}

TCHAR* FXqSocietyMgr::GetForceName(INT)
{
    return appStaticString1024();
}

TCHAR* FXqSocietyMgr::GetForceNameByAllyID(WORD AllyID)
{
    TCHAR* Name = appStaticString1024();
    if (const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID))
        appStrcpy(Name, GetForceName(Brief->ForceID));
    return Name;
}

INT FXqSocietyMgr::GetForceAllyCount(BYTE Force)
{
    return Force >= FirstForce && Force <= LastForce ? GetAllyNum() : -1;
}

void FXqSocietyMgr::SetForceBalanceMoney(DWORD Money)
{
    if (ForceBalanceMoney != Money)
        ForceBalanceMoney = Money;
}
