// The alliance challenge's evaluation: after the fights the server sends
// every participant's three performance values; the client keeps the ten
// best of each value (ascending, element 9 the best) and the player's own
// place in each list. The script pages ask for a new ranking at most once
// every 15 seconds.
#include "society/AllyNotices.h"
#include "society/FXqSocietyMgr.h"

#include <algorithm>
#include <cstring>

namespace
{
const FLOAT AskInterval = 15.0f;

using ValueOf = WORD (*)(const AllyCha_Evaluate&);
const ValueOf StageValues[FXqSocietyMgr::AC_EVALUATE_LISTS] = {
    [](const AllyCha_Evaluate& Record) -> WORD { return Record.Value1; },
    [](const AllyCha_Evaluate& Record) -> WORD { return Record.Value2; },
    [](const AllyCha_Evaluate& Record) -> WORD { return Record.Value3; },
};
} // namespace

void FXqSocietyMgr::SortACEvaluateData(AllyCha_Evaluate* Records)
{
    if (!Records)
        return;
    const INT Count = AC_EVALUATE_RECORDS, Top = AC_EVALUATE_TOP;
    const DWORD OwnID = AllyUi::OwnRoleID();
    // Each stage sorts ascending by its value and keeps the order the
    // previous stage left among equal values, so the stages stack.
    for (INT Stage = 0; Stage < AC_EVALUATE_LISTS; Stage++)
    {
        const ValueOf Value = StageValues[Stage];
        std::stable_sort(Records, Records + Count,
                         [Value](const AllyCha_Evaluate& A, const AllyCha_Evaluate& B)
                         { return Value(A) < Value(B); });
        std::memcpy(m_ACEvaluate[Stage], Records + Count - Top, sizeof(m_ACEvaluate[Stage]));
        if (OwnID == 0)
            continue;
        for (INT Distance = 0; Distance < Count; Distance++)
            if (Records[Count - 1 - Distance].RoleID == OwnID)
            {
                MyACEvaRank[Stage] = WORD(Distance + 1);
                break;
            }
    }
}

AllyCha_Evaluate* FXqSocietyMgr::GetAllyChaEvaluateData(INT List)
{
    if (List < 0 || List >= AC_EVALUATE_LISTS)
        return nullptr;
    return &m_ACEvaluate[List][AC_EVALUATE_TOP - 1];
}

void FXqSocietyMgr::SetAllyChaEvaluateData(INT List, INT Index, AllyCha_Evaluate* Record)
{
    if (!Record || List < 0 || List >= AC_EVALUATE_LISTS || Index < 0 || Index >= AC_EVALUATE_TOP)
        return;
    m_ACEvaluate[List][Index] = *Record;
}

void FXqSocietyMgr::Setm_ACEvaluate(AllyCha_Evaluate& Record, INT Index)
{
    if (Index < 0 || Index >= AC_EVALUATE_LISTS * AC_EVALUATE_TOP)
        return;
    m_ACEvaluate[Index / AC_EVALUATE_TOP][Index % AC_EVALUATE_TOP] = Record;
}

void FXqSocietyMgr::ClearAllyChaEvaluateData()
{
    std::memset(static_cast<void*>(m_ACEvaluate), 0, sizeof(m_ACEvaluate));
}

void FXqSocietyMgr::SetMyACEvaluateData(AllyCha_Evaluate* Record)
{
    if (Record)
        MyACEvaluate = *Record;
}

void FXqSocietyMgr::ClearMyACEvaluateData()
{
    MyACEvaluate = AllyCha_Evaluate{};
}

void FXqSocietyMgr::SetMyACEvaRank(const WORD* Ranks)
{
    if (Ranks)
        std::memcpy(MyACEvaRank, Ranks, sizeof(MyACEvaRank));
}

void FXqSocietyMgr::ClearMyACEvaRank()
{
    std::memset(MyACEvaRank, 0, sizeof(MyACEvaRank));
}

WORD FXqSocietyMgr::GetMyACEvaRank(INT List)
{
    return MyACEvaRank[std::clamp(List, 0, AC_EVALUATE_LISTS - 1)];
}

bool FXqSocietyMgr::CheckACEvaluateSec()
{
    if (!bACEvaluateReady)
        return false;
    // Cleared here as well as by the next frame, so a second question in
    // the same frame is refused too.
    bACEvaluateReady = 0;
    ACEvaluateCountDown = AskInterval;
    return true;
}

void FXqSocietyMgr::UpdateACEvaluateTick(FLOAT DeltaSeconds)
{
    ACEvaluateCountDown -= DeltaSeconds;
    if (ACEvaluateCountDown < 0)
    {
        bACEvaluateReady = 1;
        ACEvaluateCountDown = 0;
    }
    else
        bACEvaluateReady = 0;
}
