// The start matinee of the login scene.
#include "game/login/StartMatinee.h"

#include "game/manager/FZkGameMgr.h"
#include "world/CI_ZkSceneMgr.h"

void StartMatineeDone()
{
    guard(StartMatineeDone);
    if (GZkGameMgr && GZkGameMgr->m_CI_ZkSceneMgr)
        GZkGameMgr->m_CI_ZkSceneMgr->ExecuteMatinee(TEXT("1001_mat"), nullptr);
    unguard;
}
