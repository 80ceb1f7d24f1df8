// The engine switches of the command line that the launcher applies before
// the engine object exists.
#pragma once

#include "Core.h"

// The fullscreen size chosen by a resolution switch (the last one wins).
struct FResolutionChoice
{
    bool bGiven = false;
    INT X = 0;
    INT Y = 0;
};

// Applies the switches in their fixed order; returns the resolution choice.
FResolutionChoice ApplyCommandLineSwitches(const TCHAR* CmdLine);
// Writes a given choice as the fullscreen viewport size of the main ini.
void WriteResolutionChoice(const FResolutionChoice& Choice);
