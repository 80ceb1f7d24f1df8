// What the achievement manager reads of the rest of the game: the own role's
// event marks and record, and the achievement page.
#pragma once

#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"

namespace AchieveWorld
{
inline FZkEventMgr* Events()
{
    return GZkGameMgr ? GZkGameMgr->m_FZkEventMgr : nullptr;
}

// Whether the own role holds a bool event mark.
inline bool HoldsMark(WORD Mark)
{
    FZkEventMgr* E = Events();
    return E && E->FindMyBoolMarkData(Mark);
}

inline _ZK_RoleDataType* Role()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
}

inline void RefreshPage(INT Code)
{
    if (GGUIController)
        GGUIController->UpDateUI(TEXT("ZKGUI.VORN_AchievementGUI"), Code);
}
} // namespace AchieveWorld
