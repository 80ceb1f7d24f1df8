// The board and the joining lines: a line of at most three straight
// segments over free cells, the nearest one in each of the four directions
// out of the first cell, and its line codes on the cells it crosses.
#include "society/games/FXqConGameMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// The line codes of a cell's neighbours that carry a line.
enum : BYTE
{
    NEAR_Above = 1,
    NEAR_Right = 3,
    NEAR_Below = 5,
    NEAR_Left = 9,
};
const BYTE LineMaterials[] = {1, 3, 5, 9, 6, 12, 4, 8, 14, 10, 20};

ConGame_PointData NoLine()
{
    return {-1, -1, -1, -1, -1, -1, -1, -1};
}
} // namespace

// A server index counts the cells row by row from 1.
ConGame_Pos FXqConGameMgr::ChangePosFromServerToClient(INT Index)
{
    ConGame_Pos Pos{Index % COLUMNS - 1, Index / COLUMNS};
    if (Index % COLUMNS == 0)
        Pos = {COLUMNS - 1, Index / COLUMNS - 1};
    Pos.X = std::min(Pos.X, INT(COLUMNS - 1));
    Pos.Y = std::min(Pos.Y, INT(ROWS - 1));
    return Pos;
}

void FXqConGameMgr::ChangePosFromClientToServer(INT X1, INT Y1, INT X2, INT Y2, INT& Index1, INT& Index2)
{
    Index1 = COLUMNS * Y1 + X1 + 1;
    Index2 = COLUMNS * Y2 + X2 + 1;
}

ConGame_MapData* FXqConGameMgr::GetMapData(INT X, INT Y)
{
    return OnBoard(X, Y) ? &Cell(X, Y) : nullptr;
}

void FXqConGameMgr::SetMapData(INT X, INT Y, const ConGame_MapData& Data)
{
    if (OnBoard(X, Y))
        Cell(X, Y) = Data;
}

void FXqConGameMgr::ClearBoard()
{
    std::memset(Board, 0, sizeof(Board));
}

void FXqConGameMgr::ClearAllPoint()
{
    Line = NoLine();
}

// A straight run of free cells, both ends included: down column X1 when
// the columns match, else along row Y1.
bool FXqConGameMgr::ConnectTest(INT X1, INT Y1, INT X2, INT Y2) const
{
    if (!OnBoard(X1, Y1) || !OnBoard(X2, Y2))
        return false;
    if (X1 == X2)
    {
        for (INT Y = std::min(Y1, Y2); Y <= std::max(Y1, Y2); Y++)
            if (Board[Y][X1].bOccupied)
                return false;
        return true;
    }
    for (INT X = std::min(X1, X2); X <= std::max(X1, X2); X++)
        if (Board[Y1][X].bOccupied)
            return false;
    return true;
}

// The nearest candidate in each direction; a later direction wins only
// when strictly shorter (left, right, up, down). A and B count as free.
bool FXqConGameMgr::FindLine(INT X1, INT Y1, INT X2, INT Y2, ConGame_PointData& Out)
{
    if (!OnBoard(X1, Y1) || !OnBoard(X2, Y2))
        return false;
    Cell(X1, Y1).bOccupied = Cell(X2, Y2).bOccupied = 0;
    INT Best = 10000;
    bool bFound = false;
    auto Take = [&](INT C1X, INT C1Y, INT C2X, INT C2Y, INT Length)
    {
        if (Length >= Best)
            return;
        Best = Length;
        Out = {X1, Y1, C1X, C1Y, C2X, C2Y, X2, Y2};
        bFound = true;
    };
    // Sideways to column N, along it to row Y2, then to B.
    for (INT Step : {-1, 1})
        for (INT N = X1 + Step; N >= 0 && N < COLUMNS && ConnectTest(X1, Y1, N, Y1); N += Step)
            if (ConnectTest(N, Y1, N, Y2) && ConnectTest(N, Y2, X2, Y2))
            {
                Take(N, Y1, N, Y2, std::abs(X2 - N) + std::abs(N - X1) + std::abs(Y2 - Y1));
                break;
            }
    // Up or down to row M, along it to column X2, then to B.
    for (INT Step : {-1, 1})
        for (INT M = Y1 + Step; M >= 0 && M < ROWS && ConnectTest(X1, Y1, X1, M); M += Step)
            if (ConnectTest(X1, M, X2, M) && ConnectTest(X2, M, X2, Y2))
            {
                Take(X1, M, X2, M, std::abs(Y2 - M) + std::abs(M - Y1) + std::abs(X2 - X1));
                break;
            }
    Cell(X1, Y1).bOccupied = Cell(X2, Y2).bOccupied = 1;
    return bFound;
}

void FXqConGameMgr::GetPoint(INT X1, INT Y1, INT X2, INT Y2)
{
    ClearAllPoint();
    ConGame_PointData Found{};
    const bool bFound = FindLine(X1, Y1, X2, Y2, Found);
    ClearDrawLinePosition();
    if (bFound)
    {
        Line = Found;
        SetDrawLinePosition(Line);
        return;
    }
    Line.StartX = X1;
    Line.StartY = Y1;
    Line.EndX = X2;
    Line.EndY = Y2;
}

bool FXqConGameMgr::GetTestPoint(INT X1, INT Y1, INT X2, INT Y2)
{
    SearchScratch = NoLine();
    return FindLine(X1, Y1, X2, Y2, SearchScratch);
}

// Every cell from one point to the other along a row or a column.
void FXqConGameMgr::DrawSegment(INT FromX, INT FromY, INT ToX, INT ToY)
{
    if (!OnBoard(FromX, FromY) || !OnBoard(ToX, ToY))
        return;
    if (FromX == ToX)
        for (INT Y = std::min(FromY, ToY); Y <= std::max(FromY, ToY); Y++)
            Cell(FromX, Y).LineCode = LINE_Vertical;
    else
        for (INT X = std::min(FromX, ToX); X <= std::max(FromX, ToX); X++)
            Cell(X, FromY).LineCode = LINE_Horizontal;
}

void FXqConGameMgr::SetDrawLinePosition(const ConGame_PointData& P)
{
    DrawSegment(P.StartX, P.StartY, P.Corner1X, P.Corner1Y);
    if (P.Corner1X != P.Corner2X || P.Corner1Y != P.Corner2Y)
        DrawSegment(P.Corner1X, P.Corner1Y, P.Corner2X, P.Corner2Y);
    DrawSegment(P.Corner2X, P.Corner2Y, P.EndX, P.EndY);
    SetDrawLineProperty(P.Corner1X, P.Corner1Y);
    SetDrawLineProperty(P.Corner2X, P.Corner2Y);
    SetDrawLineProperty(P.StartX, P.StartY);
    SetDrawLineProperty(P.EndX, P.EndY);
}

// The cell's shape from the neighbours that carry a line.
void FXqConGameMgr::SetDrawLineProperty(INT X, INT Y)
{
    if (!OnBoard(X, Y))
        return;
    auto Lined = [&](INT NX, INT NY) { return OnBoard(NX, NY) && Cell(NX, NY).LineCode != 0; };
    BYTE Code = 0;
    Code += Lined(X, Y - 1) ? NEAR_Above : 0;
    Code += Lined(X + 1, Y) ? NEAR_Right : 0;
    Code += Lined(X, Y + 1) ? NEAR_Below : 0;
    Code += Lined(X - 1, Y) ? NEAR_Left : 0;
    Cell(X, Y).LineCode = Code;
}

void FXqConGameMgr::ClearDrawLinePosition()
{
    for (auto& Row : Board)
        for (ConGame_MapData& C : Row)
            C.LineCode = 0;
}

INT FXqConGameMgr::FindDrawLineMaterial(BYTE Code)
{
    const BYTE* Found = std::find(std::begin(LineMaterials), std::end(LineMaterials), Code);
    return Found == std::end(LineMaterials) ? -1 : INT(Found - std::begin(LineMaterials));
}
