// The own role's event marks as its record holds them: the dynamic (quest)
// marks, 200 entries from entry 1, and the boolean marks, one bit each.
#include "events/FZkEventMgr.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

namespace
{
const _ZK_RoleDataType* OwnRole()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
}
} // namespace

_ZK_RoleEventDynaMark FZkEventMgr::FindMyDynMarkData(INT MarkID)
{
    const _ZK_RoleDataType* Role = OwnRole();
    for (INT k = 0; Role && MarkID > 0 && MarkID <= 0xFFFF && k < 200; k++)
        if (Role->DynaMarks[k + 1].MarkID == MarkID)
            return Role->DynaMarks[k + 1];
    return _ZK_RoleEventDynaMark{};
}

// Bool mark n is bit n % 8 of byte n / 8 of the own role's mark bytes.
bool FZkEventMgr::FindMyBoolMarkData(WORD ID)
{
    const _ZK_RoleDataType* Role = OwnRole();
    return Role && ID / 8 < _ZK_RoleDataType::EVENT_FLAGS && (Role->EventFlags[ID / 8] >> (ID % 8) & 1);
}
