/*
 * Turns a polled focus state into writes on its changes, so a steady state leaves the byte alone.
 */
#include "FocusTracker.h"

void FFocusTracker::Update(bool bHasFocus, BYTE& FocusByte)
{
    if (bHadFocus && !bHasFocus)
        FocusByte = 0;
    else if (!bHadFocus && bHasFocus)
        FocusByte = 1;
    bHadFocus = bHasFocus;
}
