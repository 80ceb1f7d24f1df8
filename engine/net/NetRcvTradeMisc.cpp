// The trade family's dispatcher: one table of the family's sub ids, each
// handed the whole message. Sub 7 and ids outside the table are ignored.
#include "Core.h"

#include "data/ZKNetRcv.h"

namespace
{
struct FTradeMiscRow
{
    BYTE Sub;
    void (FZKNetRcv::*Handler)(FSMessagePacket&);
};

const FTradeMiscRow TradeMiscRows[] = {
    {1, &FZKNetRcv::RCV_Trade_SafeTrade}, {2, &FZKNetRcv::RCV_Trade_Bank},
    {3, &FZKNetRcv::RCV_Trade_NpcShop},   {4, &FZKNetRcv::RCV_Trade_Delivery},
    {5, &FZKNetRcv::RCV_Trade_Bag},       {6, &FZKNetRcv::RCV_Trade_Treasure},
    {8, &FZKNetRcv::RCV_Trade_TradeCode},
};
} // namespace

void FZKNetRcv::RCV_TradeMisc(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_TradeMisc);
    for (const FTradeMiscRow& Row : TradeMiscRows)
        if (Row.Sub == Packet.SubID)
        {
            (this->*Row.Handler)(Packet);
            return;
        }
    unguard;
}
