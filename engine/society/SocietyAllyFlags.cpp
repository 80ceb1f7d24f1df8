// The own alliance's flags: 320 static on-off flags and 100 numbered
// counters (flag ID 0: a free slot). A counter that is new and has a title
// in the alliance plot book opens the quest book on it.
#include "society/AllyNotices.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyFlags.h"

#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <cstring>

namespace
{
// Counters with a plot title, shown in the alliance's quest book (book 2).
const INT PlotFirst = 20000;
const INT PlotLast = 30000;
const INT AllyBook = 2;

void OpenQuestBook(WORD FlagID)
{
    const INT ID = FlagID;
    FZkEventPlot* Plot = ZkGame::Events() ? ZkGame::Events()->m_FZkEventPlot : nullptr;
    if (ID < PlotFirst || ID > PlotLast || !Plot || !ZkUi::Present() || Plot->GetAllyDTitle(ID).Len() == 0)
        return;
    ZkUi::OpenMenu(FString(AllyUi::QuestBookPage), FString::Printf(TEXT("%d:%d"), AllyBook, ID),
                   FString(TEXT("2")));
}
} // namespace

void FXqSocietyMgr::SetAllyStaticFlag(WORD FlagID, BYTE On)
{
    SetSocietyStaticFlag(RoleAlly.StaticFlag, FlagID, On);
}

bool FXqSocietyMgr::GetAllyStaticFlag(WORD FlagID)
{
    return IsSocietyStaticFlagSet(RoleAlly.StaticFlag, FlagID);
}

INT FXqSocietyMgr::GetAllyDynamicFlagIndex(WORD FlagID)
{
    return SocietyDynamicFlagIndex(RoleAlly.DynamicFlag, FXQ_RoleAllyDatum::DYNAMIC_FLAGS, FlagID);
}

FXQ_GADynamicFlag* FXqSocietyMgr::GetAllyDynamicFlag(WORD FlagID)
{
    const INT Index = GetAllyDynamicFlagIndex(FlagID);
    return Index < 0 ? nullptr : &RoleAlly.DynamicFlag[Index];
}

INT FXqSocietyMgr::GetEmptyAllyDynamicFlagIndex()
{
    return GetAllyDynamicFlagIndex(0);
}

void FXqSocietyMgr::SetAllyDynamicFlag(const FXQ_GADynamicFlag& Flag)
{
    guard(FXqSocietyMgr::SetAllyDynamicFlag);
    StoreSocietyDynamicFlag(RoleAlly.DynamicFlag, FXQ_RoleAllyDatum::DYNAMIC_FLAGS, Flag, OpenQuestBook);
    unguard;
}

void FXqSocietyMgr::ClearAllyDynamicFlag(WORD FlagID)
{
    if (FXQ_GADynamicFlag* Held = GetAllyDynamicFlag(FlagID))
        std::memset(Held, 0, sizeof(*Held));
}
