// The ranges the event files give as a first entry and a count.
#pragma once

#include "CoreTypes.h"

// Whether entries First to First + Count - 1 form a non-empty range inside
// 1..Limit. Both numbers come from a file, so the sum is taken wide.
inline bool ZkEventRangeFits(INT First, INT Count, INT Limit)
{
    const long long Last = static_cast<long long>(First) + Count - 1;
    return Count > 0 && First >= 1 && Last <= Limit;
}
