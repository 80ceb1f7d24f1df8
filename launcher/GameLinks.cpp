#include "GameLinks.h"

#include "game/FZkGameMgr.h"
#include "game/GameGlobals.h"

void SetGraphicsChipFlags(const FGraphicsChipFlags& Flags)
{
    GZK_GlobalData.bWeakChip = Flags.bWeakChip;
    GZK_GlobalData.bSiSChip = Flags.bSiSChip;
}

BYTE* GetGameFocusByte()
{
    return GZkGameMgr ? &GZkGameMgr->bHasFocus : nullptr;
}
