// Turns the editor's map data of one scene (a map data manager with its
// floors and the scene's dynamic obstacles) into the entries of the packs
// the client reads: the same rectangle and blocks, the obstacle bytes as
// bitmaps, the heights as signed words. Header-only, so that the sample
// installation and the tests convert with the same code.
#pragma once

#include "MapPackWriter.h"

#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/CI_ZKMapFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ZkMapPack
{
namespace Detail
{
// Heights are whole units in the packs; beyond a signed word they are held
// at its ends rather than wrapped round to the other side.
inline SWORD PackHeight(FLOAT Height)
{
    const long Rounded = std::lround(Height);
    return static_cast<SWORD>(
        std::clamp<long>(Rounded, std::numeric_limits<SWORD>::min(), std::numeric_limits<SWORD>::max()));
}

// One bit a cell from one byte a cell. The editor stores other values than
// 0 and 1 unchanged; any value but 0 is taken as blocked.
inline FMapBits CellBits(const std::vector<BYTE>& Cells, int Columns, int Rows, int Width, int Height)
{
    FMapBits Bits(std::max(Width, 0), std::max(Height, 0));
    for (int Y = 0; Y < Rows; Y++)
        for (int X = 0; X < Columns; X++)
        {
            const size_t Cell = static_cast<size_t>(X) + static_cast<size_t>(Y) * Columns;
            if (Cell < Cells.size() && Cells[Cell])
                Bits.Block(X, Y);
        }
    return Bits;
}

// The editor keeps a floor's heights 5 units above what its file record
// stores; the pack takes the record's value.
constexpr FLOAT FloorRecordLift = 5.f;

inline FMapFloorSpec FloorFromEditor(const CI_ZKMapFloor& Floor)
{
    FMapFloorSpec F;
    int Columns, Rows, SX, SY, EX, EY;
    Floor.GetQuad(Columns, Rows);
    Floor.GetStartEndId(SX, SY, EX, EY);
    F.ID = static_cast<DWORD>(Floor.GetID());
    F.Columns = static_cast<DWORD>(Columns), F.Rows = static_cast<DWORD>(Rows);
    F.StartX = static_cast<DWORD>(SX), F.StartY = static_cast<DWORD>(SY);
    F.EndX = static_cast<DWORD>(EX), F.EndY = static_cast<DWORD>(EY);
    for (const FI_HIVertex& V : Floor.GetVertices())
        F.Heights.push_back(PackHeight(V.Position.Z - FloorRecordLift));
    // The client indexes a floor's bitmap by vertex: the last column and row,
    // which have no cell in the editor and count as blocked there, are set.
    if (!Floor.GetObstacles().empty())
    {
        F.Bits = CellBits(Floor.GetObstacles(), Columns - 1, Rows - 1, Columns, Rows);
        for (int Y = 0; Y < Rows; Y++)
            F.Bits.Block(Columns - 1, Y);
        for (int X = 0; X < Columns; X++)
            F.Bits.Block(X, Rows - 1);
    }
    F.Contacts = Floor.GetContacts();
    return F;
}
} // namespace Detail

// The scene's dynamic obstacles, record for record.
inline std::vector<FMapDynObstacle> DynObstaclesFromEditor(const CI_ZKMapDataManager& Map)
{
    std::vector<FMapDynObstacle> List;
    for (int i = 0; i < Map.GetDynamicObstacleCount(); i++)
    {
        const CI_ZKDynamicObstacle& O = *Map.GetDynamicObstacleAt(i);
        List.push_back({O.GetID(), O.GetGroupID(), static_cast<DWORD>(O.StartX), static_cast<DWORD>(O.StartY),
                        static_cast<DWORD>(O.EndX), static_cast<DWORD>(O.EndY), O.Stored});
    }
    return List;
}

// The scene entry of the terrain packs, with the blocks the editor would
// write into the manager's map data file.
inline FMapSceneSpec SceneFromEditor(const CI_ZKMapDataManager& Map)
{
    FMapSceneSpec S;
    FVector Start, End;
    Map.GetStartEnd(Start, End);
    S.StartX = Start.X, S.StartY = Start.Y, S.EndX = End.X, S.EndY = End.Y;

    int Columns = 0, Rows = 0;
    if (const CI_ZKMapData* Grid = Map.GetHeightMap())
    {
        Grid->GetQuad(Columns, Rows);
        S.bHeights = true;
        S.HeightColumns = static_cast<DWORD>(Columns), S.HeightRows = static_cast<DWORD>(Rows);
        for (int Y = 0; Y < Rows; Y++)
            for (int X = 0; X < Columns; X++)
                S.Heights.push_back(Detail::PackHeight(Grid->GetVertex(X, Y).Position.Z));
    }
    if (!Map.GetObstacleTable().empty())
    {
        S.bObstacles = true;
        S.Obstacles = Detail::CellBits(Map.GetObstacleTable(), Columns - 1, Rows - 1, Columns - 1, Rows - 1);
    }
    if (const CI_ZKMapData* Properties = Map.GetPropertyMap())
    {
        int PColumns, PRows;
        Properties->GetQuad(PColumns, PRows);
        S.bBlock4 = true;
        S.Block4Columns = static_cast<DWORD>(PColumns - 1), S.Block4Rows = static_cast<DWORD>(PRows - 1);
        S.Block4 = Map.GetPropertyTable();
    }
    for (int i = 0; i < Map.GetFloorCount(); i++)
        S.Floors.push_back(Detail::FloorFromEditor(*Map.GetFloor(i)));
    S.bFloors = !S.Floors.empty();
    S.DynObstacles = DynObstaclesFromEditor(Map);
    S.bDynObstacles = !S.DynObstacles.empty();
    return S;
}
} // namespace ZkMapPack
