// The system messages beyond the disconnect reason and the notices, one
// function per sub id, called by FZKNetRcv::RCV_SystemMisc: the store-card
// market, the anti-addiction times and warnings, the slot machine's prize
// text and the item shop's values. Each returns false when its fields do not
// fit (the dispatcher logs the drop).
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

bool ZkRcvStoreCardsOnSale(FZkGameMgr& Mgr, FPacketReader& In);     // sub 5
bool ZkRcvCardPurchase(FZkGameMgr& Mgr, FPacketReader& In);         // sub 6
bool ZkRcvCardSale(FZkGameMgr& Mgr, FPacketReader& In);             // sub 7
bool ZkRcvCardSaleEnded(FZkGameMgr& Mgr, FPacketReader& In);        // sub 8
bool ZkRcvStoreCardValue(FZkGameMgr& Mgr, FPacketReader& In);       // sub 9
bool ZkRcvTopUpResult(FZkGameMgr& Mgr, FPacketReader& In);          // sub 10
bool ZkRcvAntiAddictionTimes(FZkGameMgr& Mgr, FPacketReader& In);   // sub 13
bool ZkRcvAntiAddictionWarning(FZkGameMgr& Mgr, FPacketReader& In); // sub 14
bool ZkRcvSystemValue15(FZkGameMgr& Mgr, FPacketReader& In);        // sub 15
bool ZkRcvSlotPrizeText(FZkGameMgr& Mgr, FPacketReader& In);        // sub 16
bool ZkRcvTreasureShopValues(FZkGameMgr& Mgr, FPacketReader& In);   // sub 17
bool ZkRcvWearyValue(FZkGameMgr& Mgr, FPacketReader& In);           // sub 22
