// A date and time as the server sends it: the server's clock and the login
// date the root keeps, which the schedules, the mails and the event
// conditions read.
#pragma once

#include "Core.h"

struct FZkServerClock
{
    WORD Year;
    BYTE Month;
    BYTE Day;
    BYTE Hour;
    BYTE Minute;
};
