// The status family's hits (NetRcvStatusHits.cpp): the direct status hits,
// the area status, the extra hit and the martial-art status hits. Each
// reads its message and applies it; false when the fields do not fit. And
// the tick that the family's ticks and hits apply (NetRcvStatus.cpp).
#pragma once

#include "Core.h"

class FPacketReader;
class FZkFightMgr;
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

// A status tick (its effect kind and value) on the role of that kind: a
// player, an NPC or a pet; another kind is left alone.
void TickOn(FZkFightMgr& Fight, BYTE Kind, DWORD ID, WORD Status, BYTE Effect, WORD Value, DWORD HPAfter);
} // namespace ZkStatusRcv
