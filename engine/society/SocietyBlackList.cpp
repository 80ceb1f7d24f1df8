// Whether the player blocks a role: its lines and whispers are dropped.
#include "society/FXqSocietyMgr.h"

bool FXqSocietyMgr::IsInBlackList(DWORD RoleID) const
{
    return RoleID && BlockedRoles.FindItemIndex(RoleID) != INDEX_NONE;
}
