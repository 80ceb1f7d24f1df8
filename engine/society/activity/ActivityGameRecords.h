// The packed records of the activities' page games and quiz that the
// activity manager keeps; the games fill them from the server's messages.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
// A card of the card-flip game.
struct FActCard
{
    FLOAT Timer;
    WORD Face;
    WORD PairValue;
};

// A cell of the same-block game's grid.
struct FSameBlockCell
{
    BYTE Value;
    BYTE Spare;
    FLOAT Timer;
};

// A cell of the block game's board.
struct FBlockyCell
{
    // 1 = filled.
    BYTE State;
    BYTE Value;
    BYTE bBomb;
    BYTE Spare;
};

// The block game's last clearing: a rectangle (1-based, inclusive) and the
// values that refill it.
struct FBlockyClearing
{
    WORD Unused;
    BYTE X1;
    BYTE Y1;
    BYTE X2;
    BYTE Y2;
    BYTE CellCount;
    // Index y + x * 10.
    BYTE NewValues[100];
    BYTE Spare[3];
};

// A question of the OX quiz, converted from the data file.
struct FOXQuestion
{
    TCHAR Question[101];
    TCHAR AuthorServer[13];
    TCHAR Author[11];
};
#pragma pack(pop)

static_assert(sizeof(FActCard) == 8);
static_assert(sizeof(FSameBlockCell) == 6);
static_assert(sizeof(FBlockyCell) == 4);
static_assert(sizeof(FBlockyClearing) == 110);
static_assert(sizeof(FOXQuestion) == 250);
