// Sub 7 of the area family: one role's state, nickname, guild, looks,
// title, special item, fighting point or a value the GUI reads changes.
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

// Reads the role ID, the kind and its value; false when the value does not
// fit the payload. A role the manager does not know is skipped.
ENGINE_API bool ZkRcvRoleChange(FZkGameMgr& Mgr, FPacketReader& In, DWORD OwnRoleID);
