/*
 * Keeps numbered counters in a caller's fixed array, where ID 0 marks a free slot, so one search
 * by ID finds both a held counter and room for a new one. A successful store then refreshes the
 * quest pages, mission hints and tracks.
 */
#include "society/SocietyFlags.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkNpcMgr.h"
#include "society/SocietyNotices.h"

INT SocietyDynamicFlagIndex(const FXQ_GADynamicFlag* Flags, INT Count, WORD FlagID)
{
    for (INT i = 0; i < Count; i++)
        if (Flags[i].FlagID == FlagID)
            return i;
    return -1;
}

void StoreSocietyDynamicFlag(FXQ_GADynamicFlag* Flags, INT Count, const FXQ_GADynamicFlag& Flag,
                             void (*OnNew)(WORD FlagID))
{
    const INT Held = SocietyDynamicFlagIndex(Flags, Count, Flag.FlagID);
    if (Held >= 0)
    {
        Flags[Held] = Flag;
        SocietyUi::Refresh(SocietyUi::QuestBookPage, 2);
    }
    else
    {
        const INT Free = SocietyDynamicFlagIndex(Flags, Count, 0);
        // With a full array OnNew is not called and no page is refreshed.
        if (Free < 0)
            return;
        Flags[Free] = Flag;
        OnNew(Flag.FlagID);
        SocietyUi::Refresh(SocietyUi::QuestBookPage, 1);
    }
    if (ZkGame::Npcs())
        ZkGame::Npcs()->CheckMissionHint();
    if (ZkUi::Present())
        ZkUi::CheckTrack();
    SocietyUi::Refresh(SocietyUi::QuestTrackPage, 0);
}
