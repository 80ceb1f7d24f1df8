#include "world/scene/USubActionSetEquip.h"

#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkMatineePawns.h"

namespace
{
// In the role lobby a role must be selected, elsewhere the local player
// must exist, before the scene's pawn is touched.
bool HasRoleToShow()
{
    if (ZkGame::InRoleLobby())
        return ZkGame::Lobby() && ZkGame::Lobby()->GetSelectRole();
    return ZkGame::MyPlayer() != nullptr;
}
} // namespace

INT USubActionSetEquip::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    Status = SASTATUS_Ending;
    if (!ZkGame::Root() || !HasRoleToShow() || !ZkGame::Roles())
        return 1;
    if (Pawn && Pawn->IsAZkMatineePlayerPawn())
        ZkGame::Roles()->DestroySpinnyAvatar(Pawn);
    return 1;
}
