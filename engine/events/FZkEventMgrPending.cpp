// The event manager's operations that others call before the event code
// brings them; each does the least.
#include "events/FZkEventMgr.h"

// The own player's missions come with the quest code: no NPC has a hint.
BYTE FZkEventMgr::MyMissionHint(INT)
{
    return 0;
}
// The condition-bound scripts come with the event script code: nothing runs.
void FZkEventMgr::TriggerB_CallbyCondition(BYTE, WORD) {}
