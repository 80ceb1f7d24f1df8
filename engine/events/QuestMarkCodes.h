// The quest IDs and event flag indexes that the own role's quest messages
// tell apart.
#pragma once

#include "CoreTypes.h"

namespace ZkQuestMark
{
// A new mark of a quest in this range opens the quest book on it.
constexpr INT BookQuestFirst = 2001;
constexpr INT BookQuestLast = 20000;

// The event flags that count the gifts left to take.
constexpr WORD GiftFlagA = 13;
constexpr WORD GiftFlagB = 14;
// The event flags from First up to before End are those the achievements'
// unable list reads; a change of any other recounts two conditions.
constexpr WORD AchievementFlagsFirst = 376;
constexpr WORD AchievementFlagsEnd = 814;
} // namespace ZkQuestMark
