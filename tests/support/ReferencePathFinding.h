// A literal form of the grid path finder, for comparison only: the open list
// is one array sorted by key from the largest to the smallest, searched from
// the front and shifted on every insertion, as the original keeps it. The
// client's CI_PathFinding must return the same paths node for node.
#pragma once

#include "world/CI_PathFinding.h"

#include <vector>

namespace ZkTest
{
class FReferencePathFinding
{
public:
    FReferencePathFinding();

    void SetObstacleData(const BYTE* Grid, INT Width, INT Height, bool bBitGrid, INT Stride);
    bool PathFinding(INT StartX, INT StartY, INT EndX, INT EndY, bool bStraight);
    bool GetPathNode(INT Index, FI_PathNode& Out) const;
    INT GetPathNodeCount() const { return PathCount; }
    INT GetOpenCount() const { return OpenCount; }
    INT GetClosedCount() const { return ClosedCount; }
    bool StraightTest(INT X0, INT Y0, INT X1, INT Y1, INT& HitX, INT& HitY, bool bWantFree) const;

private:
    bool Blocked(INT X, INT Y) const;
    bool Inside(INT X, INT Y) const;
    bool InTable(const std::vector<BYTE>& Table, INT X, INT Y) const;
    void Mark(std::vector<BYTE>& Table, INT X, INT Y, bool bOn);
    void ReAllocTables();
    bool AddToOpenList(const FI_PathNode& Node);
    bool AddToClosedList(const FI_PathNode& Node);
    bool AddAdjacent(INT Current);
    void OptimizePath(INT MaxLength);

    const BYTE* Grid = nullptr;
    INT Width = 0, Height = 0, Stride = 0;
    bool bBitGrid = true;
    INT EndX = 0, EndY = 0;
    bool bFound = false;
    std::vector<FI_PathNode> OpenList;
    INT OpenCount = 0;
    std::vector<FI_PathNode> ClosedList;
    INT ClosedCount = 0;
    INT LastClosed = -1;
    std::vector<FI_PathNode> Path;
    INT PathCount = 0;
    std::vector<BYTE> CloseTable, OpenTable;
};

// A generated bit grid (set = blocked), as the map files keep obstacles.
struct FPathGrid
{
    FPathGrid(INT Width, INT Height);
    // Cells outside the grid count as blocked.
    bool Blocked(INT X, INT Y) const;
    void Set(INT X, INT Y, bool bBlocked);
    // Blocks the square ring of cells Radius away from (X, Y), so that no
    // path leads in or out.
    void Enclose(INT X, INT Y, INT Radius);

    INT Width, Height, Stride;
    std::vector<BYTE> Bits;
};

enum class EPathGridKind
{
    Open,
    Blocks10, // 10 % of the cells blocked at random
    Blocks20,
    Rooms, // square rooms whose walls have one door each
};
constexpr INT RoomSize = 64;

FPathGrid MakePathGrid(EPathGridKind Kind, unsigned Seed, INT Size = 1024);
const char* PathGridName(EPathGridKind Kind);
} // namespace ZkTest
