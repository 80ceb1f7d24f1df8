// The own role record written from its named fields, and the two login
// messages that carry it: the 207-byte lobby record of the role list (its
// texts length-prefixed) and the world entry (the attribute part, the worn
// items and the bag by slot, the event flags, the marks, the block the GUI
// reads and the teleport time). The local server sends its sample role with
// it, and the tests build their records with it.
#pragma once

#include "game/manager/RoleDataRecord.h"

#include <string>

class FRoleRecordBuilder
{
public:
    // The record as the server knows it; set its named fields directly.
    _ZK_RoleDataType Record{};
    // What travels after the record in the world entry.
    BYTE GuiValue = 0;
    WORD TpTime = 0; // its four values travel only when it is not 0
    BYTE Tp[4]{};
    // The worn-item count as it travels; below 0 the number of worn records
    // sent (a larger count makes the client stop at 32 and read on).
    INT WornCountOnWire = -1;

    FRoleRecordBuilder& Name(const char* Big5);
    // Equipment slot 1-32 and bag slot 1-200, as they travel.
    FRoleRecordBuilder& Wear(INT Slot, const _ZK_ObjType& Item);
    FRoleRecordBuilder& Carry(INT Slot, const _ZK_ObjType& Item);

    // Login sub 7's record of this role.
    std::string LobbyRecord() const;
    // Login sub 4's payload.
    std::string WorldEntry() const;
    // The record the client keeps after the role list and the world entry:
    // the bag head takes the weights of the attribute part, the bag count
    // the records sent and the capacity 36, and the learned arts and what
    // follows them are cleared (other messages bring them).
    _ZK_RoleDataType Received() const;
};

// An item slot holding Count of ItemID at full durability.
_ZK_ObjType ZkItemSlot(WORD ItemID, DWORD Count = 1, BYTE Durability = 100);
