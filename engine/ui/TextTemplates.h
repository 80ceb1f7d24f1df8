// The forms of address of the text templates: row 0 for a male player, row
// 1 for a female one, a Big5 cell for each letter B to T (C, I, N and S are
// empty).
#pragma once

#include "CoreTypes.h"

enum
{
    TRANS_ADDRESS_ROWS = 2,
    TRANS_ADDRESS_LETTERS = 19, // 'B' to 'T'
    TRANS_ADDRESS_CELL = 7,     // six Big5 bytes and a terminator
};

extern const char TransAddressTable[TRANS_ADDRESS_ROWS][TRANS_ADDRESS_LETTERS][TRANS_ADDRESS_CELL];
