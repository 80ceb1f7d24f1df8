/*
 * Looks up item records and the map's grid origin through the game's managers, giving a null
 * record or a zero vector when the manager is missing.
 */
#include "roles/npc/NpcServices.h"

#include "GameEngine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>

namespace ZkNpc
{
const _ZK_ItemDataType* Item(WORD ItemID)
{
    if (!ItemID || !ZkGame::Items())
        return nullptr;
    return ZkGame::Items()->GetItemData(ItemID);
}

FVector GridOrigin()
{
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    if (!Map)
        return FVector(0, 0, 0);
    FVector Start, End;
    Map->GetStartEnd(Start, End);
    // Truncation goes toward zero, so -10.7 becomes -10 and not -11; Z keeps its fraction.
    return FVector(std::trunc(Start.X), std::trunc(Start.Y), Start.Z);
}
} // namespace ZkNpc
