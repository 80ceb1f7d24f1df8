// The trade road late after the map loads ("trade"): the walker of the
// "players" group asks the role to trade; once the client accepts, the trade
// opens, the walker puts its sword and money, the role's money offer is
// echoed, both sides lock and confirm and the trade completes. Then an NPC
// shop opens; a purchase the role cannot pay is refused, one it can is
// paid from its money and goes into its bag.
//
// The client's requests of the trade family (Send_TradeCommand: Family,
// Action, Param1, Param2, Param3, ...; Param2 is the length of the data,
// always 0 here), as the pages send them:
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
#include "PayloadBuilder.h"
#include "RoleRecords.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleBag.h"
#include "mkinstall/SampleTrade.h"
#include "net/NetCodes.h"

#include <iterator>
#include <map>
#include <string>

namespace TradeScenarioLocal
{
// Subs of the trade family.
constexpr BYTE SafeTradeSub = 1, NpcShopSub = 3;
enum : BYTE
{
    FAMILY_SafeTrade = 1,
    FAMILY_NpcShop = 3,
};
// The client's actions (above).
enum : BYTE
{
    ASK_Answer = 2,
    ASK_Money = 3,
    ASK_Cancel = 5,
    ASK_Lock = 6,
    ASK_Confirm = 8,
    ASK_Buy = 1,
};
// The server's safe-trade actions.
enum : BYTE
{
    TRADE_Request = 2,
    TRADE_Answer = 3,
    TRADE_Offer = 5,
    TRADE_Lock = 6,
    TRADE_Confirm = 8,
    TRADE_Done = 9,
    OFFER_Money = 1,
    OFFER_Item = 2,
    ANSWER_Yes = 1,
    ANSWER_No = 2,
    RESULT_Done = 1,
};
// The server's NPC-shop actions.
enum : BYTE
{
    SHOP_Open = 1,
    SHOP_Bought = 2,
    SHOP_BuyFailed = 3,
    REASON_NoMoney = 3, // "身上金錢不足"
    REASON_Failed = 1,
};
constexpr BYTE BagSub = 2, BagGained = 1; // player-info sub 2, kind 1: items gained
constexpr BYTE AttributeSub = 1, AttributeMoney = 10;
constexpr DWORD WalkerID = 2001; // the walker of the "players" group
// What the trade page is told of the walker when it opens.
constexpr WORD WalkerLoad = 20, WalkerLoadLimit = 500;
constexpr BYTE WalkerUsedSlots = 5;

// Seconds after the map-load report.
constexpr double RequestAfter = 132.0;
constexpr double ShopAfter = 146.0;
// Seconds after the acceptance: the trade opens, the walker offers its
// sword and money and locks its offer.
constexpr double OpenAfter = 0.5, ItemAfter = 1.5, MoneyAfter = 2.5, WalkerLockAfter = 4.0;
// Seconds after the role's confirmation: the walker's, then the end.
constexpr double WalkerConfirmAfter = 0.5, DoneAfter = 1.0;

// What the server keeps of one connection's trade and money.
struct FTradeState
{
    DWORD Money = ZkSampleTrade::RoleMoney;
    DWORD Offer = 0;
    bool bOpen = false;
};
std::map<int, FTradeState>& Trades()
{
    static std::map<int, FTradeState> ByClient;
    return ByClient;
}

DWORD OwnID(const FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    return Role ? Role->RoleID : 0;
}

void SendTrade(FZkServer& Server, int Client, const FPayload& P)
{
    Server.Send(Client, ZKMSG_TradeMisc, SafeTradeSub, P.Get());
}

void Reset(FZkServer&, int Client, const FServerRole&)
{
    Trades()[Client] = FTradeState();
}

void Request(FZkServer& Server, int Client)
{
    SendTrade(Server, Client, FPayload().U8(TRADE_Request).U32(WalkerID));
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " asks to trade");
}

void Open(FZkServer& Server, int Client)
{
    Trades()[Client].bOpen = true;
    SendTrade(Server, Client,
              FPayload()
                  .U8(TRADE_Answer)
                  .U8(ANSWER_Yes)
                  .U16(WalkerLoad)
                  .U16(WalkerLoadLimit)
                  .U8(WalkerUsedSlots)
                  .U16(0)
                  .U32(0));
    ScenarioLog(Server, "trade opened with player " + std::to_string(WalkerID));
}

void WalkerItem(FZkServer& Server, int Client)
{
    const _ZK_ObjType Item = ZkItemSlot(ZkSampleTrade::WalkerItem);
    SendTrade(Server, Client,
              FPayload()
                  .U8(TRADE_Offer)
                  .U32(WalkerID)
                  .U8(OFFER_Item)
                  .U8(ZkSampleTrade::WalkerItemSlot)
                  .Bytes(&Item, sizeof(Item)));
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " offers item " +
                            std::to_string(ZkSampleTrade::WalkerItem));
}

void WalkerMoney(FZkServer& Server, int Client)
{
    SendTrade(Server, Client,
              FPayload().U8(TRADE_Offer).U32(WalkerID).U8(OFFER_Money).U32(ZkSampleTrade::WalkerMoney));
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " offers " +
                            std::to_string(ZkSampleTrade::WalkerMoney));
}

void WalkerLock(FZkServer& Server, int Client)
{
    SendTrade(Server, Client, FPayload().U8(TRADE_Lock).U8(RESULT_Done).U32(WalkerID));
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " locks the trade");
}

void WalkerConfirm(FZkServer& Server, int Client)
{
    SendTrade(Server, Client, FPayload().U8(TRADE_Confirm).U8(RESULT_Done).U32(WalkerID));
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " confirms the trade");
}

// Items gained in one free bag slot.
void GiveItem(FZkServer& Server, int Client, BYTE Slot, WORD ItemID)
{
    FPayload Bag;
    Bag.U8(BagGained).U8(1);
    PutItemSlot({Slot, ItemID, 1}, Bag);
    Server.Send(Client, ZKMSG_PlayerInfo, BagSub, Bag.Get());
}

// The trade's end: the walker's sword comes into the role's bag, and the
// client works out the money itself.
void Complete(FZkServer& Server, int Client)
{
    FTradeState& Trade = Trades()[Client];
    if (Trade.Money >= Trade.Offer)
        Trade.Money = Trade.Money - Trade.Offer + ZkSampleTrade::WalkerMoney;
    Trade.bOpen = false;
    GiveItem(Server, Client, ZkSampleTrade::TradedSlot, ZkSampleTrade::WalkerItem);
    SendTrade(Server, Client, FPayload().U8(TRADE_Done));
    ScenarioLog(Server, "trade completed; money " + std::to_string(Trade.Money) + ", item " +
                            std::to_string(ZkSampleTrade::WalkerItem) + " into slot " +
                            std::to_string(ZkSampleTrade::TradedSlot));
}

// Runs Step for Client Seconds from now.
void Later(FZkServer& Server, int Client, double Seconds, void (*Step)(FZkServer&, int))
{
    Server.After(Seconds, [Client, Step](FZkServer& S) { Step(S, Client); });
}

void Answered(FZkServer& Server, int Client, DWORD Answer)
{
    if (Answer != ANSWER_Yes)
        return ScenarioLog(Server, "trade refused by the client");
    ScenarioLog(Server, "trade accepted by the client");
    Later(Server, Client, OpenAfter, &Open);
    Later(Server, Client, ItemAfter, &WalkerItem);
    Later(Server, Client, MoneyAfter, &WalkerMoney);
    Later(Server, Client, WalkerLockAfter, &WalkerLock);
}

void SafeTradeRequest(FZkServer& Server, int Client, BYTE Action, const std::vector<FSendValue>& Values)
{
    FTradeState& Trade = Trades()[Client];
    const DWORD Own = OwnID(Server, Client);
    switch (Action)
    {
    case ASK_Answer:
        return Answered(Server, Client, ValueAt(Values, 2));
    case ASK_Money:
        if (!Trade.bOpen)
            return;
        Trade.Offer = ValueAt(Values, 4);
        SendTrade(Server, Client, FPayload().U8(TRADE_Offer).U32(Own).U8(OFFER_Money).U32(Trade.Offer));
        return ScenarioLog(Server, "the client offers " + std::to_string(Trade.Offer));
    case ASK_Lock:
        if (!Trade.bOpen)
            return;
        SendTrade(Server, Client, FPayload().U8(TRADE_Lock).U8(RESULT_Done).U32(Own));
        return ScenarioLog(Server, "the client locks the trade");
    case ASK_Confirm:
        if (!Trade.bOpen)
            return;
        SendTrade(Server, Client, FPayload().U8(TRADE_Confirm).U8(RESULT_Done).U32(Own));
        ScenarioLog(Server, "the client confirms the trade");
        Later(Server, Client, WalkerConfirmAfter, &WalkerConfirm);
        return Later(Server, Client, DoneAfter, &Complete);
    case ASK_Cancel:
        Trade.bOpen = false;
        return ScenarioLog(Server, "trade cancelled by the client");
    default:
        return ScenarioLog(Server, "trade request action " + std::to_string(Action));
    }
}

void OpenShop(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(SHOP_Open).U8(ZkSampleTrade::ShopValue).U8(static_cast<BYTE>(std::size(ZkSampleTrade::Goods)));
    for (const ZkSampleTrade::FGoods& Goods : ZkSampleTrade::Goods)
        P.U16(Goods.ItemID).U32(Goods.Price);
    Server.Send(Client, ZKMSG_TradeMisc, NpcShopSub, P.Get());
    ScenarioLog(Server, "NPC shop " + std::to_string(ZkSampleTrade::ShopValue) + " opened with " +
                            std::to_string(std::size(ZkSampleTrade::Goods)) + " goods");
}

// A purchase of one of a goods entry: refused beyond the role's money, else
// paid (the new money told) and put into a free bag slot.
void Buy(FZkServer& Server, int Client, DWORD Entry)
{
    FTradeState& Trade = Trades()[Client];
    if (Entry < 1 || Entry > std::size(ZkSampleTrade::Goods))
    {
        Server.Send(Client, ZKMSG_TradeMisc, NpcShopSub,
                    FPayload().U8(SHOP_BuyFailed).U8(REASON_Failed).Get());
        return ScenarioLog(Server, "purchase of entry " + std::to_string(Entry) + " refused: no such goods");
    }
    const ZkSampleTrade::FGoods& Goods = ZkSampleTrade::Goods[Entry - 1];
    if (Goods.Price > Trade.Money)
    {
        Server.Send(Client, ZKMSG_TradeMisc, NpcShopSub,
                    FPayload().U8(SHOP_BuyFailed).U8(REASON_NoMoney).Get());
        return ScenarioLog(Server, "purchase of entry " + std::to_string(Entry) + " refused: money " +
                                       std::to_string(Trade.Money) + " below " + std::to_string(Goods.Price));
    }
    Trade.Money -= Goods.Price;
    Server.Send(Client, ZKMSG_PlayerInfo, AttributeSub, FPayload().U8(AttributeMoney).U32(Trade.Money).Get());
    GiveItem(Server, Client, ZkSampleTrade::BoughtSlot, Goods.ItemID);
    Server.Send(Client, ZKMSG_TradeMisc, NpcShopSub,
                FPayload().U8(SHOP_Bought).U16(Goods.ItemID).U16(1).Get());
    ScenarioLog(Server, "entry " + std::to_string(Entry) + " bought: item " + std::to_string(Goods.ItemID) +
                            " into slot " + std::to_string(ZkSampleTrade::BoughtSlot) + ", money " +
                            std::to_string(Trade.Money));
}

void TradeRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const BYTE Action = static_cast<BYTE>(ValueAt(Values, 1));
    switch (ValueAt(Values, 0))
    {
    case FAMILY_SafeTrade:
        return SafeTradeRequest(Server, Client, Action, Values);
    case FAMILY_NpcShop:
        if (Action == ASK_Buy)
            return Buy(Server, Client, ValueAt(Values, 2));
        return ScenarioLog(Server, "NPC shop request action " + std::to_string(Action));
    default:
        return;
    }
}
} // namespace TradeScenarioLocal

void ZkInstallTradeScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&TradeScenarioLocal::Reset);
    Server.OnRequest(ESendSlot::TradeCommand, &TradeScenarioLocal::TradeRequest);
    ScheduleAfterMapLoad(Server, {{TradeScenarioLocal::RequestAfter, &TradeScenarioLocal::Request},
                                  {TradeScenarioLocal::ShopAfter, &TradeScenarioLocal::OpenShop}});
}
