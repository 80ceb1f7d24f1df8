#include "world/scene/USubActionSetEquip.h"

#include "game/login/FZkRoleLobby.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkMatineePawns.h"

namespace
{
// In the role lobby a role must be selected, elsewhere the local player
// must exist, before the scene's pawn is touched.
bool HasRoleToShow(const FZkGameMgr& Mgr)
{
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby)
        return Mgr.m_FZkRoleLobby && Mgr.m_FZkRoleLobby->GetSelectRole();
    return Mgr.GetMyPlayer() != nullptr;
}
} // namespace

INT USubActionSetEquip::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    Status = SASTATUS_Ending;
    if (!ZkGame::Root() || !HasRoleToShow(*ZkGame::Root()) || !ZkGame::Roles())
        return 1;
    if (Pawn && Pawn->IsAZkMatineePlayerPawn())
        ZkGame::Roles()->DestroySpinnyAvatar(Pawn);
    return 1;
}
