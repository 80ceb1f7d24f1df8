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
// The condition-bound scripts come with the event script code: nothing runs.
void FZkEventMgr::TriggerB_CallbyCondition(BYTE, WORD) {}

// The flag alone; the scripts that watch it come with the event code.
void FZkEventMgr::SetMyBoolMarkData(WORD Index, BYTE Value)
{
    _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
    if (Role && Index < _ZK_RoleDataType::EVENT_FLAGS)
        Role->EventFlags[Index] = Value;
}
