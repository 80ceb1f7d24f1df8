// The event manager's operations that others call before the event code
// brings them; each does the least.
#include "events/FZkEventMgr.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <cstring>

// The own player's missions come with the quest code: no NPC has a hint.
BYTE FZkEventMgr::MyMissionHint(INT)
{
    return 0;
}
// The condition-bound scripts come with the event script code: nothing runs.
void FZkEventMgr::TriggerB_CallbyCondition(BYTE, WORD) {}

// Until the event code brings its mark handling, the marks are read straight
// from the own role record (200 entries from byte 6087).
_ZK_RoleEventDynaMark FZkEventMgr::FindMyDynMarkData(INT MarkID)
{
    _ZK_RoleEventDynaMark Mark{};
    const _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
    for (INT k = 0; Role && MarkID > 0 && MarkID <= 0xFFFF && k < 200; k++)
    {
        Mark = Role->DynaMarks[k + 1];
        if (Mark.MarkID == MarkID)
            return Mark;
    }
    return _ZK_RoleEventDynaMark{};
}

// Bool mark n is bit n % 8 of byte n / 8 of the own role's mark bytes.
bool FZkEventMgr::FindMyBoolMarkData(WORD ID)
{
    const _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
    return Role && ID / 8 < _ZK_RoleDataType::EVENT_FLAGS && (Role->EventFlags[ID / 8] >> (ID % 8) & 1);
}

// The flag alone; the scripts that watch it come with the event code.
void FZkEventMgr::SetMyBoolMarkData(WORD Index, BYTE Value)
{
    _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
    if (Role && Index < _ZK_RoleDataType::EVENT_FLAGS)
        Role->EventFlags[Index] = Value;
}
