// What the role manager reads of the world around it: the run-time map
// data, the current level, the own role's ID and the first viewport.
#pragma once

#include <cstring>

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/MapPathTurn.h"

namespace ZkRoles
{
inline CI_ZKGameMapDataManager* MapData()
{
    return ZkGame::Map();
}

using ZkGame::Level;

// The map's origin: grid offsets are counted from it.
inline FVector MapOrigin()
{
    FVector Start, End;
    if (CI_ZKGameMapDataManager* Map = MapData())
        Map->GetStartEnd(Start, End);
    return Start;
}

// The world position of a grid point; the plain offsets without map data.
inline FVector WorldPos(WORD X, WORD Y, AActor* Actor, BYTE Floor)
{
    if (CI_ZKGameMapDataManager* Map = MapData())
        return Map->GetZKWorldPos(X, Y, Actor, Floor);
    return FVector(X, Y, 0.f);
}

// The path turn of a position on that floor (0: the terrain); a turn at the
// bare position when the map has none there.
inline ZkMap::FI_PathTurn TurnAt(const FVector& Location, BYTE Floor)
{
    ZkMap::FI_PathTurn Turn;
    CI_ZKGameMapDataManager* Map = MapData();
    const bool bFound = Map && (Floor ? Map->GetFloorPathTurn(Location, Floor, Turn, false)
                                      : Map->GetTerrainPathTurn(Location, Turn));
    if (!bFound)
    {
        Turn = ZkMap::FI_PathTurn();
        Turn.Type = Floor ? ZkMap::PATHTURN_Floor : ZkMap::PATHTURN_Terrain;
        Turn.ID = Floor;
        Turn.Loc = Location;
    }
    return Turn;
}

// The own role's ID from the login's role record, 0 before it.
inline DWORD OwnRoleID()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.RoleID : 0;
}

inline UViewport* FirstViewport()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    return Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
}
} // namespace ZkRoles
