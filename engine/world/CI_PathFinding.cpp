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

// A 3 x 3 neighbourhood as a 9-bit mask: bit (dy + 1) * 3 + dx + 1.
constexpr INT MaskBit(INT Dx, INT Dy)
{
    return (Dy + 1) * 3 + Dx + 1;
}

// For every mask of blocked cells around a node, the neighbours that may be
// entered: free ones, diagonals only with one of their two sides free.
struct FStepTable
{
    WORD Allowed[512]{};
    constexpr FStepTable()
    {
        for (INT Blocked = 0; Blocked < 512; Blocked++)
        {
            const auto Free = [Blocked](INT Dx, INT Dy) { return !((Blocked >> MaskBit(Dx, Dy)) & 1); };
            for (const FNeighbour& N : Neighbours)
            {
                if (Free(N.Dx, N.Dy) && (Free(N.SideAx, N.SideAy) || Free(N.SideBx, N.SideBy)))
                    Allowed[Blocked] |= WORD(1u << MaskBit(N.Dx, N.Dy));
            }
        }
    }
};
constexpr FStepTable StepTable;

// Bits X - 1 .. X + 1 of a bit row, X - 1 and X + 1 inside the row.
inline INT RowTriple(const BYTE* Row, INT X)
{
    const INT Word = Row[(X - 1) >> 3] | (Row[(X + 1) >> 3] << 8);
    return (Word >> ((X - 1) & 7)) & 7;
}

// Distance from a coordinate to the nearest one of 0 .. Size - 1.
INT OutsideBy(INT V, INT Size)
{
    return V < 0 ? -V : (V >= Size ? V - (Size - 1) : 0);
}
} // namespace

// A search whose end cannot be reached closes every cell it can reach: on a
// large map some 250,000, 5 MB of the closed list. The lists are written
// whole here, so that the client holds their pages from its start instead
// of taking them at whatever moment its first such search comes.
CI_PathFinding::CI_PathFinding() : OpenSlots{}, ClosedList{}, Path{}, PathReach{} {}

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
// searches, as if cleared, at a cost that follows the search's size (a
// search that touched more cells than a table has bytes clears it whole).
// Every cell reached went through the closed list or an open slot.
void CI_PathFinding::ResetSearch()
{
    if (bBitGrid && CloseTable.Num() > 0)
    {
        BYTE* Closed = CloseTable.GetData();
        BYTE* Reached = OpenTable.GetData();
        if (ClosedCount + FreshSlot > TableBytes())
        {
            std::memset(Closed, 0, TableBytes());
            std::memset(Reached, 0, TableBytes());
        }
        else
        {
            for (INT i = 0; i < ClosedCount; i++)
            {
                ClearBit(Closed, ClosedList[i].Y * Stride, ClosedList[i].X);
                ClearBit(Reached, ClosedList[i].Y * Stride, ClosedList[i].X);
            }
            for (INT i = 0; i < FreshSlot; i++)
                ClearBit(Reached, OpenSlots[i].Node.Y * Stride, OpenSlots[i].Node.X);
        }
    }
    for (INT Bucket = MinBucket; OpenCount > 0 && Bucket <= MaxBucket; Bucket++)
    {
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
        if (!CloseNextOpen())
            break;
    }
    TracePath();
    return PathCount > 0 && bFound;
    unguard;
}

// The blocked cells and the cells already reached around (X, Y), as 3 x 3
// masks; cells outside the grid count as blocked.
inline void CI_PathFinding::Neighbourhood(INT X, INT Y, INT& Blocked, INT& Reached) const
{
    if (bBitGrid && X > 0 && Y > 0 && X < Width - 1 && Y < Height - 1)
    {
        const INT Row = (Y - 1) * Stride;
        const BYTE* Reach = OpenTable.GetData();
        Blocked = RowTriple(Grid + Row, X) | RowTriple(Grid + Row + Stride, X) << 3 |
                  RowTriple(Grid + Row + 2 * Stride, X) << 6;
        Reached = RowTriple(Reach + Row, X) | RowTriple(Reach + Row + Stride, X) << 3 |
                  RowTriple(Reach + Row + 2 * Stride, X) << 6;
        return;
    }
    Blocked = Reached = 0;
    for (INT Dy = -1; Dy <= 1; Dy++)
    {
        for (INT Dx = -1; Dx <= 1; Dx++)
        {
            const INT Cx = X + Dx, Cy = Y + Dy;
            if (!IsInside(Cx, Cy) || IsBlocked(Cx, Cy))
                Blocked |= 1 << MaskBit(Dx, Dy);
            else if (bBitGrid && TestBit(OpenTable.GetData(), Cy * Stride, Cx))
                Reached |= 1 << MaskBit(Dx, Dy);
        }
    }
}

// A cell enters the open table when it is first reached and stays marked
// after it is closed, so that one test tells whether a neighbour is new.
bool CI_PathFinding::AddAdjacent(INT Current)
{
    const INT X = ClosedList[Current].X, Y = ClosedList[Current].Y;
    INT Blocked, Reached;
    Neighbourhood(X, Y, Blocked, Reached);
    const INT Allowed = StepTable.Allowed[Blocked] & ~Reached;
    if (Allowed == 0)
        return true;
    for (const FNeighbour& N : Neighbours)
    {
        if (!((Allowed >> MaskBit(N.Dx, N.Dy)) & 1))
            continue;
        const INT Nx = X + N.Dx, Ny = Y + N.Dy;
        const INT Key = std::abs(EndX - Nx) + std::abs(EndY - Ny);
        if (!AddToOpenList(Nx, Ny, Key, Current))
            return false;
        if (Key == 0)
        {
            bFound = true;
            return true;
        }
    }
    return true;
}

inline bool CI_PathFinding::AddToOpenList(INT X, INT Y, INT Key, INT Parent)
{
    if (OpenCount >= MaxOpenNodes)
        return false;
    const INT Bucket = Key - KeyBase;
    INT Slot = FreeSlot;
    if (Slot != INDEX_NONE)
        FreeSlot = OpenSlots[Slot].Next;
    else
        Slot = FreshSlot++;
    FOpenSlot& Entry = OpenSlots[Slot];
    Entry.Node.CellIdx = X + Y * Width;
    Entry.Node.X = X;
    Entry.Node.Y = Y;
    Entry.Node.Key = Key;
    Entry.Node.Parent = Parent;
    INT* Head = BucketHead.GetData();
    INT* Tail = BucketTail.GetData();
    if (OpenCount == 0 || Bucket >= MaxBucket)
    {
        // At least the largest key: the far end of its group, taken last.
        Entry.Next = INDEX_NONE;
        if (Tail[Bucket] == INDEX_NONE)
            Head[Bucket] = Slot;
        else
            OpenSlots[Tail[Bucket]].Next = Slot;
        Tail[Bucket] = Slot;
        if (OpenCount == 0)
            MinBucket = Bucket;
        MaxBucket = Bucket;
    }
    else
    {
        // Otherwise the taken end of its group: newest first.
        Entry.Next = Head[Bucket];
        if (Head[Bucket] == INDEX_NONE)
            Tail[Bucket] = Slot;
        Head[Bucket] = Slot;
        if (Bucket < MinBucket)
            MinBucket = Bucket;
    }
    FilledBuckets.GetData()[Bucket >> 6] |= QWORD(1) << (Bucket & 63);
    OpenCount++;
    if (bBitGrid)
        SetBit(OpenTable.GetData(), Y * Stride, X);
    return true;
}

INT CI_PathFinding::NextFilledBucket(INT From) const
{
    const QWORD* Filled = FilledBuckets.GetData();
    INT Word = From >> 6;
    QWORD Bits = Filled[Word] & (~QWORD(0) << (From & 63));
    while (Bits == 0)
        Bits = Filled[++Word];
    return (Word << 6) + __builtin_ctzll(Bits);
}

// Takes the open node with the smallest key and closes it; false when the
// open list is empty or the closed list full (the node then leaves both).
bool CI_PathFinding::CloseNextOpen()
{
    if (OpenCount == 0)
        return false;
    INT* Head = BucketHead.GetData();
    const INT Slot = Head[MinBucket];
    const FI_PathNode Node = OpenSlots[Slot].Node;
    Head[MinBucket] = OpenSlots[Slot].Next;
    OpenSlots[Slot].Next = FreeSlot;
    FreeSlot = Slot;
    OpenCount--;
    if (Head[MinBucket] == INDEX_NONE)
    {
        BucketTail.GetData()[MinBucket] = INDEX_NONE;
        FilledBuckets.GetData()[MinBucket >> 6] &= ~(QWORD(1) << (MinBucket & 63));
        if (OpenCount > 0)
            MinBucket = NextFilledBucket(MinBucket + 1);
    }
    if (AddToClosedList(Node))
        return true;
    // Neither list holds it now: its mark would outlive the search.
    if (bBitGrid)
        ClearBit(OpenTable.GetData(), Node.Y * Stride, Node.X);
    return false;
}

// A refused node is not marked: the search ends with it, and the closed list
// alone tells which cells to clear.
bool CI_PathFinding::AddToClosedList(const FI_PathNode& Node)
{
    if (ClosedCount >= MaxClosedNodes)
        return false;
    if (bBitGrid)
    {
        SetBit(CloseTable.GetData(), Node.Y * Stride, Node.X);
        SetBit(OpenTable.GetData(), Node.Y * Stride, Node.X);
    }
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

// A line from an anchor of the shortcut pass: its octant (the major axis and
// the signs, a zero delta counting as positive) and its lengths along the
// major and the minor axis.
struct CI_PathFinding::FLineShape
{
    enum
    {
        NegativeY = 1,
        NegativeX = 2,
        MajorX = 4,
    };
    INT Octant, Major, Minor;

    FLineShape(INT Dx, INT Dy)
    {
        const INT Ax = std::abs(Dx), Ay = std::abs(Dy);
        const bool bMajorX = Ay < Ax;
        Major = bMajorX ? Ax : Ay;
        Minor = bMajorX ? Ay : Ax;
        Octant = (bMajorX ? MajorX : 0) | (Dx < 0 ? NegativeX : 0) | (Dy < 0 ? NegativeY : 0);
    }
    // Whether the line visits the cell Step steps along its major axis and
    // Offset along its minor one: the walk's minor offset after i steps is
    // floor((2 i Minor + Major) / (2 Major)).
    bool Visits(INT Step, INT Offset) const
    {
        if (Step > Major)
            return false;
        // Lines of the shortcut pass are shorter than 282 cells: no overflow.
        const INT Twice = 2 * Step * Minor;
        const INT Low = (2 * Offset - 1) * Major;
        return Low <= Twice && Twice < Low + 2 * Major;
    }
};

// A blocked cell met by a line from the anchor, in that line's octant.
struct CI_PathFinding::FSightBlocker
{
    INT Octant, Step, Offset;
};

// The last few blocked cells met from one anchor, by octant, the one that
// stopped a line last first. A line that visits one of its octant's cells
// is not free: no walk needed.
struct CI_PathFinding::FSightBlockers
{
    enum
    {
        Octants = 8,
        Kept = 4,
    };
    struct FCell
    {
        INT Step, Offset;
    };
    FCell Cells[Octants][Kept];
    INT Count[Octants] = {};

    bool Stop(const FLineShape& Line)
    {
        FCell* List = Cells[Line.Octant];
        for (INT i = 0; i < Count[Line.Octant]; i++)
        {
            if (Line.Visits(List[i].Step, List[i].Offset))
            {
                if (i > 0)
                    std::rotate(List, List + i, List + i + 1);
                return true;
            }
        }
        return false;
    }
    void Add(const FSightBlocker& Blocker)
    {
        FCell* List = Cells[Blocker.Octant];
        INT& N = Count[Blocker.Octant];
        N = std::min(N + 1, INT(Kept));
        std::move_backward(List, List + N - 1, List + N);
        List[0] = FCell{Blocker.Step, Blocker.Offset};
    }
};

// From each kept point, jumps to the farthest later point in free straight
// sight that is nearer than MaxLength. Writes never pass the anchor read
// next, so the pass works in place. Most lines tried from one anchor head
// the same way and are stopped by the same cell near it, so the cells that
// stopped earlier lines are tried first (FSightBlockers).
void CI_PathFinding::TakeShortcuts(INT MaxLength)
{
    // trunc(length) < MaxLength holds exactly when the squared length (a
    // whole number) is below MaxLength squared: no root per candidate.
    const SQWORD Limit = SQWORD(MaxLength) * MaxLength;
    const INT Last = PathCount - 1;
    MeasurePathReach();
    INT Kept = 1;
    INT Anchor = 0;
    while (Anchor < Last - 1)
    {
        const FI_PathNode From = Path[Anchor];
        FSightBlockers Blockers;
        INT Next = INDEX_NONE;
        // A blocked anchor (only the start can be one) sees nothing.
        const INT First = IsBlocked(From.X, From.Y) ? Anchor + 1 : Last;
        for (INT j = First; j >= Anchor + 2; j--)
        {
            const INT Dx = Path[j].X - From.X, Dy = Path[j].Y - From.Y;
            const SQWORD Squared = SquaredUnits(Dx, Dy);
            if (Squared >= Limit)
            {
                j = FirstInReach(Anchor, j, std::sqrt(DOUBLE(Squared)) - MaxLength);
                continue;
            }
            const FLineShape Line(Dx, Dy);
            if (Blockers.Stop(Line))
                continue;
            FSightBlocker Hit;
            if (LineIsFree(From.X, From.Y, Line, Hit))
            {
                Next = j;
                break;
            }
            Blockers.Add(Hit);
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

// The length of the path from its first node to each node, an upper bound
// of the straight distance between any two of them.
void CI_PathFinding::MeasurePathReach()
{
    PathReach[0] = 0.0;
    for (INT i = 1; i < PathCount; i++)
        PathReach[i] = PathReach[i - 1] +
                       std::sqrt(DOUBLE(SquaredUnits(Path[i].X - Path[i - 1].X, Path[i].Y - Path[i - 1].Y)));
}

// Node J lies Beyond units past the reach of the anchor. A node before J
// that the path reaches from it in less than that lies beyond the reach too;
// gives the index above the first node that may not (one unit of margin for
// the rounding of the sums).
INT CI_PathFinding::FirstInReach(INT Anchor, INT J, DOUBLE Beyond) const
{
    const DOUBLE Bound = PathReach[J] - (Beyond - 1.0);
    const DOUBLE* Begin = PathReach + Anchor + 1;
    // The last node at or before J - 1 whose reach is at most Bound.
    const DOUBLE* Found = std::upper_bound(Begin, PathReach + J, Bound);
    return INT(Found - PathReach);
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
// the grid is free, not which cell is hit first, and such a line never
// leaves the grid. So the walk runs from the first end with the Bresenham
// rule for every line (an axis line covers the same cells either way), over
// cell positions in the grid, the minor step taken without a branch. A
// blocked cell is reported by its steps along the line's two axes.
bool CI_PathFinding::LineIsFree(INT X0, INT Y0, const FLineShape& Line, FSightBlocker& Hit) const
{
    const INT RowCells = bBitGrid ? Stride * 8 : Width;
    const INT StepX = Line.Octant & FLineShape::NegativeX ? -1 : 1;
    const INT StepY = Line.Octant & FLineShape::NegativeY ? -RowCells : RowCells;
    const bool bMajorX = Line.Octant & FLineShape::MajorX;
    const INT MajorStep = bMajorX ? StepX : StepY, MinorStep = bMajorX ? StepY : StepX;
    const INT Major = Line.Major, Minor = Line.Minor;
    const auto Walk = [&](auto&& Blocked)
    {
        INT Cell = Y0 * RowCells + X0, Offset = 0;
        for (INT i = 0, Error = 0; i <= Major; i++)
        {
            if (i > 0)
            {
                Cell += MajorStep;
                Error += Minor;
                const INT Take = -INT(2 * Error >= Major);
                Cell += MinorStep & Take;
                Error -= Major & Take;
                Offset -= Take;
            }
            if (Blocked(Cell))
            {
                Hit = FSightBlocker{Line.Octant, i, Offset};
                return false;
            }
        }
        return true;
    };
    if (!bBitGrid)
        return Walk([this](INT Cell) { return Grid[Cell] != 0; });
    return Walk([this](INT Cell) { return (Grid[Cell >> 3] >> (Cell & 7)) & 1; });
}
