// Chance: the linear congruential generator of the original platform's C run
// time, so that a seed gives the original's sequence.
#include "CoreApp.h"

namespace
{
DWORD RandState = 1;
} // namespace

void appSRand(DWORD Seed)
{
    RandState = Seed;
}

INT appRand()
{
    RandState = RandState * 214013u + 2531011u;
    return static_cast<INT>((RandState >> 16) & 0x7FFF);
}

FLOAT appFrand()
{
    return appRand() / 32767.f;
}
