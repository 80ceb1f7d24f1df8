// What the trade and shop pages ask the server, each a Send_TradeCommand
// (Family, Action, Param1, Param2, Param3, Param4, Param5, Data, Param6)
// whose Param2 is the length of Data and stays 0 (no data) here:
//   1, 1, 0, 0, role ID          ask a role to trade
//   1, 2, 1 yes / 2 no           answer a trade request
//   1, 3, 0, 0, money            offer money
//   1, 4, trade slot, 0, bag slot, count   put a bag item into a trade slot
//   1, 5                         cancel the trade
//   1, 6                         lock the own offer
//   1, 7, trade slot             take an item back out of a trade slot
//   1, 8                         confirm the trade
//   3, 1, goods entry, 0, count  buy from the NPC shop (entries from 1)
//   3, 2, bag slot, 0, count     sell to the NPC shop
// Parameters not named are 0.
#pragma once

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"

namespace ZkTradeRequest
{
enum : BYTE
{
    FAMILY_SafeTrade = 1,
    FAMILY_NpcShop = 3,
    TRADE_Ask = 1,
    TRADE_Answer = 2,
    TRADE_Money = 3,
    TRADE_PutItem = 4,
    TRADE_Cancel = 5,
    TRADE_Lock = 6,
    TRADE_TakeItem = 7,
    TRADE_Confirm = 8,
    SHOP_Buy = 1,
    SHOP_Sell = 2,
    ANSWER_Yes = 1,
    ANSWER_No = 2,
};

// False without a connection to send on.
inline bool Send(BYTE Family, BYTE Action, BYTE Param1 = 0, INT Param3 = 0, INT Param4 = 0)
{
    UZKNet* Net = GGameEngine ? GGameEngine->GetZKNet() : nullptr;
    if (!Net)
        return false;
    Net->Send_TradeCommand(Family, Action, Param1, 0, Param3, Param4, 0, nullptr, 0);
    return true;
}
inline bool Answer(bool bYes)
{
    return Send(FAMILY_SafeTrade, TRADE_Answer, bYes ? ANSWER_Yes : ANSWER_No);
}
inline bool OfferMoney(DWORD Money)
{
    return Send(FAMILY_SafeTrade, TRADE_Money, 0, static_cast<INT>(Money));
}
inline bool Lock()
{
    return Send(FAMILY_SafeTrade, TRADE_Lock);
}
inline bool Confirm()
{
    return Send(FAMILY_SafeTrade, TRADE_Confirm);
}
inline bool Cancel()
{
    return Send(FAMILY_SafeTrade, TRADE_Cancel);
}
inline bool Buy(INT Entry, INT Count)
{
    return Send(FAMILY_NpcShop, SHOP_Buy, static_cast<BYTE>(Entry), Count);
}
} // namespace ZkTradeRequest
