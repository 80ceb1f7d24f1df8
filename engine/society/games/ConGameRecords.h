// The picture-matching game's board cells and joining lines.
#pragma once

#include "Core.h"

// A cell by column x (0-15) and row y (0-11).
struct ConGame_Pos
{
    INT X;
    INT Y;
};

// One cell of the board.
struct ConGame_MapData
{
    BYTE bOccupied; // non-zero blocks a line
    BYTE PicID;     // 0: empty
    INT X;
    INT Y;
    BYTE LineCode; // the line picture drawn over the cell (0: none)
};

// A joining line: start, first corner, second corner, end; -1 in all four
// corner values means no line.
struct ConGame_PointData
{
    INT StartX, StartY;
    INT Corner1X, Corner1Y;
    INT Corner2X, Corner2Y;
    INT EndX, EndY;
};
