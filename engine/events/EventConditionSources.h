// Where the condition handlers read what they judge: the own role record,
// the game manager's clock and the managers, each null while absent.
#pragma once

#include "Core.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"

#include <cstring>

namespace ZkEventCond
{
inline _ZK_RoleDataType* Role()
{
    return ZkGame::MyRoleData();
}
inline DWORD OwnRoleID()
{
    const _ZK_RoleDataType* R = Role();
    return R ? R->Lobby.RoleID : 0;
}
using ZkGame::Fight;
using ZkGame::Society;
inline FZkGUIDataMgr* GUIData()
{
    return ZkGame::Ui();
}
using ZkGame::Items;

// The game clock the time condition reads: month, day and two-hour period
// (0 to 11, from the server clock's hour).
struct FGameClock
{
    INT Month;
    INT Day;
    INT Period;
};
inline FGameClock GameClock()
{
    if (!ZkGame::Root())
        return FGameClock{};
    const FZkServerClock& C = *ZkGame::ServerClock();
    return FGameClock{C.Month, C.Day, C.Hour / 2};
}
} // namespace ZkEventCond
