// The event manager's operations that others call before the event code
// brings them; each does the least.
#include "events/FZkEventMgr.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

// The own player's missions come with the quest code: no NPC has a hint.
BYTE FZkEventMgr::MyMissionHint(INT)
{
    return 0;
}
// The block events' mission hints come with the quest code: none.
BYTE FZkEventMgr::ChkBlockMissionHint(INT)
{
    return 0;
}
