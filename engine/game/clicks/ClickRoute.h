// What the click code asks of the map's route planning and of the own
// player's path mover. Each call forwards to the world code's operation of
// the same name.
#pragma once

#include "Core.h"

#include "world/MapPathTurn.h"

class FZkGameMgr;
class CI_ZKGameMapDataManager;

namespace ZkClick
{
// The own player's current path turn (FZkPathMove::GetNowPathTurn).
bool GetNowPathTurn(FZkGameMgr& Mgr, ZkMap::FI_PathTurn& Turn);
// The floor the own player's path mover stands on (GetNowFloorID).
INT GetNowFloorID(FZkGameMgr& Mgr);
// Gives the own player's path mover a path (FZkPathMove::SetMovePath).
void SetMovePath(FZkGameMgr& Mgr, ZkMap::FI_PathTurn* Turns, INT Count);
// Starts the own player's move towards a point (FZkPathMove::SetMove).
void SetMove(FZkGameMgr& Mgr, WORD Speed, FVector Dest);
// The speeds of the own player's path mover (walk, run).
FLOAT PathMoveSpeed(FZkGameMgr& Mgr);
// A route from Start to End (CI_ZKGameMapDataManager::PathFinding).
bool PathFinding(CI_ZKGameMapDataManager& Map, const ZkMap::FI_PathTurn& Start, const ZkMap::FI_PathTurn& End,
                 ZkMap::FI_PathTurn* Out, INT Max, INT& Count);
// Whether a walk from one point to the other is straight
// (CI_ZKGameMapDataManager::IsStraightLine).
bool IsStraightLine(CI_ZKGameMapDataManager& Map, FVector From, FVector To);
// Shows the route as the map's display path.
void SetDisplayPath(CI_ZKGameMapDataManager& Map, const ZkMap::FI_PathTurn* Turns, INT Count);
} // namespace ZkClick
