// The game manager's focus byte: written only when the game window gains or
// loses the focus, as found at an empty message queue.
#pragma once

#include "Core.h"

class FFocusTracker
{
public:
    // Writes 0 or 1 into FocusByte on a change since the last call.
    void Update(bool bHasFocus, BYTE& FocusByte);

private:
    // The game starts taken to have the focus, so nothing is written until
    // it is first lost.
    bool bHadFocus = true;
};
