// What the travel and hook code ask of the players and of the role records:
// a player standing on a turn, its sex, and the look record of the offline
// entry.
#include "game/hooks/HooksPending.h"
#include "game/hooks/LevelHooksOffline.h"
#include "game/travel/TravelPending.h"
#include "roles/FZkPlayer.h"
#include "roles/RoleLookData.h"

void ZkTravelStandOnTurn(FZkPlayer* Player, const ZkMap::FI_PathTurn& Turn)
{
    if (Player && Player->Pawn)
        Player->PathMove.SetMovePath(&Turn, 1);
}

BYTE ZkRoleSexOf(FZkPlayer& Player)
{
    return Player.Look.Gender;
}

_ZK_RoleLookData* ZkNewOfflineLook(WORD CellX, WORD CellY)
{
    auto* Look = new _ZK_RoleLookData{};
    Look->X = CellX;
    Look->Y = CellY;
    return Look;
}

void ZkFreeOfflineLook(_ZK_RoleLookData* Look)
{
    delete Look;
}
