// The click code's calls into the map's route planning.
#include "game/clicks/ClickRoute.h"

#include "world/CI_ZKGameMapDataManager.h"

namespace ZkClick
{
bool PathFinding(CI_ZKGameMapDataManager& Map, const ZkMap::FI_PathTurn& Start, const ZkMap::FI_PathTurn& End,
                 ZkMap::FI_PathTurn* Out, INT Max, INT& Count)
{
    return Map.PathFinding(Start, End, Out, Max, Count);
}

bool IsStraightLine(CI_ZKGameMapDataManager& Map, FVector From, FVector To)
{
    return Map.IsStraightLine(From, To);
}
} // namespace ZkClick
