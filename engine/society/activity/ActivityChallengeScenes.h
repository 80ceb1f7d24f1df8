// The challenge scenes whose last minute the activity clock counts down: the
// challenge's minutes-left notice starts the count-down there too.
#pragma once

#include "CoreTypes.h"

namespace ZkActivityScene
{
constexpr WORD CountDownChallengeA = 6067;
constexpr WORD CountDownChallengeB = 4114;

inline bool CountsDownLastMinute(WORD Scene)
{
    return Scene == CountDownChallengeA || Scene == CountDownChallengeB;
}
} // namespace ZkActivityScene
