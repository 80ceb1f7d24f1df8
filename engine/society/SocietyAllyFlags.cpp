// The own alliance's flags: 320 static on-off flags and 100 numbered
// counters (flag ID 0: a free slot). A counter that is new and has a title
// in the alliance plot book opens the quest book on it.
#include "society/AllyNotices.h"
#include "society/FXqSocietyMgr.h"

#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkNpcMgr.h"

#include <cstring>

namespace
{
const WORD MaxStaticFlag = 320;
// Counters with a plot title, shown in the alliance's quest book (book 2).
const INT PlotFirst = 20000;
const INT PlotLast = 30000;
const INT AllyBook = 2;

void OpenQuestBook(WORD FlagID)
{
    const INT ID = FlagID;
    FZkEventPlot* Plot =
        GZkGameMgr && GZkGameMgr->m_FZkEventMgr ? GZkGameMgr->m_FZkEventMgr->m_FZkEventPlot : nullptr;
    if (ID < PlotFirst || ID > PlotLast || !Plot || !GGUIController || Plot->GetAllyDTitle(ID).Len() == 0)
        return;
    GGUIController->eventOpenMenu(FString(AllyUi::QuestBookPage),
                                  FString::Printf(TEXT("%d:%d"), AllyBook, ID), FString(TEXT("2")));
}

void AfterFlagStored()
{
    if (GZkGameMgr && GZkGameMgr->m_FZkNpcMgr)
        GZkGameMgr->m_FZkNpcMgr->CheckMissionHint();
    if (GGUIController)
        GGUIController->CheckTrack();
    AllyUi::Refresh(AllyUi::QuestTrackPage, 0);
}
} // namespace

void FXqSocietyMgr::SetAllyStaticFlag(WORD FlagID, BYTE On)
{
    if (FlagID < 1 || FlagID > MaxStaticFlag)
        return;
    BYTE& Byte = RoleAlly.StaticFlag[(FlagID - 1) / 8];
    const BYTE Bit = static_cast<BYTE>(1 << (FlagID % 8));
    Byte = On ? Byte | Bit : Byte & ~Bit;
}

bool FXqSocietyMgr::GetAllyStaticFlag(WORD FlagID)
{
    return IsSocietyStaticFlagSet(RoleAlly.StaticFlag, FlagID);
}

INT FXqSocietyMgr::GetAllyDynamicFlagIndex(WORD FlagID)
{
    for (INT i = 0; i < FXQ_RoleAllyDatum::DYNAMIC_FLAGS; i++)
        if (RoleAlly.DynamicFlag[i].FlagID == FlagID)
            return i;
    return -1;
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
    if (FXQ_GADynamicFlag* Held = GetAllyDynamicFlag(Flag.FlagID))
    {
        *Held = Flag;
        AllyUi::Refresh(AllyUi::QuestBookPage, 2);
    }
    else
    {
        const INT Free = GetEmptyAllyDynamicFlagIndex();
        if (Free < 0)
            return;
        RoleAlly.DynamicFlag[Free] = Flag;
        OpenQuestBook(Flag.FlagID);
        AllyUi::Refresh(AllyUi::QuestBookPage, 1);
    }
    AfterFlagStored();
    unguard;
}

void FXqSocietyMgr::ClearAllyDynamicFlag(WORD FlagID)
{
    if (FXQ_GADynamicFlag* Held = GetAllyDynamicFlag(FlagID))
        std::memset(Held, 0, sizeof(*Held));
}
