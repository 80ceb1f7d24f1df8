// What the NPC code asks of the rest of the game, each null when missing:
// the managers, the level, the map data and the item records.
#pragma once

#include "Core.h"
#include "game/manager/ZkGame.h"

class CI_ZKGameMapDataManager;
class CI_ZkEffectMgr;
class FZkEventMgr;
class FZkNpcMgr;
class ULevel;
struct _ZK_ItemDataType;

namespace ZkNpc
{
using ZkGame::Effects;
using ZkGame::Events;
using ZkGame::Level;
using ZkGame::Map;
using ZkGame::Npcs;
// The item record of an ID; null for 0 or an unknown one.
const _ZK_ItemDataType* Item(WORD ItemID);
// The map's start corner, truncated as the grid points are.
FVector GridOrigin();
} // namespace ZkNpc
