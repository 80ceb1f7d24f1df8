// Placeholders of the own player's path mover and the map's display path
// until the world code carries them: nothing walks, and the current turn is
// the turn under the own pawn.
#include "Engine.h"

#include "game/clicks/ClickRoute.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace ZkClick
{
__attribute__((weak)) bool GetNowPathTurn(FZkGameMgr& Mgr, ZkMap::FI_PathTurn& Turn)
{
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->MapDataManager : nullptr;
    const FLOAT HalfHeight = 40.f;
    return Map && Mgr.GetMyPawn() && Map->LocToPathTurn(Mgr.GetMyPawn()->Location, HalfHeight, Turn);
}

__attribute__((weak)) INT GetNowFloorID(FZkGameMgr&)
{
    return 0;
}

__attribute__((weak)) void SetMovePath(FZkGameMgr&, ZkMap::FI_PathTurn*, INT) {}

__attribute__((weak)) void SetMove(FZkGameMgr&, WORD, FVector) {}

__attribute__((weak)) FLOAT PathMoveSpeed(FZkGameMgr&)
{
    return 250.f;
}

__attribute__((weak)) void SetDisplayPath(CI_ZKGameMapDataManager&, const ZkMap::FI_PathTurn*, INT) {}
} // namespace ZkClick
