// The status family's hits (NetRcvStatusHits.cpp): the direct status hits,
// the area status, the extra hit and the martial-art status hits. Each
// reads its message and applies it; false when the fields do not fit.
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

namespace ZkStatusRcv
{
bool DirectHit(FZkGameMgr& Mgr, FPacketReader& In);
bool AreaStatus(FZkGameMgr& Mgr, FPacketReader& In);
bool ExtraHit(FZkGameMgr& Mgr, FPacketReader& In);
bool DrainHit(FZkGameMgr& Mgr, FPacketReader& In);
bool DrainBack(FZkGameMgr& Mgr, FPacketReader& In);
bool Projectile(FZkGameMgr& Mgr, FPacketReader& In);
bool PlainHit(FZkGameMgr& Mgr, FPacketReader& In);
} // namespace ZkStatusRcv
