// The grid path finder: a best-first search over the eight neighbours of a
// cell, ordered by the Manhattan distance to the end alone, over one obstacle
// grid (the terrain's or a floor's), followed by thinning of the found chain
// into a short list of waypoints. The map manager embeds one and feeds it one
// surface at a time; its straight-line test also checks lines of sight.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// One node of the search: its cell, the Manhattan distance to the end and the
// closed node it was reached from. The original kept a pointer into the
// closed list; an index into that list keeps the record at its 20 bytes.
struct FI_PathNode
{
    INT CellIdx; // x + y * width
    INT X;
    INT Y;
    INT Key;    // |end x - x| + |end y - y|
    INT Parent; // index in the closed list, INDEX_NONE for the start
};
#pragma pack(pop)
static_assert(sizeof(FI_PathNode) == 20);

class ENGINE_API CI_PathFinding
{
public:
    enum
    {
        MaxOpenNodes = 5000,
        MaxClosedNodes = 400000,
        MaxPathNodes = 5000,
    };
    // Thinning never keeps a segment of this many world units or more; a
    // cell is 16 units wide.
    static constexpr INT MaxSegmentLength = 4500;
    static constexpr INT CellUnits = 16;

    CI_PathFinding();
    CI_PathFinding(const CI_PathFinding&) = delete;
    CI_PathFinding& operator=(const CI_PathFinding&) = delete;

    // Sets the grid searched from now on (not owned). A bit grid holds one bit
    // a cell (bit x mod 8 of byte y * stride + x / 8, set = blocked); a stride
    // of 0 or less means ceil(width / 8). A byte grid holds one byte a cell.
    void SetObstacleData(const BYTE* Grid, INT Width, INT Height, bool bBitGrid, INT Stride);

    // Searches from the start cell to the end cell and thins the result; true
    // when the end was reached. The path is kept also after a failure. In
    // straight mode the path is just the start and the (clamped) end.
    bool PathFinding(INT StartX, INT StartY, INT EndX, INT EndY, bool bStraight);

    bool GetPathNode(INT Index, FI_PathNode& Out) const;
    INT GetPathNodeCount() const { return PathCount; }
    INT GetOpenCount() const { return OpenCount; }
    INT GetClosedCount() const { return ClosedCount; }

    // Walks the cells of the line from (X0, Y0) to (X1, Y1). With bWantFree:
    // true when every cell is free, else false with the first blocked cell in
    // HitX, HitY. Without: true when every cell is blocked, else false with
    // the first free cell. HitX, HitY are 0 when nothing was hit.
    bool StraightTest(INT X0, INT Y0, INT X1, INT Y1, INT& HitX, INT& HitY, bool bWantFree) const;

    // Size the closed and open membership tables to the grid; they only grow,
    // and a table that is already large enough is cleared.
    void ReAllocCloseTable();
    void ReAllocOpenTable();

    bool IsInside(INT X, INT Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
    bool IsBlocked(INT X, INT Y) const;

private:
    // The open list is a bucket per key, each a chain of slots whose head is
    // taken first. This reproduces the sorted list's order exactly: a node
    // goes to the taken end of its key's group, except when its key is at
    // least the largest key in the list, when it goes to the far end.
    struct FOpenSlot
    {
        FI_PathNode Node;
        INT Next;
    };

    bool AddToOpenList(INT X, INT Y, INT Key, INT Parent);
    bool CloseNextOpen();
    bool AddToClosedList(const FI_PathNode& Node);
    bool AddAdjacent(INT Current);
    inline void Neighbourhood(INT X, INT Y, INT& Blocked, INT& Reached) const;
    void TracePath();
    void OptimizePath(INT MaxLength);
    void CutAtNearestNode();
    void MergeRuns(INT MaxLength);
    void TakeShortcuts(INT MaxLength);
    // A line of the shortcut pass and the cells that stopped such lines
    // (CI_PathFinding.cpp).
    struct FLineShape;
    struct FSightBlocker;
    struct FSightBlockers;
    bool LineIsFree(INT X0, INT Y0, const FLineShape& Line, FSightBlocker& Hit) const;
    void MeasurePathReach();
    INT FirstInReach(INT Anchor, INT J, DOUBLE Beyond) const;

    void ResetSearch();
    void ResetOpenBuckets(INT EndX, INT EndY);
    INT NextFilledBucket(INT From) const;
    void ReAllocTable(TArray<BYTE>& Table) const;
    INT TableBytes() const;
    static bool TestBit(const BYTE* Table, INT Offset, INT X)
    {
        return (Table[Offset + (X >> 3)] >> (X & 7)) & 1;
    }
    static void SetBit(BYTE* Table, INT Offset, INT X) { Table[Offset + (X >> 3)] |= BYTE(1u << (X & 7)); }
    static void ClearBit(BYTE* Table, INT Offset, INT X)
    {
        Table[Offset + (X >> 3)] &= BYTE(~(1u << (X & 7)));
    }
    FI_PathNode MakeNode(INT X, INT Y, INT Parent) const;

    const BYTE* Grid = nullptr;
    INT Width = 0;
    INT Height = 0;
    INT Stride = 0;
    bool bBitGrid = true;

    INT StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    bool bFound = false;

    FOpenSlot OpenSlots[MaxOpenNodes];
    INT FreeSlot = INDEX_NONE; // chain of slots given back
    INT FreshSlot = 0;         // slots from here on were never used
    INT OpenCount = 0;
    // Buckets are keys less KeyBase, the smallest key any cell of the grid
    // can have (non-zero only when the end lies outside the grid).
    TArray<INT> BucketHead;
    TArray<INT> BucketTail;
    TArray<QWORD> FilledBuckets;
    INT KeyBase = 0;
    INT MinBucket = 0;
    INT MaxBucket = 0;

    FI_PathNode ClosedList[MaxClosedNodes];
    INT ClosedCount = 0;
    INT LastClosed = INDEX_NONE;

    FI_PathNode Path[MaxPathNodes];
    INT PathCount = 0;
    // Path length from the first node, in world units (the shortcut pass).
    DOUBLE PathReach[MaxPathNodes];

    // Membership bits a cell: closed cells, and cells ever put into the open
    // list this search (they stay marked once closed, so that one test tells
    // whether a neighbour is new).
    TArray<BYTE> CloseTable;
    TArray<BYTE> OpenTable;
};
