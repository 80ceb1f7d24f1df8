// The progress line of a map data rebuild: the manager's number and the
// whole percentage done, shown each time the percentage grows.
#pragma once

#include "Core.h"

struct FMapBuildProgress
{
    // Formatted with the number, the percentage and '%'.
    const TCHAR* Text = nullptr;
    // -1: no progress is shown.
    int Number = -1;
    int Last = -1;

    void Step(int Done, int Total)
    {
        if (Number == -1 || Total <= 0)
            return;
        const int Percent = static_cast<int>(static_cast<long long>(Done) * 100 / Total);
        if (Percent <= Last)
            return;
        Last = Percent;
        GWarn->StatusUpdatef(Done, Total, Text, Number, Percent, '%');
    }
};
