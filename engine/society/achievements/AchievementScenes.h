// The scenes in which a risen level counts for no level achievement.
#pragma once

#include "CoreTypes.h"

namespace ZkAchievementScene
{
constexpr WORD NoLevelFirstA = 7004;
constexpr WORD NoLevelLastA = 7063;
constexpr WORD NoLevelFirstB = 7075;
constexpr WORD NoLevelLastB = 7104;

inline bool CountsNoLevel(WORD Scene)
{
    return (Scene >= NoLevelFirstA && Scene <= NoLevelLastA) ||
           (Scene >= NoLevelFirstB && Scene <= NoLevelLastB);
}
} // namespace ZkAchievementScene
