// The guild salary: the online time the server counts, the multipliers and
// the hint that this week's salary may be taken.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "game/manager/ZkUi.h"

void FXqSocietyMgr::SetSalaryOnLineTime()
{
    SalaryOnLineTime = static_cast<DWORD>(appSeconds());
}

void FXqSocietyMgr::SetSalaryDblData(INT Index, WORD ID, BYTE Count)
{
    if (Index < 0 || Index >= 8)
        return;
    if (ID)
        SalaryDblID[Index] = ID;
    if (Count)
        SalaryDblNum[Index] = Count;
}

BYTE FXqSocietyMgr::GetSalaryDblNum(INT Index)
{
    return Index >= 0 && Index < 8 ? SalaryDblNum[Index] : 0;
}

WORD FXqSocietyMgr::GetSalaryDblID(INT Index)
{
    return Index >= 0 && Index < 8 ? SalaryDblID[Index] : 0;
}

void FXqSocietyMgr::CheckShowMySalaryHint()
{
    const DWORD Now = static_cast<DWORD>(appSeconds());
    const DWORD Hours = (ThisMonthSalaryOnLineTime + (Now - SalaryOnLineTime) / 60) / 60;
    if (Hours >= 48 && !MySalaryState && ZkUi::Present())
        ZkUi::QueueMessageBox(appBig5ToString("已可領取本週薪資"), FString());
    bShowGetSalaryMsg = 1;
}
