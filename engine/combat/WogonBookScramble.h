// The scrambling step of "Tz_Book.dat": each 16-bit field at 0, 2, 6, 9 and
// 11 and each byte at 4, 5 and 8 is combined with a constant of its own.
// The step is its own inverse: the file is written and read through it.
#pragma once

#include "combat/WogonDataType.h"

inline void ZkScrambleWogonBook(WogonBookType& Book)
{
    Book.BookID ^= 0x5A3C;
    Book.Field2 ^= 0x1E97;
    Book.Field6 ^= 0x6B21;
    Book.Field9 ^= 0x2D4E;
    Book.Field11 ^= 0x7F18;
    Book.Byte4 ^= 0xA7;
    Book.Byte5 ^= 0x3B;
    Book.Byte8 ^= 0xC5;
}
