// The basic-attack family's PK, duel and combat notices
// (NetRcvBasicAttackNotices.cpp), which the family's table in
// NetRcvBasicAttack.cpp reaches.
#pragma once

#include "net/NetRcvFamily.h"

namespace ZkBasicAttack
{
bool AttackRefused(FZkGameMgr& Mgr, FPacketReader& In);
bool DeathProtection(FZkGameMgr& Mgr, FPacketReader& In);
bool PKLevel(FZkGameMgr& Mgr, FPacketReader& In);
bool PKSwitch(FZkGameMgr& Mgr, FPacketReader& In);
bool FlagrantCrime(FZkGameMgr& Mgr, FPacketReader& In);
bool DuelInvitation(FZkGameMgr& Mgr, FPacketReader& In);
bool DuelAnswer(FZkGameMgr& Mgr, FPacketReader& In);
bool DuelFlag(FZkGameMgr& Mgr, FPacketReader& In);
bool DuelEnded(FZkGameMgr& Mgr, FPacketReader& In);
bool DuelResult(FZkGameMgr& Mgr, FPacketReader& In);
bool Killed(FZkGameMgr& Mgr, FPacketReader& In);
// Subs 39 (the own player knocked a player out) and 51 (a player knocked
// the own player out).
bool KnockOut(FZkGameMgr& Mgr, FPacketReader& In);
} // namespace ZkBasicAttack
