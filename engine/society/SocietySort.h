// The ranking sort of the guild and alliance lists the interface shows.
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <utility>

// Sorts Count rows by the key KeyOf reads, rising, or falling when
// Descending is 1. A bubble sort whose next pass ends at this pass's last
// exchange, so that equal keys keep their order before the reversal.
template <class Row, class KeyOf> void SortSocietyRows(Row* Rows, INT Count, INT Descending, KeyOf Key)
{
    if (!Rows || Count < 2)
        return;
    for (INT End = Count - 1; End > 0;)
    {
        INT LastSwap = 0;
        for (INT i = 0; i < End; i++)
            if (Key(Rows[i]) > Key(Rows[i + 1]))
            {
                std::swap(Rows[i], Rows[i + 1]);
                LastSwap = i;
            }
        End = LastSwap;
    }
    if (Descending == 1)
        std::reverse(Rows, Rows + Count);
}
