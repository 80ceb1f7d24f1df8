// The click's route as the map data keeps it for the maps to show.
#include "world/CI_ZKGameMapDataManager.h"

#include <algorithm>

void CI_ZKGameMapDataManager::SetDisplayPath(const FI_PathTurn* Turns, int Count)
{
    DisplayPathCount = 0;
    if (!Turns || Count <= 0)
        return;
    DisplayPathCount = std::min(Count, static_cast<int>(MAX_DISPLAY_TURNS));
    std::copy(Turns, Turns + DisplayPathCount, DisplayPath);
}
