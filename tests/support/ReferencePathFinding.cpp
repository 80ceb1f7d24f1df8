// The literal path finder: every step as the original takes it, with no
// structure of its own beyond the fixed arrays.
#include "ReferencePathFinding.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

namespace ZkTest
{
namespace
{
// Sixteen units a cell, cut to a whole number: (3, 4) gives 80 and (1, 1) gives 22.
INT Length(INT Dx, INT Dy)
{
    const FLOAT Ux = FLOAT(16 * std::abs(Dx)), Uy = FLOAT(16 * std::abs(Dy));
    return INT(std::sqrt(Ux * Ux + Uy * Uy));
}
// Keeps the fraction, which OptimizePath drops only after adding the step to its running sum.
FLOAT StepLength(INT Dx, INT Dy)
{
    const FLOAT Ux = FLOAT(16 * std::abs(Dx)), Uy = FLOAT(16 * std::abs(Dy));
    return std::sqrt(Ux * Ux + Uy * Uy);
}
// One code for each pair of signs, 8 for no movement. The callers only compare codes for equality,
// and the size of the offset does not count: (1, 5) and (3, 1) both give 3.
INT Direction(INT Dx, INT Dy)
{
    if (Dx == 0)
        return Dy < 0 ? 0 : (Dy > 0 ? 1 : 8);
    if (Dx > 0)
        return Dy < 0 ? 2 : (Dy > 0 ? 3 : 4);
    return Dy < 0 ? 5 : (Dy > 0 ? 6 : 7);
}
} // namespace

FReferencePathFinding::FReferencePathFinding()
    : OpenList(CI_PathFinding::MaxOpenNodes), ClosedList(CI_PathFinding::MaxClosedNodes),
      Path(CI_PathFinding::MaxPathNodes)
{
}

void FReferencePathFinding::SetObstacleData(const BYTE* InGrid, INT InWidth, INT InHeight, bool bInBitGrid,
                                            INT InStride)
{
    // The grid is not copied, so the caller's memory must stay valid for as long as searches and
    // line tests use it.
    Grid = InGrid;
    Width = InWidth;
    Height = InHeight;
    bBitGrid = bInBitGrid;
    // Bytes in a row: a bit grid 20 cells wide takes 3 unless the caller gives its own stride.
    Stride = bBitGrid ? (InStride > 0 ? InStride : (Width + 7) / 8) : Width;
    if (bBitGrid)
        ReAllocTables();
}

void FReferencePathFinding::ReAllocTables()
{
    // The two mark tables use the grid's own row layout, so one index formula serves all three.
    // They only grow, and the part in use is zeroed for every search, or cells marked by the last
    // one would be skipped.
    const size_t Bytes = size_t(Stride) * size_t(Height);
    if (CloseTable.size() < Bytes)
    {
        CloseTable.resize(Bytes);
        OpenTable.resize(Bytes);
    }
    std::memset(CloseTable.data(), 0, Bytes);
    std::memset(OpenTable.data(), 0, Bytes);
}

bool FReferencePathFinding::Inside(INT X, INT Y) const
{
    return X >= 0 && Y >= 0 && X < Width && Y < Height;
}

bool FReferencePathFinding::Blocked(INT X, INT Y) const
{
    // No range check here: callers test Inside first. On a bit grid X = 10 is bit 2 of the row's
    // second byte.
    if (bBitGrid)
        return (Grid[Y * Stride + X / 8] & (1 << (X % 8))) != 0;
    return Grid[Y * Width + X] != 0;
}

bool FReferencePathFinding::InTable(const std::vector<BYTE>& Table, INT X, INT Y) const
{
    return (Table[Y * Stride + X / 8] & (1 << (X % 8))) != 0;
}

void FReferencePathFinding::Mark(std::vector<BYTE>& Table, INT X, INT Y, bool bOn)
{
    if (bOn)
        Table[Y * Stride + X / 8] |= BYTE(1 << (X % 8));
    else
        Table[Y * Stride + X / 8] &= BYTE(~(1 << (X % 8)));
}

bool FReferencePathFinding::GetPathNode(INT Index, FI_PathNode& Out) const
{
    if (PathCount <= 0 || Index < 0 || Index > PathCount - 1)
        return false;
    Out = Path[Index];
    return true;
}

// A greedy search: the next cell is the one with the fewest cells left to the end, and the
// distance already walked does not count, so the path need not be the shortest. A false result can
// still leave a usable partial path, ending at the node nearest to the end.
bool FReferencePathFinding::PathFinding(INT StartX, INT StartY, INT InEndX, INT InEndY, bool bStraight)
{
    OpenCount = 0;
    ClosedCount = 0;
    PathCount = 0;
    LastClosed = -1;
    bFound = false;
    if (bBitGrid)
        ReAllocTables();
    if (!Grid)
        return false;
    // Only the start must lie on the grid. An end that is outside or blocked is never reached, and
    // the search then gives a partial path.
    if (!Inside(StartX, StartY))
        return false;
    EndX = InEndX;
    EndY = InEndY;
    // No search and no obstacle test: the end is pulled into the grid and the path is just the two
    // points. This returns true although bFound stays false.
    if (bStraight)
    {
        EndX = EndX < 0 ? 0 : (EndX > Width - 1 ? Width - 1 : EndX);
        EndY = EndY < 0 ? 0 : (EndY > Height - 1 ? Height - 1 : EndY);
        Path[0] = {StartX + StartY * Width, StartX, StartY, std::abs(EndX - StartX) + std::abs(EndY - StartY),
                   -1};
        Path[1] = {EndX + EndY * Width, EndX, EndY, 0, 0};
        PathCount = 2;
        return true;
    }
    // Key is the distance in columns plus rows: from (2, 3) to (5, 1) it is 3 + 2 = 5. Parent -1
    // ends the walk back.
    FI_PathNode Start = {StartX + StartY * Width, StartX, StartY,
                         std::abs(EndX - StartX) + std::abs(EndY - StartY), -1};
    AddToClosedList(Start);
    INT Current = LastClosed;
    while (!bFound)
    {
        if (!AddAdjacent(Current))
            break;
        if (OpenCount == 0)
            break;
        // The list runs from the highest key to the lowest, so the best node is last and is
        // removed by lowering the count. An end cell just queued has key 0 and is taken here in
        // the same round, which puts it on the closed list before the loop stops.
        FI_PathNode Node = OpenList[OpenCount - 1];
        OpenCount--;
        if (bBitGrid)
            Mark(OpenTable, Node.X, Node.Y, false);
        if (!AddToClosedList(Node))
            break;
        Current = LastClosed;
    }

    INT Count = 0;
    for (INT i = LastClosed; i != -1; i = ClosedList[i].Parent)
        Count++;
    // A path too long for the array is refused as a whole, not cut.
    if (Count > CI_PathFinding::MaxPathNodes)
    {
        PathCount = 0;
        return false;
    }
    PathCount = Count;
    // Parents lead from the last node back to the start, so the array is filled from its end.
    for (INT i = LastClosed; i != -1; i = ClosedList[i].Parent)
        Path[--Count] = ClosedList[i];
    OptimizePath(4500);
    return bFound;
}

bool FReferencePathFinding::AddAdjacent(INT Current)
{
    const INT X = ClosedList[Current].X, Y = ClosedList[Current].Y;
    // Even places are the diagonals, odd ones the straight neighbours. The order settles which of
    // several cells with equal keys is taken first, so changing it changes the paths.
    const INT Nx[8] = {X - 1, X, X + 1, X + 1, X + 1, X, X - 1, X - 1};
    const INT Ny[8] = {Y - 1, Y - 1, Y - 1, Y, Y + 1, Y + 1, Y + 1, Y};
    for (INT n = 0; n < 8; n++)
    {
        const INT Ax = Nx[n], Ay = Ny[n];
        if (!Inside(Ax, Ay) || Blocked(Ax, Ay))
            continue;
        // A diagonal step is refused only when both cells beside it are blocked; with one of them
        // free it may pass the corner. These cells need no Inside test, as the current cell and
        // the diagonal one are both on the grid.
        if (n == 0 && Blocked(X, Y - 1) && Blocked(X - 1, Y))
            continue;
        if (n == 2 && Blocked(X, Y - 1) && Blocked(X + 1, Y))
            continue;
        if (n == 4 && Blocked(X + 1, Y) && Blocked(X, Y + 1))
            continue;
        if (n == 6 && Blocked(X, Y + 1) && Blocked(X - 1, Y))
            continue;
        // Only a bit grid has marks. On a byte grid a cell can be queued repeatedly, and a search
        // without success then ends when a list is full or the open list runs empty.
        if (bBitGrid && (InTable(CloseTable, Ax, Ay) || InTable(OpenTable, Ax, Ay)))
            continue;
        FI_PathNode Node = {Ax + Ay * Width, Ax, Ay, std::abs(EndX - Ax) + std::abs(EndY - Ay), Current};
        if (!AddToOpenList(Node))
            return false;
        if (Node.Key == 0)
        {
            bFound = true;
            return true;
        }
    }
    return true;
}

bool FReferencePathFinding::AddToOpenList(const FI_PathNode& Node)
{
    if (OpenCount >= CI_PathFinding::MaxOpenNodes)
        return false;
    FI_PathNode* List = OpenList.data();
    // Equal keys are not treated alike: a node equal to the first goes in front of it and is taken
    // after it, while one equal to the last goes behind it and is taken next.
    if (OpenCount == 0)
    {
        List[0] = Node;
    }
    else if (Node.Key >= List[0].Key)
    {
        std::memmove(List + 1, List, OpenCount * sizeof(FI_PathNode));
        List[0] = Node;
    }
    else if (Node.Key <= List[OpenCount - 1].Key)
    {
        List[OpenCount] = Node;
    }
    else
    {
        // Stops behind the last key that is not lower: 7 put into 9 7 4 gives 9 7 7 4. The loop
        // needs no bound because the last key is known to be lower than the new one.
        INT i = 0;
        while (List[i + 1].Key >= Node.Key)
            i++;
        std::memmove(List + i + 2, List + i + 1, (OpenCount - i - 1) * sizeof(FI_PathNode));
        List[i + 1] = Node;
    }
    OpenCount++;
    if (bBitGrid)
        Mark(OpenTable, Node.X, Node.Y, true);
    return true;
}

bool FReferencePathFinding::AddToClosedList(const FI_PathNode& Node)
{
    if (bBitGrid)
        Mark(CloseTable, Node.X, Node.Y, true);
    if (ClosedCount >= CI_PathFinding::MaxClosedNodes)
        return false;
    ClosedList[ClosedCount] = Node;
    // Stays at the last node accepted when the list is full, so the path can still be walked back
    // from there.
    LastClosed = ClosedCount;
    ClosedCount++;
    return true;
}

void FReferencePathFinding::OptimizePath(INT MaxLength)
{
    if (!bFound)
    {
        // Without success the path is cut behind its lowest key, the first one on a tie: keys 9 6
        // 4 5 7 keep three nodes.
        INT Best = 0;
        for (INT i = 0; i < PathCount; i++)
        {
            if (Path[i].Key < Path[Best].Key)
                Best = i;
        }
        PathCount = Best + 1;
    }
    if (PathCount <= 2)
        return;

    // First pass: steps in one direction become one run, of which only the end is kept.
    std::vector<FI_PathNode> Runs;
    Runs.push_back(Path[0]);
    Runs.push_back(Path[1]);
    INT Dir = Direction(Path[1].X - Path[0].X, Path[1].Y - Path[0].Y);
    INT Running = 0;
    for (INT k = 2; k < PathCount; k++)
    {
        const INT Dx = Path[k].X - Path[k - 1].X, Dy = Path[k].Y - Path[k - 1].Y;
        // Cut to a whole number after each step, so diagonal steps add 22 each and the 205th
        // reaches 4500 (4510). The path's very first step is not counted.
        Running = INT(FLOAT(Running) + StepLength(Dx, Dy));
        const INT StepDir = Direction(Dx, Dy);
        if (StepDir != Dir || Running >= MaxLength)
        {
            // The previous run's end stays as the corner, and this node becomes the end of a new
            // run, moved on while the direction holds.
            Runs.push_back(Path[k]);
            Running = 0;
            Dir = StepDir;
        }
        else
        {
            Runs.back() = Path[k];
        }
    }
    PathCount = INT(Runs.size());
    for (INT i = 0; i < PathCount; i++)
        Path[i] = Runs[i];
    if (PathCount <= 2)
        return;

    std::vector<FI_PathNode> Out;
    Out.push_back(Runs[0]);
    const INT Last = PathCount - 1;
    INT A = 0;
    while (A < Last - 1)
    {
        INT Found = -1;
        // Second pass: from A, the farthest point in free sight and under MaxLength is tried
        // first, and the points between are dropped. A + 1 is not tried, as it is the fallback
        // below.
        for (INT j = Last; j >= A + 2; j--)
        {
            INT Hx, Hy;
            if (StraightTest(Runs[A].X, Runs[A].Y, Runs[j].X, Runs[j].Y, Hx, Hy, true) &&
                Length(Runs[j].X - Runs[A].X, Runs[j].Y - Runs[A].Y) < MaxLength)
            {
                Found = j;
                break;
            }
        }
        if (Found != -1)
        {
            Out.push_back(Runs[Found]);
            // The outer loop ends once A reaches Last - 1, so the final point has to be added
            // here.
            if (Found == Last - 1)
                Out.push_back(Runs[Last]);
            A = Found;
        }
        else
        {
            A = A + 1;
            Out.push_back(Runs[A]);
            if (A == Last - 1)
            {
                Out.push_back(Runs[Last]);
                break;
            }
        }
    }
    // Out takes points of Runs in rising order, each at most once, so it fits where the longer
    // path was.
    PathCount = INT(Out.size());
    for (INT i = 0; i < PathCount; i++)
        Path[i] = Out[i];
}

// With bWantFree the line passes when its cells are all free, otherwise when they are all blocked;
// cells off the grid count as blocked. HitX and HitY hold the first cell that breaks this, and
// stay 0 when none does.
bool FReferencePathFinding::StraightTest(INT X0, INT Y0, INT X1, INT Y1, INT& HitX, INT& HitY,
                                         bool bWantFree) const
{
    HitX = 0;
    HitY = 0;
    if (!Grid)
        return false;
    auto Stop = [&](INT X, INT Y)
    {
        const bool bBlocked = !Inside(X, Y) || Blocked(X, Y);
        if (bWantFree ? bBlocked : !bBlocked)
        {
            HitX = X;
            HitY = Y;
            return true;
        }
        return false;
    };
    if (X0 == X1)
    {
        // Runs from the lower to the higher coordinate whatever the direction, so the reported hit
        // is the lowest one and not necessarily the nearest to the start. The row case below does
        // the same.
        for (INT Y = (Y0 < Y1 ? Y0 : Y1); Y <= (Y0 < Y1 ? Y1 : Y0); Y++)
        {
            if (Stop(X0, Y))
                return false;
        }
        return true;
    }
    if (Y0 == Y1)
    {
        for (INT X = (X0 < X1 ? X0 : X1); X <= (X0 < X1 ? X1 : X0); X++)
        {
            if (Stop(X, Y0))
                return false;
        }
        return true;
    }
    const INT Dx = std::abs(X1 - X0), Dy = std::abs(Y1 - Y0);
    const INT Sx = X1 > X0 ? 1 : -1, Sy = Y1 > Y0 ? 1 : -1;
    INT X = X0, Y = Y0, Err = 0;
    if (Stop(X, Y))
        return false;
    if (Dy < Dx)
    {
        while (X != X1)
        {
            X += Sx;
            // Steps along the longer axis and moves sideways once the error reaches half a cell:
            // (0, 0) to (4, 2) visits (1, 1), (2, 1), (3, 2) and (4, 2). A diagonal step tests
            // only the cell it lands on.
            Err += Dy;
            if (2 * Err >= Dx)
            {
                Y += Sy;
                Err -= Dx;
            }
            if (Stop(X, Y))
                return false;
        }
    }
    else
    {
        while (Y != Y1)
        {
            Y += Sy;
            Err += Dx;
            if (2 * Err >= Dy)
            {
                X += Sx;
                Err -= Dy;
            }
            if (Stop(X, Y))
                return false;
        }
    }
    return true;
}
} // namespace ZkTest

namespace ZkTest
{
// Rows are rounded up to whole bytes, the same stride SetObstacleData works out when given none.
FPathGrid::FPathGrid(INT InWidth, INT InHeight)
    : Width(InWidth), Height(InHeight), Stride((InWidth + 7) / 8), Bits(size_t(Stride) * InHeight, 0)
{
}

bool FPathGrid::Blocked(INT X, INT Y) const
{
    return X < 0 || Y < 0 || X >= Width || Y >= Height || (Bits[Y * Stride + X / 8] >> (X % 8)) & 1;
}

void FPathGrid::Set(INT X, INT Y, bool bBlocked)
{
    // Cells off the grid are ignored, so Enclose and the door cutting may run over the edge.
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return;
    if (bBlocked)
        Bits[Y * Stride + X / 8] |= BYTE(1 << (X % 8));
    else
        Bits[Y * Stride + X / 8] &= BYTE(~(1 << (X % 8)));
}

void FPathGrid::Enclose(INT X, INT Y, INT Radius)
{
    // Draws the border of a square of side 2 * Radius + 1 and leaves the inside alone: radius 2
    // blocks 16 cells around a 3 by 3 area.
    for (INT i = -Radius; i <= Radius; i++)
    {
        Set(X + i, Y - Radius, true);
        Set(X + i, Y + Radius, true);
        Set(X - Radius, Y + i, true);
        Set(X + Radius, Y + i, true);
    }
}

FPathGrid MakePathGrid(EPathGridKind Kind, unsigned Seed, INT Size)
{
    FPathGrid Grid(Size, Size);
    // The generator's sequence is fixed by the C++ standard and reduced with %, so a seed gives
    // the same grid with every library. Adding or reordering draws changes the grids of existing
    // seeds.
    std::mt19937 Rng(Seed);
    const auto Fill = [&](unsigned Percent)
    {
        for (INT Y = 0; Y < Size; Y++)
        {
            for (INT X = 0; X < Size; X++)
            {
                if (Rng() % 100 < Percent)
                    Grid.Set(X, Y, true);
            }
        }
    };
    switch (Kind)
    {
    case EPathGridKind::Open:
        break;
    case EPathGridKind::Blocks10:
        Fill(10);
        break;
    case EPathGridKind::Blocks20:
        Fill(20);
        break;
    case EPathGridKind::Rooms:
        // Walls every RoomSize cells, each wall of each room with a door of
        // three cells at a random place.
        for (INT Wall = RoomSize; Wall < Size; Wall += RoomSize)
        {
            for (INT i = 0; i < Size; i++)
            {
                Grid.Set(Wall, i, true);
                Grid.Set(i, Wall, true);
            }
            for (INT Room = 0; Room < Size; Room += RoomSize)
            {
                // Doors start 1 to RoomSize - 4 cells into the room and so end by RoomSize - 2.
                // They never touch a crossing wall, and walls drawn in later rounds cannot close
                // them.
                const INT DoorA = Room + 1 + INT(Rng() % (RoomSize - 4));
                const INT DoorB = Room + 1 + INT(Rng() % (RoomSize - 4));
                for (INT d = 0; d < 3; d++)
                {
                    Grid.Set(Wall, DoorA + d, false);
                    Grid.Set(DoorB + d, Wall, false);
                }
            }
        }
        break;
    }
    return Grid;
}

const char* PathGridName(EPathGridKind Kind)
{
    switch (Kind)
    {
    case EPathGridKind::Open:
        return "Open";
    case EPathGridKind::Blocks10:
        return "Blocks10";
    case EPathGridKind::Blocks20:
        return "Blocks20";
    case EPathGridKind::Rooms:
        return "Rooms";
    }
    // Reached only by a value outside the enumeration.
    return "";
}
} // namespace ZkTest
