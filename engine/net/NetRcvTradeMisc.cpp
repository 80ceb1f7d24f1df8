// The trade family's dispatcher: one table of the family's sub ids, each
// handed the whole message. Sub 7 and ids outside the table are ignored.
#include "Core.h"

#include "data/ZKNetRcv.h"

namespace
{
// The family's sub ids.
enum class ETradeSub : BYTE
{
    SafeTrade = 1,
    Bank = 2,
    NpcShop = 3,
    Delivery = 4,
    TreasureBag = 5,
    TreasureShop = 6,
    TradeCode = 8,
};

struct FTradeMiscRow
{
    ETradeSub Sub;
    void (FZKNetRcv::*Handler)(FSMessagePacket&);
};

const FTradeMiscRow TradeMiscRows[] = {
    {ETradeSub::SafeTrade, &FZKNetRcv::RCV_Trade_SafeTrade},
    {ETradeSub::Bank, &FZKNetRcv::RCV_Trade_Bank},
    {ETradeSub::NpcShop, &FZKNetRcv::RCV_Trade_NpcShop},
    {ETradeSub::Delivery, &FZKNetRcv::RCV_Trade_Delivery},
    {ETradeSub::TreasureBag, &FZKNetRcv::RCV_Trade_Bag},
    {ETradeSub::TreasureShop, &FZKNetRcv::RCV_Trade_Treasure},
    {ETradeSub::TradeCode, &FZKNetRcv::RCV_Trade_TradeCode},
};
} // namespace

void FZKNetRcv::RCV_TradeMisc(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_TradeMisc);
    for (const FTradeMiscRow& Row : TradeMiscRows)
        if (static_cast<BYTE>(Row.Sub) == Packet.SubID)
        {
            (this->*Row.Handler)(Packet);
            return;
        }
    unguard;
}
