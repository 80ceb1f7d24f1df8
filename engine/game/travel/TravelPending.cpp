// Weak placeholders of what the travel calls before its owners bring it;
// each does the least.
#include "game/travel/TravelPending.h"

#include "game/manager/FZkGameMgr.h"

__attribute__((weak)) void ZkTravelStopAllMusic(UAudioSubsystem* Audio, FLOAT)
{
    if (Audio)
        Audio->StopAllMusic();
}

__attribute__((weak)) void ZkTravelPlayEnvironMusic(UAudioSubsystem*, WORD, FLOAT) {}

__attribute__((weak)) void ZkTravelStandOnTurn(FZkPlayer*, const ZkMap::FI_PathTurn&) {}

__attribute__((weak)) void FZkGameMgr::SetEvtBlock(INT, bool) {}
