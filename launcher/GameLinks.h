// What the launcher hands to the game module: the weak-chip flags of the
// global record and the game manager's focus byte.
#pragma once

#include "Core.h"

struct FGraphicsChipFlags
{
    BYTE bWeakChip = 0;
    BYTE bSiSChip = 0;
};

void SetGraphicsChipFlags(const FGraphicsChipFlags& Flags);
// The game manager's focus byte, or null while there is no game manager.
BYTE* GetGameFocusByte();
