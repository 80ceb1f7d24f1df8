// The sub-handlers of the inner-art family, by the file that holds them:
// the starts (NetRcvInnerKungfu.cpp), the casts (NetRcvInnerKungfuCasts.cpp)
// and the notices around a use (NetRcvInnerKungfuNotices.cpp). Each reads
// its message and applies it; false when the fields do not fit.
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

namespace ZkInnerRcv
{
// Casts: the attack, heal, status, staged, drain and amount casts; the
// absorbing, flying and chasing arts; the ultimate area effect.
bool AttackCast(FZkGameMgr& Mgr, FPacketReader& In);
bool HealCast(FZkGameMgr& Mgr, FPacketReader& In);
bool StatusCast(FZkGameMgr& Mgr, FPacketReader& In);
bool StagedCast(FZkGameMgr& Mgr, FPacketReader& In);
bool DrainCast(FZkGameMgr& Mgr, FPacketReader& In);
bool AmountCast(FZkGameMgr& Mgr, FPacketReader& In);
bool AbsorbCast(FZkGameMgr& Mgr, FPacketReader& In);
bool FlyingCast(FZkGameMgr& Mgr, FPacketReader& In);
bool Chase(FZkGameMgr& Mgr, FPacketReader& In);
bool UltraArea(FZkGameMgr& Mgr, FPacketReader& In);

// Notices: refusals and cancels, revival, player states, channels, extra
// damage, ultimate and chopping attacks, cooldowns, numbers over a role.
bool Refused(FZkGameMgr& Mgr, FPacketReader& In);
bool PlayerCancelled(FZkGameMgr& Mgr, FPacketReader& In);
bool NpcCancelled(FZkGameMgr& Mgr, FPacketReader& In);
bool PetCancelled(FZkGameMgr& Mgr, FPacketReader& In);
bool RevivalOffer(FZkGameMgr& Mgr, FPacketReader& In);
bool RevivalUnanswered(FZkGameMgr& Mgr, FPacketReader& In);
bool PlayerState(FZkGameMgr& Mgr, FPacketReader& In);
bool UnusedValue(FZkGameMgr& Mgr, FPacketReader& In);
bool ChannelStart(FZkGameMgr& Mgr, FPacketReader& In);
bool ChannelStop(FZkGameMgr& Mgr, FPacketReader& In);
bool ExtraDamage(FZkGameMgr& Mgr, FPacketReader& In);
bool UltraOrChop(FZkGameMgr& Mgr, FPacketReader& In);
bool LongCooldown(FZkGameMgr& Mgr, FPacketReader& In);
bool Cooldown(FZkGameMgr& Mgr, FPacketReader& In);
bool OwnNumber(FZkGameMgr& Mgr, FPacketReader& In);
bool PetNumber(FZkGameMgr& Mgr, FPacketReader& In);
bool NpcNumber(FZkGameMgr& Mgr, FPacketReader& In);
} // namespace ZkInnerRcv
