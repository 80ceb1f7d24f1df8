// The login messages beyond the lobby, one function per sub id, called by
// FZKNetRcv::RCV_Login: the online-player list, the clocks, the item shop,
// the alliance bonus and a few values for the GUI package. Each reads its
// fields through the reader and returns false when they do not fit (the
// dispatcher logs the drop).
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;
struct _ZK_RoleOnlineData;

// One online record in the layout of subs 9 and 11; with bNameLimit a name
// of 15 bytes or more is passed over and left empty, without it a name is
// cut to its field. Nicknames are cut to their field.
ENGINE_API void ZkReadOnlineRecord(FPacketReader& In, _ZK_RoleOnlineData& Record, bool bNameLimit);

bool ZkRcvOnlinePlayer(FZkGameMgr& Mgr, FPacketReader& In);     // sub 9
bool ZkRcvPlayerLeft(FZkGameMgr& Mgr, FPacketReader& In);       // sub 10
bool ZkRcvOnlinePlayerList(FZkGameMgr& Mgr, FPacketReader& In); // sub 11
bool ZkRcvSmallMapClock(FZkGameMgr& Mgr, FPacketReader& In);    // sub 12
bool ZkRcvTreasureShop(FZkGameMgr& Mgr, FPacketReader& In);     // sub 20
bool ZkRcvAllyExpBonus(FZkGameMgr& Mgr, FPacketReader& In);     // sub 21
bool ZkRcvAllyExpValue(FZkGameMgr& Mgr, FPacketReader& In);     // sub 22
bool ZkRcvLoginValue26(FZkGameMgr& Mgr, FPacketReader& In);     // sub 26
bool ZkRcvServerTime(FZkGameMgr& Mgr, FPacketReader& In);       // sub 27
bool ZkRcvServerDate(FZkGameMgr& Mgr, FPacketReader& In);       // sub 30
bool ZkRcvLoginValue34(FZkGameMgr& Mgr, FPacketReader& In);     // sub 34

// Clears the alliance experience bonus (FZkGUIDataMgr::ClearExPGet_Ally).
void ZkClearAllyExpBonus();
// The world entry's reset after the own role record (login sub 4): every
// manager forgets the last session, in the game's order; the stage becomes
// the world's.
ENGINE_API void ZkWorldEntryReset(FZkGameMgr& Mgr);
// The speed check of sub 27: true when the local clock has run ahead of the
// server's since the reference (which then starts over).
ENGINE_API bool ZkSpeedCheck(FZkGameMgr& Mgr, DOUBLE ServerSeconds, DOUBLE LocalSeconds);
