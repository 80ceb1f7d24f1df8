// The king alliance contest's codes: the modes of the society manager's
// check of it and the marks that tell a contestant.
#pragma once

#include "CoreTypes.h"

namespace KingAllyCode
{
// FXqSocietyMgr::CheckInKingAllyActivity's modes: the alliance's contest
// mark alone, or the mark in a king scene of the selected server group
// while the contest runs.
constexpr INT MarkOnly = 0;
constexpr INT InContest = 1;
// The alliance static flag and the player's status kind that mark the
// contest.
constexpr WORD StaticFlag = 7;
constexpr INT StatusKind = 17;
} // namespace KingAllyCode
