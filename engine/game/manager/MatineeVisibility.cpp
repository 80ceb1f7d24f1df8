// Hiding the world's roles and ground items around a cut scene and showing
// them again after it. The in-matinee flag is set before hiding and cleared
// before showing, because a player's hide call obeys the scene's rules while
// it is set.
#include "game/manager/FZkGameMgr.h"

#include "items/FZkItemMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"

void FZkGameMgr::MatineeHideAll()
{
    bInMatinee = 1;
    if (m_FZkRoleMgr)
        m_FZkRoleMgr->HideAllPlayer();
    if (m_FZkNpcMgr)
        m_FZkNpcMgr->HideAllNpc();
    if (m_FZkItemMgr)
        m_FZkItemMgr->HideAllPickUp();
}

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
