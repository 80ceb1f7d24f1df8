// Showing the world's roles and ground items again after a cut scene. The
// in-matinee flag is cleared first, because a player's hide call obeys the
// scene's rules while it is set.
#include "game/manager/FZkGameMgr.h"

#include "items/FZkItemMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"

void FZkGameMgr::MatineeShowAll()
{
    bInMatinee = 0;
    if (m_FZkRoleMgr)
        m_FZkRoleMgr->ShowAllPlayer();
    if (m_FZkNpcMgr)
        m_FZkNpcMgr->ShowAllNpc();
    if (m_FZkItemMgr)
        m_FZkItemMgr->ShowAllPickUp();
}
