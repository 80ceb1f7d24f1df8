// The area message that changes one field of an online role's record (and of
// its player when in sight).
#pragma once

class FPacketReader;
class FZkGameMgr;

bool ZkRcvOnlineRecordChange(FZkGameMgr& Mgr, FPacketReader& In);
