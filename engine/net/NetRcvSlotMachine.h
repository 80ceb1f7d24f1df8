// The slot-machine messages of the miscellaneous family (subs 70 and 87):
// the full machine and the simple one, each a byte of form and its fields.
#pragma once

#include "net/NetRcvFamily.h"

bool ZkRcvSlotMachine(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvSimpleSlotMachine(FZkGameMgr& Mgr, FPacketReader& In);
