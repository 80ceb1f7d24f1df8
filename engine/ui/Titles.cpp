// The titles the player owns, from the login's bit set.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/ZkGame.h"

void FZkGUIDataMgr::SetHavingTitle(const BYTE* Bits)
{
    guard(FZkGUIDataMgr::SetHavingTitle);
    // Replaced before the check below, so a null Bits or a missing root leaves no titles owned.
    OwnedTitles = TMap<WORD, BYTE>(8);
    if (!Bits || !ZkGame::Root())
        return;
    for (INT i = 0; i < 132; i++)
        for (INT k = 0; k < 8; k++)
        {
            // Title IDs start at 1, lowest bit first: byte 2, bit 3 gives 16 + 3 + 1 = 20.
            const WORD TitleID = WORD(8 * i + k + 1);
            if ((Bits[i] & (1 << k)) && ZkGame::Title(TitleID))
                OwnedTitles.Set(TitleID, 1);
        }
    unguard;
}
