// The receive handlers of the families not built yet. Each top-level handler
// logs the first message of each pair of ids it is given; the handlers below
// them, reached only through those, do nothing.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"

void FZKNetRcv::RCV_VORN_Auction(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_VORN_Henshin(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Mate(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_EventMisc(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_LifeSkill(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_CoMount(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Pet(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_CreditTrade(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_TradeMisc(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

// The pet bank's messages carry nothing the client uses.
void FZKNetRcv::RCV_PetBank(FSMessagePacket&) {}

// The guild and alliance, auction and transformation handlers of the table's
// slots.
void FZKNetRcv::RCV_VORN_Auction_Message(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_ItemData(bool, const char*) {}
void FZKNetRcv::RCV_VORN_Auction_UseCurrentData(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_SellingResult(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_CancelItemResult(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_Clean(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_PutInFailed(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_PutIn(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_TakeOut(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_CeletialData(const char*) {}

// The handlers that a top-level handler passes its packet on to.
void FZKNetRcv::RCV_Emotion(FSMessagePacket&) {}
void FZKNetRcv::RCV_DisplayEquip(FSMessagePacket&) {}
void FZKNetRcv::RCV_CalTired(FSMessagePacket&) {}
void FZKNetRcv::RCV_UpgradeWugon(FSMessagePacket&) {}
void FZKNetRcv::RCV_MinerStone(FSMessagePacket&) {}
void FZKNetRcv::RCV_Synthesis(FSMessagePacket&) {}
void FZKNetRcv::RCV_Inlay(FSMessagePacket&) {}
void FZKNetRcv::RCV_WogonState(FSMessagePacket&) {}
void FZKNetRcv::RCV_TranCall(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Bag(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_SafeTrade(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Bank(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_NpcShop(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Delivery(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Treasure(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_TradeCode(FSMessagePacket&) {}
// The mate data come with the mate handlers: nothing is read.
void FZKNetRcv::RCV_MateIDandName(const char*) {}
void FZKNetRcv::RCV_MateInitmateLevel(const char*) {}
