// The minimap page's natives: where a point of the screen points in the
// world, and the map cell there, as the page asks of the middle of the
// screen.
#include "game/hooks/PageNatives.h"
// The records need the engine's classes first.
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
void ZkScreenToWorld(UObject*, void* Parms)
{
    guard(ZkScreenToWorld);
    FGUINativeScreenToWorld& P = *static_cast<FGUINativeScreenToWorld*>(Parms);
    P.ReturnValue = 0;
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    if (!GZkGameMgr || !Map)
        return;
    P.World = GZkGameMgr->ScreenToWorldPos(P.Screen, P.Distance);
    if (P.World.IsZero())
        return;
    const FVector Spot = Map->GetRelative2DLocation(P.World);
    P.X = appRound(Spot.X);
    P.Y = appRound(Spot.Y);
    P.ReturnValue = 1;
    unguard;
}
} // namespace

void ZkRegisterMiniMapPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("ZkScreenToWorld"), &ZkScreenToWorld},
    };
    ZkBindPageNatives(Natives);
}
