// The map manager's route planner: checks the ends, joins the legs of the
// prime path turns with grid searches on their surfaces, chooses between the
// route through the floor contacts and the plain terrain route, and cuts
// over-long segments. Clicks, movement messages, pets and scene travel plan
// their routes here.
#include <cmath>
#include <cstdlib>

#include "world/CI_PathFinding.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/MapPathTurn.h"

using ZkMap::PATHTURN_Floor;
using ZkMap::PATHTURN_Terrain;

namespace
{
using FI_PathTurn = ZkMap::FI_PathTurn;

bool SameSurface(const FI_PathTurn& A, const FI_PathTurn& B)
{
    return A.Type == B.Type && (A.Type != PATHTURN_Floor || A.ID == B.ID);
}

FLOAT Distance2D(const FI_PathTurn& A, const FI_PathTurn& B)
{
    return (B.Loc - A.Loc).Size2D();
}

// The sums the choice between the routes compares: the X-Y length and the
// sum of the squared X-Y steps, both over steps on one surface.
FLOAT SurfaceLength(const FI_PathTurn* Turns, int Count)
{
    FLOAT Length = 0.f;
    for (int i = 1; i < Count; i++)
    {
        if (SameSurface(Turns[i - 1], Turns[i]))
            Length += Distance2D(Turns[i - 1], Turns[i]);
    }
    return Length;
}

DOUBLE SurfaceSquares(const FI_PathTurn* Turns, int Count)
{
    DOUBLE Sum = 0.0;
    for (int i = 1; i < Count; i++)
    {
        if (!SameSurface(Turns[i - 1], Turns[i]))
            continue;
        const DOUBLE Dx = Turns[i].Loc.X - Turns[i - 1].Loc.X, Dy = Turns[i].Loc.Y - Turns[i - 1].Loc.Y;
        Sum += Dx * Dx + Dy * Dy;
    }
    return Sum;
}
// The first free cell on the line from (X0, Y0) towards (X1, Y1), walked
// from the first end with the finder's line rule. The finder's own test
// walks an axis line from its smaller end, which would give the player's own
// cell for a click to its right or below it; a blocked end must move back
// towards the player on every line. Cells outside the grid count as blocked.
bool FirstFreeCellTowards(const CI_PathFinding& Finder, INT X0, INT Y0, INT X1, INT Y1, INT& OutX, INT& OutY)
{
    const INT Dx = std::abs(X1 - X0), Dy = std::abs(Y1 - Y0);
    const INT Sx = X1 > X0 ? 1 : (X1 < X0 ? -1 : 0), Sy = Y1 > Y0 ? 1 : (Y1 < Y0 ? -1 : 0);
    const bool bMajorX = Dy < Dx;
    const INT Major = bMajorX ? Dx : Dy, Minor = bMajorX ? Dy : Dx;
    INT X = X0, Y = Y0, Error = 0;
    for (INT i = 0; i <= Major; i++)
    {
        if (i > 0)
        {
            X += bMajorX ? Sx : 0;
            Y += bMajorX ? 0 : Sy;
            Error += Minor;
            if (2 * Error >= Major)
            {
                X += bMajorX ? 0 : Sx;
                Y += bMajorX ? Sy : 0;
                Error -= Major;
            }
        }
        if (Finder.IsInside(X, Y) && !Finder.IsBlocked(X, Y))
        {
            OutX = X;
            OutY = Y;
            return true;
        }
    }
    return false;
}
} // namespace

bool CI_ZKGameMapDataManager::CheckStartEndTurn(const FI_PathTurn& InStart, const FI_PathTurn& InEnd,
                                                FI_PathTurn& OutStart, FI_PathTurn& OutEnd)
{
    guard(CI_ZKGameMapDataManager::CheckStartEndTurn);
    if (!CheckStartTurn(InStart))
        return false;
    OutStart = InStart;
    bool bEnd = false;
    if (InEnd.Type == PATHTURN_Floor)
        bEnd = CheckFloorEnd(InStart, InEnd, OutEnd);
    else if (InEnd.Type == PATHTURN_Terrain)
        bEnd = CheckTerrainEnd(InStart, InEnd, OutEnd);
    if (!bEnd)
        return false;
    return OutStart.Type != OutEnd.Type || OutStart.Xindex != OutEnd.Xindex ||
           OutStart.Yindex != OutEnd.Yindex;
    unguard;
}

// A blocked end on a floor moves to the first free floor cell met on the way
// from the end back to the start, over the part of that line on the floor.
bool CI_ZKGameMapDataManager::CheckFloorEnd(const FI_PathTurn& InStart, const FI_PathTurn& InEnd,
                                            FI_PathTurn& OutEnd)
{
    CI_ZKGameMapFloor* Floor = FindFloor(InEnd.ID);
    if (!Floor)
        return false;
    if (!Floor->IsObstacle(InEnd.Loc))
    {
        OutEnd = InEnd;
        return true;
    }
    const FBox& Box = Floor->GetBox();
    const bool bInBox = Box.IsValid && InEnd.Loc.X >= Box.Min.X && InEnd.Loc.X <= Box.Max.X &&
                        InEnd.Loc.Y >= Box.Min.Y && InEnd.Loc.Y <= Box.Max.Y;
    FVector First = InEnd.Loc, Last = InEnd.Loc;
    int FirstX, FirstY, LastX, LastY, FreeX, FreeY;
    if (!bInBox || !Floor->LineIntersectFloor(InEnd.Loc, InStart.Loc, First, Last) ||
        !Floor->GetXYIndex(First, FirstX, FirstY, false) || !Floor->GetXYIndex(Last, LastX, LastY, false) ||
        !SetFinderSurface(InEnd))
        return false;
    if (!FirstFreeCellTowards(*PathFinder, FirstX, FirstY, LastX, LastY, FreeX, FreeY))
        return false;
    OutEnd = FI_PathTurn();
    OutEnd.Type = PATHTURN_Floor;
    OutEnd.ID = InEnd.ID;
    OutEnd.Xindex = FreeX;
    OutEnd.Yindex = FreeY;
    OutEnd.Loc = Floor->GetVertex(FreeX, FreeY);
    return true;
}

// A blocked end on the terrain moves to the first free cell on the line from
// the end's cell to the start's.
bool CI_ZKGameMapDataManager::CheckTerrainEnd(const FI_PathTurn& InStart, const FI_PathTurn& InEnd,
                                              FI_PathTurn& OutEnd)
{
    if (!Terrain)
        return false;
    if (InStart.Type == PATHTURN_Floor)
    {
        CI_ZKGameMapFloor* StartFloor = FindFloor(InStart.ID);
        if (!StartFloor || !StartFloor->HaveContact(CONTACT_Terrain))
            return false;
    }
    if (!IsObstacle(InEnd.Loc))
    {
        OutEnd = InEnd;
        return true;
    }
    int FreeX, FreeY;
    if (Terrain->IsOutSide(InEnd.Loc) || !SetFinderSurface(InEnd) ||
        !FirstFreeCellTowards(*PathFinder, InEnd.Xindex, InEnd.Yindex, InStart.Xindex, InStart.Yindex, FreeX,
                              FreeY))
        return false;
    OutEnd = FI_PathTurn();
    OutEnd.Type = PATHTURN_Terrain;
    OutEnd.Xindex = FreeX;
    OutEnd.Yindex = FreeY;
    OutEnd.ID = FreeY * TerrainWidth() + FreeX;
    OutEnd.Loc = Terrain->GetVertex(FreeX, FreeY);
    return true;
}

// Gives the path finder the obstacle bitmap of the turn's surface: the
// terrain's, or the floor's with one cell fewer than its vertices each way.
bool CI_ZKGameMapDataManager::SetFinderSurface(const FI_PathTurn& Turn)
{
    if (Turn.Type == PATHTURN_Terrain)
    {
        if (!ObstacleBits)
            return false;
        PathFinder->SetObstacleData(ObstacleBits, ObstacleWidth, ObstacleHeight, true, ObstacleStride);
        return true;
    }
    CI_ZKGameMapFloor* Floor = FindFloor(Turn.ID);
    if (!Floor)
        return false;
    int Columns, Rows;
    Floor->GetQuad(Columns, Rows);
    const int Width = Columns - 1, Height = Rows - 1, Stride = Floor->GetObstacleStride();
    // A bitmap shorter than its rows would be read past its end: refused.
    if (Width <= 0 || Height <= 0 || Stride < (Width + 7) / 8 ||
        Floor->GetObstacleBytes() < static_cast<long long>(Stride) * Height)
        return false;
    PathFinder->SetObstacleData(Floor->GetObstacleBits(), Width, Height, true, Stride);
    return true;
}

bool CI_ZKGameMapDataManager::PathFinding(const FI_PathTurn& InStart, const FI_PathTurn& InEnd,
                                          FI_PathTurn* Out, int Capacity, int& Count)
{
    guard(CI_ZKGameMapDataManager::PathFinding);
    RouteCursor = 0;
    if (!CheckStartEndTurn(InStart, InEnd, StartTurn, EndTurn))
        return false;
    RouteA.Count = RouteB.Count = 0;
    if (!GetPrimePathTurns())
        return false;
    const bool bRouteB = PrimeCount2 >= 2 && SearchRoute(2, RouteB, false);
    // The route through the floors is not searched when its prime turns
    // alone are already longer than the terrain route.
    const bool bTryA =
        PrimeCount1 >= 2 && !(bRouteB && ListLongerThan(1, SurfaceLength(RouteB.Turns, RouteB.Count)));
    const bool bRouteA = bTryA && SearchRoute(1, RouteA, bStraightTerrainLegs);
    const FRoute* Chosen = nullptr;
    if (bRouteA && bRouteB)
    {
        const DOUBLE SquaresA = SurfaceSquares(RouteA.Turns, RouteA.Count);
        const DOUBLE SquaresB = SurfaceSquares(RouteB.Turns, RouteB.Count);
        Chosen = SquaresB < SquaresA || (SquaresA != 0.0 && RouteB.Count < RouteA.Count) ? &RouteB : &RouteA;
    }
    else if (bRouteA || bRouteB)
        Chosen = bRouteA ? &RouteA : &RouteB;
    if (!Chosen || !Out || Capacity <= 0)
        return false;
    // From each cell's vertex to its centre.
    Count = Chosen->Count < Capacity ? Chosen->Count : Capacity;
    for (int i = 0; i < Count; i++)
    {
        Out[i] = Chosen->Turns[i];
        Out[i].Loc += FVector(8.f, 8.f, 0.f);
    }
    if (Count < 2)
        return false;
    Count = SplitLongSegments(Out, Capacity, Count);
    return true;
    unguard;
}

// Whether the running X-Y length of a prime list, over its steps on one
// surface, exceeds Length.
bool CI_ZKGameMapDataManager::ListLongerThan(int List, FLOAT Length) const
{
    const FI_PathTurn* Turns = List == 1 ? PrimeTurns1 : PrimeTurns2;
    const int Count = List == 1 ? PrimeCount1 : PrimeCount2;
    FLOAT Running = 0.f;
    for (int i = 1; i < Count; i++)
    {
        if (SameSurface(Turns[i - 1], Turns[i]))
            Running += Distance2D(Turns[i - 1], Turns[i]);
        if (Running > Length)
            return true;
    }
    return false;
}

// Searches every leg (turns 0 and 1, 2 and 3, ...) of a prime list on its
// first turn's surface and appends the found cells; a last unpaired turn is
// left out.
bool CI_ZKGameMapDataManager::SearchRoute(int List, FRoute& Route, bool bStraightTerrain)
{
    const FI_PathTurn* Turns = List == 1 ? PrimeTurns1 : PrimeTurns2;
    const int Count = List == 1 ? PrimeCount1 : PrimeCount2;
    Route.Count = 0;
    for (int Leg = 0; Leg + 1 < Count; Leg += 2)
    {
        const FI_PathTurn& From = Turns[Leg];
        const FI_PathTurn& To = Turns[Leg + 1];
        if (!SetFinderSurface(From))
            return false;
        const bool bStraight = bStraightTerrain && From.Type == PATHTURN_Terrain;
        const bool bFound =
            PathFinder->PathFinding(From.Xindex, From.Yindex, To.Xindex, To.Yindex, bStraight);
        // The nodes of a failed search are kept too, as the planner always
        // kept them; the route fails all the same.
        if (!AppendLeg(From, To, Route) || !bFound)
            return false;
    }
    return true;
}

// Appends the finder's path as turns of the leg's surface.
bool CI_ZKGameMapDataManager::AppendLeg(const FI_PathTurn& From, const FI_PathTurn& To, FRoute& Route)
{
    CI_ZKGameMapFloor* Floor = From.Type == PATHTURN_Floor ? FindFloor(From.ID) : nullptr;
    if (From.Type == PATHTURN_Floor ? !Floor : !Terrain)
        return false;
    const int Nodes = PathFinder->GetPathNodeCount();
    for (int i = 0; i < Nodes; i++)
    {
        if (Route.Count >= MAX_ROUTE_TURNS)
            return false;
        FI_PathNode Node;
        PathFinder->GetPathNode(i, Node);
        FI_PathTurn& Turn = Route.Turns[Route.Count++];
        Turn = FI_PathTurn();
        Turn.Type = From.Type;
        Turn.Xindex = Node.X;
        Turn.Yindex = Node.Y;
        Turn.ContactIdx = i == 0 || !Floor ? From.ContactIdx : To.ContactIdx;
        if (Floor)
        {
            Turn.ID = From.ID;
            Turn.Loc = Floor->GetVertex(Node.X, Node.Y);
        }
        else
        {
            Turn.ID = Node.Y * TerrainWidth() + Node.X;
            Turn.Loc = Terrain->GetVertex(Node.X, Node.Y);
        }
    }
    return true;
}

// Inserts a turn every MAX_SEGMENT_LENGTH units into each longer segment
// between two turns of one surface type; a full buffer drops its last turn.
int CI_ZKGameMapDataManager::SplitLongSegments(FI_PathTurn* Out, int Capacity, int Count)
{
    for (int i = 0; i + 1 < Count; i++)
    {
        const FI_PathTurn& A = Out[i];
        const FI_PathTurn& B = Out[i + 1];
        const FLOAT Length = Distance2D(A, B);
        const FLOAT MaxLength = static_cast<FLOAT>(MAX_SEGMENT_LENGTH);
        if (A.Type != B.Type || Length <= MaxLength)
            continue;
        const FLOAT T = MaxLength / Length;
        const FVector Point(A.Loc.X + (B.Loc.X - A.Loc.X) * T, A.Loc.Y + (B.Loc.Y - A.Loc.Y) * T, A.Loc.Z);
        FI_PathTurn Cut;
        CellOfPoint(B, Point, Cut);
        const int Last = Count < Capacity ? Count : Capacity - 1;
        for (int k = Last; k > i + 1; k--)
            Out[k] = Out[k - 1];
        Out[i + 1] = Cut;
        if (Count < Capacity)
            Count++;
    }
    return Count;
}

// The turn of the cell under Point on Like's surface, at that cell's vertex.
// A point whose cell is not found (off a floor's box) stays where it is.
bool CI_ZKGameMapDataManager::CellOfPoint(const FI_PathTurn& Like, const FVector& Point, FI_PathTurn& Turn)
{
    Turn = FI_PathTurn();
    Turn.Type = Like.Type;
    Turn.ContactIdx = Like.ContactIdx;
    Turn.Loc = Point;
    int X, Y;
    if (Like.Type == PATHTURN_Terrain)
    {
        if (!Terrain || !Terrain->GetXYIndex(Point, X, Y))
            return false;
        Turn.ID = Y * TerrainWidth() + X;
        Turn.Loc = Terrain->GetVertex(X, Y);
    }
    else
    {
        Turn.ID = Like.ID;
        CI_ZKGameMapFloor* Floor = FindFloor(Like.ID);
        // The index may come out negative (a floor over a grid that runs
        // towards smaller X or Y); such a cell has no vertex.
        if (!Floor || !Floor->GetXYIndex(Point, X, Y, true) || X < 0 || Y < 0)
            return false;
        Turn.Loc = Floor->GetVertex(X, Y);
    }
    Turn.Xindex = X;
    Turn.Yindex = Y;
    return true;
}

bool CI_ZKGameMapDataManager::GetNextPathTurn(FI_PathTurn& Turn)
{
    if (RouteCursor + 1 >= RouteA.Count)
    {
        RouteCursor = RouteA.Count;
        return false;
    }
    Turn = RouteA.Turns[++RouteCursor];
    return true;
}

bool CI_ZKGameMapDataManager::IsStraightLine(FVector From, FVector To)
{
    guard(CI_ZKGameMapDataManager::IsStraightLine);
    const float HalfHeight = 40.f;
    FI_PathTurn A, B, CheckedA, CheckedB;
    if (!LocToPathTurn(From, HalfHeight, A) || !LocToPathTurn(To, HalfHeight, B) ||
        !CheckStartEndTurn(A, B, CheckedA, CheckedB) || !ObstacleBits)
        return false;
    PathFinder->SetObstacleData(ObstacleBits, ObstacleWidth, ObstacleHeight, true, ObstacleStride);
    int HitX, HitY;
    return PathFinder->StraightTest(CheckedA.Xindex, CheckedA.Yindex, CheckedB.Xindex, CheckedB.Yindex, HitX,
                                    HitY, true);
    unguard;
}
