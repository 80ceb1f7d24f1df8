/*
 * Gives the launcher its access to the game module's globals; the focus pointer aims into the
 * current manager, so the main loop fetches it afresh for each use.
 */
#include "GameLinks.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

void SetGraphicsChipFlags(const FGraphicsChipFlags& Flags)
{
    GZK_GlobalData.bWeakChip = Flags.bWeakChip;
    GZK_GlobalData.bSiSChip = Flags.bSiSChip;
}

BYTE* GetGameFocusByte()
{
    return GZkGameMgr ? &GZkGameMgr->bHasFocus : nullptr;
}
