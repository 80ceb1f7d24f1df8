// A date of the server's as the shop, slot-machine and guild messages carry
// it, packed: year, month, day, hour and minute.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _XQ_ServerTime
{
    WORD Year;
    BYTE Month;
    BYTE Day;
    BYTE Hour;
    BYTE Minute;
};
#pragma pack(pop)
static_assert(sizeof(_XQ_ServerTime) == 6);
