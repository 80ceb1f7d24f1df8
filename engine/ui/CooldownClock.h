// The picture of a 60-picture cooldown clock: 0 just started, 59 almost
// over.
#pragma once

#include "Core.h"

#include <cmath>

// 59 - trunc(Left / Total * Steps), limited to 0..59; a clock without a
// length shows its last picture.
inline BYTE CooldownPicture(FLOAT Left, FLOAT Total, FLOAT Steps)
{
    const FLOAT Part = Total > 0.f ? Left / Total * Steps : 0.f;
    if (!(Part > 0.f))
        return 59;
    if (Part >= 59.f)
        return 0;
    return static_cast<BYTE>(59 - static_cast<INT>(std::trunc(Part)));
}
