// The activity manager's arena members: the rule names the arena pages show,
// the arena flag and the clearing of the arena and devil-arena data.
#include "society/activity/FTzActivity.h"

#include "society/activity/ActivityNotices.h"

#include <cstring>

namespace
{
// The small map shows the arena's (6) and the devil arena's (7) markers.
const TCHAR* const SmallMapPage = TEXT("ZKGUI.ZK_NewSmallMap");
constexpr INT SmallMapArena = 6;
constexpr INT SmallMapDevilArena = 7;
} // namespace

INT FTzActivity::GetArenaRuleAmount(BYTE ArenaID) const
{
    INT Amount = 0;
    if (!m_ArenaRuleTable)
        return Amount;
    for (INT i = 0; i < m_ArenaRuleTable->GetRecordAmount(); ++i)
    {
        const ArenaRuleRecord* Rule = m_ArenaRuleTable->GetRecordByIndex(static_cast<BYTE>(i));
        Amount += Rule && Rule->ArenaID == ArenaID;
    }
    return Amount;
}

FString FTzActivity::GetArenaRuleName(BYTE ArenaID) const
{
    if (!m_ArenaRuleTable)
        return FString();
    for (INT i = 0; i < m_ArenaRuleTable->GetRecordAmount(); ++i)
    {
        const ArenaRuleRecord* Rule = m_ArenaRuleTable->GetRecordByIndex(static_cast<BYTE>(i));
        if (!Rule || Rule->ArenaID != ArenaID || Rule->Name[0] == 0)
            continue;
        // A name that fills its field ends there.
        return appBig5ToString(Rule->Name, static_cast<INT>(strnlen(Rule->Name, sizeof(Rule->Name))));
    }
    return FString();
}

void FTzActivity::ChangeArenaState(BYTE Flag)
{
    ArenaFlag = Flag == 1 ? 1 : 0;
}

void FTzActivity::ClearArenaData()
{
    ArenaEntryCountDown = 0.f;
    ArenaNumber = 0;
    ArenaState = 0;
    StrongholdList1.Empty();
    StrongholdList2.Empty();
    ActivityUi::Refresh(SmallMapPage, SmallMapArena);
}

void FTzActivity::ClearDevilArenaData()
{
    DevilArenaEntryCountDown = 0.f;
    DevilArenaPageCountDown = 0.f;
    DevilArenaNumber = 0;
    DevilArenaPageFlag = 0;
    ActivityUi::Refresh(SmallMapPage, SmallMapDevilArena);
}
