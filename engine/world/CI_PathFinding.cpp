// The grid path finder's search, open list, straight-line walk and thinning.
#include "world/CI_PathFinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// The eight neighbours in the order they are tried, each with the two cells
// it shares with the current node (the same cell twice for a straight step,
// so the "one of them free" rule only bites on diagonals).
struct FNeighbour
{
    INT Dx, Dy;
    INT SideAx, SideAy, SideBx, SideBy;
};
constexpr FNeighbour Neighbours[8] = {
    {-1, -1, 0, -1, -1, 0}, {0, -1, 0, -1, 0, -1}, {1, -1, 0, -1, 1, 0}, {1, 0, 1, 0, 1, 0},
    {1, 1, 1, 0, 0, 1},     {0, 1, 0, 1, 0, 1},    {-1, 1, 0, 1, -1, 0}, {-1, 0, -1, 0, -1, 0},
};

INT Sign(INT V)
{
    return (V > 0) - (V < 0);
}

// World length of a step of (Dx, Dy) cells.
FLOAT StepLength(INT Dx, INT Dy)
{
    const FLOAT Ux = FLOAT(CI_PathFinding::CellUnits * std::abs(Dx));
    const FLOAT Uy = FLOAT(CI_PathFinding::CellUnits * std::abs(Dy));
    return std::sqrt(Ux * Ux + Uy * Uy);
}

SQWORD SquaredUnits(INT Dx, INT Dy)
{
    const SQWORD Ux = SQWORD(CI_PathFinding::CellUnits) * Dx, Uy = SQWORD(CI_PathFinding::CellUnits) * Dy;
    return Ux * Ux + Uy * Uy;
}

// One of eight direction codes, by the signs of the step.
INT DirectionCode(const FI_PathNode& From, const FI_PathNode& To)
{
    return (Sign(To.X - From.X) + 1) * 3 + Sign(To.Y - From.Y) + 1;
}

// Walks the cells of a line until Stop(x, y) says so (false) or to its end
// (true). Axis lines run from the smaller coordinate up, whichever end
// starts; others run from the start with the Bresenham rule, the major axis
// being x only when it is strictly longer, so exact diagonals walk along y.
template <class TStop> bool WalkLine(INT X0, INT Y0, INT X1, INT Y1, TStop&& Stop)
{
    if (X0 == X1 || Y0 == Y1)
    {
        const INT Sx = X0 == X1 ? 0 : 1, Sy = X0 == X1 ? 1 : 0;
        INT X = std::min(X0, X1), Y = std::min(Y0, Y1);
        const INT Steps = std::abs(X1 - X0) + std::abs(Y1 - Y0);
        for (INT i = 0; i <= Steps; i++, X += Sx, Y += Sy)
        {
            if (Stop(X, Y))
                return false;
        }
        return true;
    }
    const INT Dx = std::abs(X1 - X0), Dy = std::abs(Y1 - Y0);
    const INT Sx = Sign(X1 - X0), Sy = Sign(Y1 - Y0);
    const bool bMajorX = Dy < Dx;
    const INT Major = bMajorX ? Dx : Dy, Minor = bMajorX ? Dy : Dx;
    const INT MajorX = bMajorX ? Sx : 0, MajorY = bMajorX ? 0 : Sy;
    const INT MinorX = bMajorX ? 0 : Sx, MinorY = bMajorX ? Sy : 0;
    INT X = X0, Y = Y0, Error = 0;
    if (Stop(X, Y))
        return false;
    for (INT i = 0; i < Major; i++)
    {
        X += MajorX;
        Y += MajorY;
        Error += Minor;
        if (2 * Error >= Major)
        {
            X += MinorX;
            Y += MinorY;
            Error -= Major;
        }
        if (Stop(X, Y))
            return false;
    }
    return true;
}

// Distance from a coordinate to the nearest one of 0 .. Size - 1.
INT OutsideBy(INT V, INT Size)
{
    return V < 0 ? -V : (V >= Size ? V - (Size - 1) : 0);
}
} // namespace

CI_PathFinding::CI_PathFinding() {}

void CI_PathFinding::SetObstacleData(const BYTE* InGrid, INT InWidth, INT InHeight, bool bInBitGrid,
                                     INT InStride)
{
    ResetSearch();
    Grid = InGrid;
    Width = InWidth > 0 ? InWidth : 0;
    Height = InHeight > 0 ? InHeight : 0;
    bBitGrid = bInBitGrid;
    Stride = bBitGrid ? (InStride > 0 ? InStride : (Width + 7) / 8) : Width;
    if (bBitGrid)
    {
        ReAllocCloseTable();
        ReAllocOpenTable();
    }
    // One bucket for every key a cell of this grid can have.
    const INT Buckets = Width + Height;
    while (BucketHead.Num() < Buckets)
    {
        BucketHead.AddItem(INDEX_NONE);
        BucketTail.AddItem(INDEX_NONE);
    }
    const INT Words = (Buckets + 63) / 64;
    if (FilledBuckets.Num() < Words)
        FilledBuckets.Add(Words - FilledBuckets.Num());
}

INT CI_PathFinding::TableBytes() const
{
    return bBitGrid ? Stride * Height : Width * Height;
}

void CI_PathFinding::ReAllocTable(TArray<BYTE>& Table) const
{
    const INT Bytes = TableBytes();
    if (Table.Num() < Bytes)
        Table.Add(Bytes - Table.Num());
    if (Bytes > 0)
        std::memset(Table.GetData(), 0, Bytes);
}

void CI_PathFinding::ReAllocCloseTable()
{
    ReAllocTable(CloseTable);
}
void CI_PathFinding::ReAllocOpenTable()
{
    ReAllocTable(OpenTable);
}

bool CI_PathFinding::IsBlocked(INT X, INT Y) const
{
    if (bBitGrid)
        return TestBit(Grid, Y * Stride, X);
    return Grid[Y * Width + X] != 0;
}

FI_PathNode CI_PathFinding::MakeNode(INT X, INT Y, INT Parent) const
{
    return FI_PathNode{X + Y * Width, X, Y, std::abs(EndX - X) + std::abs(EndY - Y), Parent};
}

bool CI_PathFinding::GetPathNode(INT Index, FI_PathNode& Out) const
{
    if (Index < 0 || Index >= PathCount)
        return false;
    Out = Path[Index];
    return true;
}

// Instead of clearing whole tables for every search, the cells and buckets
// that the last search touched are cleared; the tables are clean between
// searches, as if cleared, at a cost that follows the search's size.
void CI_PathFinding::ResetSearch()
{
    if (bBitGrid && CloseTable.Num() > 0)
    {
        for (INT i = 0; i < ClosedCount; i++)
            ClearBit(CloseTable.GetData(), ClosedList[i].Y * Stride, ClosedList[i].X);
    }
    for (INT Bucket = MinBucket; OpenCount > 0 && Bucket <= MaxBucket; Bucket++)
    {
        for (INT Slot = BucketHead[Bucket]; Slot != INDEX_NONE; Slot = OpenSlots[Slot].Next, OpenCount--)
        {
            if (bBitGrid && OpenTable.Num() > 0)
                ClearBit(OpenTable.GetData(), OpenSlots[Slot].Node.Y * Stride, OpenSlots[Slot].Node.X);
        }
        BucketHead[Bucket] = BucketTail[Bucket] = INDEX_NONE;
        FilledBuckets[Bucket >> 6] = 0;
    }
    OpenCount = 0;
    MinBucket = MaxBucket = 0;
    FreeSlot = INDEX_NONE;
    FreshSlot = 0;
    ClosedCount = 0;
    LastClosed = INDEX_NONE;
    PathCount = 0;
    bFound = false;
}

void CI_PathFinding::ResetOpenBuckets(INT InEndX, INT InEndY)
{
    KeyBase = OutsideBy(InEndX, Width) + OutsideBy(InEndY, Height);
}

bool CI_PathFinding::PathFinding(INT InStartX, INT InStartY, INT InEndX, INT InEndY, bool bStraight)
{
    guard(CI_PathFinding::PathFinding);
    ResetSearch();
    if (!Grid || Width <= 0 || Height <= 0)
        return false;
    StartX = InStartX;
    StartY = InStartY;
    EndX = InEndX;
    EndY = InEndY;
    // A start outside the grid would mark cells outside the tables: refused
    // in both modes (straight mode refuses it anyway).
    if (!IsInside(StartX, StartY))
        return false;
    if (bStraight)
    {
        EndX = std::clamp(EndX, 0, Width - 1);
        EndY = std::clamp(EndY, 0, Height - 1);
        Path[0] = MakeNode(StartX, StartY, INDEX_NONE);
        Path[1] = MakeNode(EndX, EndY, 0);
        PathCount = 2;
        return true;
    }
    ResetOpenBuckets(EndX, EndY);
    AddToClosedList(MakeNode(StartX, StartY, INDEX_NONE));
    // The end node is taken and closed after the expansion that found it, so
    // it ends the path (the path from (0, 0) to (599, 0) has 600 nodes).
    while (!bFound)
    {
        if (!AddAdjacent(LastClosed))
            break;
        FI_PathNode Next;
        if (!TakeFromOpenList(Next) || !AddToClosedList(Next))
            break;
    }
    TracePath();
    return PathCount > 0 && bFound;
    unguard;
}

bool CI_PathFinding::AddAdjacent(INT Current)
{
    const FI_PathNode& Node = ClosedList[Current];
    for (const FNeighbour& N : Neighbours)
    {
        const INT X = Node.X + N.Dx;
        const INT Y = Node.Y + N.Dy;
        if (!IsInside(X, Y) || IsBlocked(X, Y))
            continue;
        if (IsBlocked(Node.X + N.SideAx, Node.Y + N.SideAy) &&
            IsBlocked(Node.X + N.SideBx, Node.Y + N.SideBy))
            continue;
        if (bBitGrid &&
            (TestBit(CloseTable.GetData(), Y * Stride, X) || TestBit(OpenTable.GetData(), Y * Stride, X)))
            continue;
        const FI_PathNode Added = MakeNode(X, Y, Current);
        if (!AddToOpenList(Added))
            return false;
        if (Added.Key == 0)
        {
            bFound = true;
            return true;
        }
    }
    return true;
}

bool CI_PathFinding::AddToOpenList(const FI_PathNode& Node)
{
    if (OpenCount >= MaxOpenNodes)
        return false;
    const INT Bucket = Node.Key - KeyBase;
    INT Slot = FreeSlot;
    if (Slot != INDEX_NONE)
        FreeSlot = OpenSlots[Slot].Next;
    else
        Slot = FreshSlot++;
    OpenSlots[Slot].Node = Node;
    if (OpenCount == 0 || Bucket >= MaxBucket)
    {
        // At least the largest key: the far end of its group, taken last.
        OpenSlots[Slot].Next = INDEX_NONE;
        if (BucketTail[Bucket] == INDEX_NONE)
            BucketHead[Bucket] = Slot;
        else
            OpenSlots[BucketTail[Bucket]].Next = Slot;
        BucketTail[Bucket] = Slot;
        if (OpenCount == 0)
            MinBucket = Bucket;
        MaxBucket = Bucket;
    }
    else
    {
        // Otherwise the taken end of its group: newest first.
        OpenSlots[Slot].Next = BucketHead[Bucket];
        if (BucketHead[Bucket] == INDEX_NONE)
            BucketTail[Bucket] = Slot;
        BucketHead[Bucket] = Slot;
        if (Bucket < MinBucket)
            MinBucket = Bucket;
    }
    FilledBuckets[Bucket >> 6] |= QWORD(1) << (Bucket & 63);
    OpenCount++;
    if (bBitGrid)
        SetBit(OpenTable.GetData(), Node.Y * Stride, Node.X);
    return true;
}

INT CI_PathFinding::NextFilledBucket(INT From) const
{
    INT Word = From >> 6;
    QWORD Bits = FilledBuckets[Word] & (~QWORD(0) << (From & 63));
    while (Bits == 0)
        Bits = FilledBuckets[++Word];
    return (Word << 6) + __builtin_ctzll(Bits);
}

bool CI_PathFinding::TakeFromOpenList(FI_PathNode& Out)
{
    if (OpenCount == 0)
        return false;
    const INT Slot = BucketHead[MinBucket];
    Out = OpenSlots[Slot].Node;
    BucketHead[MinBucket] = OpenSlots[Slot].Next;
    OpenSlots[Slot].Next = FreeSlot;
    FreeSlot = Slot;
    OpenCount--;
    if (BucketHead[MinBucket] == INDEX_NONE)
    {
        BucketTail[MinBucket] = INDEX_NONE;
        FilledBuckets[MinBucket >> 6] &= ~(QWORD(1) << (MinBucket & 63));
        if (OpenCount > 0)
            MinBucket = NextFilledBucket(MinBucket + 1);
    }
    if (bBitGrid)
        ClearBit(OpenTable.GetData(), Out.Y * Stride, Out.X);
    return true;
}

// A refused node is not marked: the search ends with it, and the closed list
// alone tells which cells to clear.
bool CI_PathFinding::AddToClosedList(const FI_PathNode& Node)
{
    if (ClosedCount >= MaxClosedNodes)
        return false;
    if (bBitGrid)
        SetBit(CloseTable.GetData(), Node.Y * Stride, Node.X);
    ClosedList[ClosedCount] = Node;
    LastClosed = ClosedCount++;
    return true;
}

void CI_PathFinding::TracePath()
{
    INT Count = 0;
    for (INT i = LastClosed; i != INDEX_NONE; i = ClosedList[i].Parent)
        Count++;
    if (Count > MaxPathNodes)
    {
        PathCount = 0;
        bFound = false;
        return;
    }
    PathCount = Count;
    for (INT i = LastClosed; i != INDEX_NONE; i = ClosedList[i].Parent)
        Path[--Count] = ClosedList[i];
    OptimizePath(MaxSegmentLength);
}

void CI_PathFinding::OptimizePath(INT MaxLength)
{
    if (!bFound)
        CutAtNearestNode();
    if (PathCount <= 2)
        return;
    MergeRuns(MaxLength);
    if (PathCount <= 2)
        return;
    TakeShortcuts(MaxLength);
}

void CI_PathFinding::CutAtNearestNode()
{
    INT Nearest = 0;
    for (INT i = 1; i < PathCount; i++)
    {
        if (Path[i].Key < Path[Nearest].Key)
            Nearest = i;
    }
    if (PathCount > 0)
        PathCount = Nearest + 1;
}

// Keeps the ends of every straight run; a run is also cut where its length
// reaches MaxLength. On a 600-cell row this keeps x = 0, 282, 564 and 599.
void CI_PathFinding::MergeRuns(INT MaxLength)
{
    INT Kept = 2;
    INT Direction = DirectionCode(Path[0], Path[1]);
    INT Run = 0;
    FI_PathNode Prev = Path[1];
    for (INT k = 2; k < PathCount; k++)
    {
        const FI_PathNode Node = Path[k];
        Run = INT(FLOAT(Run) + StepLength(Node.X - Prev.X, Node.Y - Prev.Y));
        const INT StepDirection = DirectionCode(Prev, Node);
        if (StepDirection != Direction || Run >= MaxLength)
        {
            Path[Kept++] = Node;
            Run = 0;
            Direction = StepDirection;
        }
        else
        {
            Path[Kept - 1] = Node;
        }
        Prev = Node;
    }
    PathCount = Kept;
}

// From each kept point, jumps to the farthest later point in free straight
// sight that is nearer than MaxLength. Writes never pass the anchor read
// next, so the pass works in place.
void CI_PathFinding::TakeShortcuts(INT MaxLength)
{
    // trunc(length) < MaxLength holds exactly when the squared length (a
    // whole number) is below MaxLength squared: no root per candidate.
    const SQWORD Limit = SQWORD(MaxLength) * MaxLength;
    const INT Last = PathCount - 1;
    INT Kept = 1;
    INT Anchor = 0;
    while (Anchor < Last - 1)
    {
        const FI_PathNode From = Path[Anchor];
        INT Next = INDEX_NONE;
        for (INT j = Last; j >= Anchor + 2; j--)
        {
            if (SquaredUnits(Path[j].X - From.X, Path[j].Y - From.Y) < Limit &&
                LineIsFree(From.X, From.Y, Path[j].X, Path[j].Y))
            {
                Next = j;
                break;
            }
        }
        if (Next == INDEX_NONE)
            Next = Anchor + 1;
        Path[Kept++] = Path[Next];
        if (Next == Last - 1)
            Path[Kept++] = Path[Last];
        Anchor = Next;
    }
    PathCount = Kept;
}

bool CI_PathFinding::StraightTest(INT X0, INT Y0, INT X1, INT Y1, INT& HitX, INT& HitY, bool bWantFree) const
{
    HitX = 0;
    HitY = 0;
    if (!Grid)
        return false;
    // A cell is a hit when it is not of the wanted kind; cells outside the
    // grid count as blocked.
    return WalkLine(X0, Y0, X1, Y1,
                    [&](INT X, INT Y)
                    {
                        const bool bBlocked = !IsInside(X, Y) || IsBlocked(X, Y);
                        if (bBlocked != bWantFree)
                            return false;
                        HitX = X;
                        HitY = Y;
                        return true;
                    });
}

// The shortcut pass only needs to know whether a line between two cells of
// the grid is free; such a line never leaves the grid.
bool CI_PathFinding::LineIsFree(INT X0, INT Y0, INT X1, INT Y1) const
{
    if (!bBitGrid)
        return WalkLine(X0, Y0, X1, Y1, [this](INT X, INT Y) { return Grid[Y * Width + X] != 0; });
    return WalkLine(X0, Y0, X1, Y1, [this](INT X, INT Y) { return TestBit(Grid, Y * Stride, X); });
}
