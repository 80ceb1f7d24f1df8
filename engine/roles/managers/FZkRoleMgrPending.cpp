// The role manager's operations that the receive messages call before the
// role code brings them; each does the least.
#include "roles/managers/FZkRoleMgr.h"

// No online map yet: every record is refused, and its caller frees it.
bool FZkRoleMgr::InsertOnline(_ZK_RoleOnlineData*)
{
    return false;
}

// Nothing is listed, so nothing leaves.
bool FZkRoleMgr::RemoveOnline(DWORD)
{
    return false;
}

// No role is listed: the empty text.
const char* FZkRoleMgr::GetNamebyRoleID(DWORD)
{
    return "";
}
