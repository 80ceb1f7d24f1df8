#include "roles/npc/NpcServices.h"

#include "GameEngine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "items/FZkItemMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>

namespace ZkNpc
{
FZkEventMgr* Events()
{
    return GZkGameMgr ? GZkGameMgr->m_FZkEventMgr : nullptr;
}

FZkNpcMgr* Manager()
{
    return GZkGameMgr ? GZkGameMgr->m_FZkNpcMgr : nullptr;
}

CI_ZkEffectMgr* Effects()
{
    return GZkGameMgr ? GZkGameMgr->m_CI_ZkEffectMgr : nullptr;
}

ULevel* Level()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}

CI_ZKGameMapDataManager* MapData()
{
    return GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
}

const _ZK_ItemDataType* Item(WORD ItemID)
{
    if (!ItemID || !GZkGameMgr || !GZkGameMgr->m_FZkItemMgr)
        return nullptr;
    return GZkGameMgr->m_FZkItemMgr->GetItemData(ItemID);
}

FVector GridOrigin()
{
    CI_ZKGameMapDataManager* Map = MapData();
    if (!Map)
        return FVector(0, 0, 0);
    FVector Start, End;
    Map->GetStartEnd(Start, End);
    return FVector(std::trunc(Start.X), std::trunc(Start.Y), Start.Z);
}
} // namespace ZkNpc
