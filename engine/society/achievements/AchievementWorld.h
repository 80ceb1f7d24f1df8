// What the achievement manager reads of the rest of the game: the own role's
// event marks and record, and the achievement page.
#pragma once

#include "events/FZkEventMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

namespace AchieveWorld
{
using ZkGame::Events;

// Whether the own role holds a bool event mark.
inline bool HoldsMark(WORD Mark)
{
    FZkEventMgr* E = Events();
    return E && E->FindMyBoolMarkData(Mark);
}

inline _ZK_RoleDataType* Role()
{
    return ZkGame::MyRoleData();
}

inline void RefreshPage(INT Code)
{
    ZkUi::UpdatePage(TEXT("ZKGUI.VORN_AchievementGUI"), Code);
}
} // namespace AchieveWorld
