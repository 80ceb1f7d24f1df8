/*
 * Reads and clears the own role's alliance fields through OwnLobby, which answers null while there
 * is no role, and passes chat lines and page refreshes on to the shared society helpers.
 */
#include "society/AllyNotices.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <cstdarg>

namespace
{
const BYTE AllyLineKind = 7;

_ZK_RoleLobbyData* OwnLobby()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleLobbyData() : nullptr;
}
} // namespace

namespace AllyUi
{
void Announce(const char* Big5Template, ...)
{
    va_list Args;
    va_start(Args, Big5Template);
    SocietyUi::LineV(AllyLineKind, Big5Template, Args);
    va_end(Args);
}

void RefreshIfOpen(const TCHAR* Page, INT Code)
{
    if (ZkUi::PageOpen(Page))
        Refresh(Page, Code);
}

DWORD OwnRoleID()
{
    const _ZK_RoleLobbyData* Own = OwnLobby();
    return Own ? Own->RoleID : 0;
}

DWORD OwnMoney()
{
    if (!OwnLobby())
        return 0;
    const INT Money = ZkGame::MyRoleAttr()->Money;
    // A negative amount reads as 0; cast directly, -1 would become 4,294,967,295 and pass every
    // price check.
    return Money > 0 ? static_cast<DWORD>(Money) : 0;
}

void ClearOwnAlly()
{
    if (_ZK_RoleLobbyData* Own = OwnLobby())
    {
        Own->AllianceID = 0;
        Own->AllianceRank = 0;
    }
}
} // namespace AllyUi
