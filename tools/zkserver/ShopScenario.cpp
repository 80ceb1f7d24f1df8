// The shop road ("shop"): the item shop is made available at world entry;
// late in the road the client opens the treasure shop. The lock state it
// asks for is answered "a code is set"; the code it sends is checked
// against the account's (the log never shows it) and accepted; the first
// opening's request for the goods is answered with the shop's goods, then a
// gift another player bought lands in the treasure bag and a lucky buyer is
// announced. The second opening sends the code at once; a few seconds after
// it is accepted the auction's first sub-class follows in two batches, the
// first asking for more (the client's Send_AskNextAuctionItems fetches the
// second). Everything is answered as it is asked, so it falls in the window
// the client's road gives it (162-195 s after the map load).
//
// The messages, by payload offset:
//   login 20 (item shop): BYTE 1 available
//   trade 8 (lock code), action 1: BYTE 1, BYTE state (2 a code is set),
//     BYTE purpose; action 2: BYTE 2, BYTE result (6 accepted, 3 wrong)
//   trade 6 (treasure shop), action 2: BYTE 2, WORD count, then per good
//     WORD first value, WORD shop item ID; action 8 (a gift): BYTE 8, BYTE
//     name length L, L name bytes, WORD item ID, WORD count; action 19 (a
//     lucky buyer): BYTE 19, BYTE kind 1, WORD guild ID, BYTE name length L,
//     L name bytes, DWORD silver spent, DWORD silver returned
//   trade 5 (treasure bag), action 4: BYTE 4, BYTE count, then per slot
//     BYTE slot, WORD item ID, BYTE, BYTE, WORD, DWORD inlays, BYTE, DWORD
//     count (16 bytes)
//   auction 2 (first batch) and 3 (further batch): BYTE class, BYTE
//     sub-class, WORD count, then per item WORD position, the 20-byte item
//     slot, BYTE name length L, L name bytes, DWORD price; then DWORD more
//     (not 0: a further batch follows)
// The client's requests: Send_GoldKeyCommand (Action, Data): action 1 asks
// the lock state with the purpose byte as data, action 4 sends the typed
// code as a zero-terminated text; Send_AskTreasureData and
// Send_AskNextAuctionItems carry nothing.
#include "PayloadBuilder.h"
#include "RoleRecordBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleShop.h"
#include "mkinstall/SampleTreasure.h"
#include "net/NetCodes.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace ShopScenarioLocal
{
// Subs of the families used.
constexpr BYTE LoginItemShopSub = 20;
constexpr BYTE TradeBagSub = 5, TradeTreasureSub = 6, TradeCodeSub = 8;
constexpr BYTE AuctionFirstBatch = 2, AuctionNextBatch = 3;
enum : BYTE
{
    SHOP_Available = 1,
    CODE_LockState = 1,
    CODE_Result = 2,
    STATE_CodeSet = 2,
    RESULT_Wrong = 3,
    RESULT_Accepted = 6,
    TREASURE_Goods = 2,
    TREASURE_Gift = 8,
    TREASURE_Lucky = 19,
    LUCKY_Spent = 1,
    BAG_Change = 4,
};
// The client's lock code actions.
constexpr DWORD AskLockState = 1, SendCode = 4;
// The treasure shop's purpose byte.
constexpr BYTE PurposeTreasureShop = 1;

// Seconds after the goods: the gift, the lucky buyer; after the second
// accepted code: the auction's first batch (the auction page is open by
// then, on its first sub-class).
constexpr double GiftAfter = 2.0, LuckyAfter = 4.0, AuctionAfter = 3.0;

// What the server keeps of one connection's shop road.
struct FShopState
{
    BYTE Purpose = 0;
    int CodesAccepted = 0;
};
std::map<int, FShopState>& States()
{
    static std::map<int, FShopState> ByClient;
    return ByClient;
}

void Reset(FZkServer& Server, int Client, const FServerRole&)
{
    States()[Client] = FShopState();
    Server.Send(Client, ZKMSG_Login, LoginItemShopSub, FPayload().U8(SHOP_Available).Get());
    ScenarioLog(Server, "the item shop is available");
}

// A text field as sent: up to its terminator.
std::string TextOf(const std::string& Bytes)
{
    return Bytes.substr(0, Bytes.find('\0'));
}

FPayload& Name(FPayload& P, const char* Text)
{
    const size_t Length = std::strlen(Text);
    return P.U8(static_cast<BYTE>(Length)).Bytes(Text, static_cast<int>(Length));
}

void SendCodeResult(FZkServer& Server, int Client, BYTE Result)
{
    Server.Send(Client, ZKMSG_TradeMisc, TradeCodeSub, FPayload().U8(CODE_Result).U8(Result).Get());
}

void SendBatch(FZkServer& Server, int Client, BYTE Sub, const std::vector<ZkSampleShop::FOffer>& Offers,
               bool bMore)
{
    FPayload P;
    P.U8(ZkSampleShop::AuctionClass).U8(ZkSampleShop::AuctionSub).U16(static_cast<WORD>(Offers.size()));
    for (const ZkSampleShop::FOffer& Offer : Offers)
    {
        const _ZK_ObjType Item = ZkItemSlot(Offer.ItemID);
        P.U16(Offer.Position).Bytes(&Item, sizeof(Item));
        Name(P, Offer.Seller).U32(Offer.Price);
    }
    P.U32(bMore ? 1 : 0);
    Server.Send(Client, ZKMSG_VORN_Auction, Sub, P.Get());
    ScenarioLog(Server, std::string(Sub == AuctionFirstBatch ? "first" : "further") +
                            " auction batch of class " + std::to_string(ZkSampleShop::AuctionClass) +
                            " sub-class " + std::to_string(ZkSampleShop::AuctionSub) + ": " +
                            std::to_string(Offers.size()) + " items" +
                            (bMore ? ", more follow" : ", the last"));
}

void FirstAuctionBatch(FZkServer& Server, int Client)
{
    SendBatch(Server, Client, AuctionFirstBatch, ZkSampleShop::FirstBatch(), true);
}

void LockCode(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    FShopState& State = States()[Client];
    const DWORD Action = ValueAt(Values, 0);
    const std::string Data = Values.size() > 1 ? Values[1].Bytes : std::string();
    if (Action == AskLockState)
    {
        State.Purpose = Data.empty() ? 0 : static_cast<BYTE>(Data[0]);
        Server.Send(Client, ZKMSG_TradeMisc, TradeCodeSub,
                    FPayload().U8(CODE_LockState).U8(STATE_CodeSet).U8(State.Purpose).Get());
        return ScenarioLog(Server, "lock state asked for purpose " + std::to_string(State.Purpose) +
                                       "; a code is set");
    }
    if (Action != SendCode)
        return ScenarioLog(Server, "lock code command " + std::to_string(Action));
    // The code is compared, never logged.
    const bool bRight = TextOf(Data) == ZkSampleShop::GoldKey;
    ScenarioLog(Server, "lock code sent for purpose " + std::to_string(State.Purpose) +
                            (bRight ? "; accepted" : "; wrong"));
    SendCodeResult(Server, Client, bRight ? RESULT_Accepted : RESULT_Wrong);
    if (bRight && State.Purpose == PurposeTreasureShop && ++State.CodesAccepted == 2)
        Server.After(AuctionAfter, [Client](FZkServer& S) { FirstAuctionBatch(S, Client); });
}

void Gift(FZkServer& Server, int Client)
{
    // The gift's news, then the treasure bag's change that holds it.
    FPayload P;
    P.U8(TREASURE_Gift);
    Name(P, ZkSampleShop::GiftGiver).U16(ZkSampleShop::GiftItem).U16(ZkSampleShop::GiftCount);
    Server.Send(Client, ZKMSG_TradeMisc, TradeTreasureSub, P.Get());
    const _ZK_ObjType Item = ZkItemSlot(ZkSampleShop::GiftItem, ZkSampleShop::GiftCount);
    DWORD Inlays = 0;
    std::memcpy(&Inlays, Item.InlayEff, sizeof(Inlays));
    Server.Send(Client, ZKMSG_TradeMisc, TradeBagSub,
                FPayload()
                    .U8(BAG_Change)
                    .U8(1)
                    .U8(ZkSampleShop::GiftSlot)
                    .U16(Item.ItemID)
                    .U8(Item.Durability)
                    .U8(Item.MaxDurability)
                    .U16(Item.Value)
                    .U32(Inlays)
                    .U8(Item.State)
                    .U32(Item.Quantity)
                    .Get());
    ScenarioLog(Server, "a gift of item " + std::to_string(ZkSampleShop::GiftItem) + " x" +
                            std::to_string(ZkSampleShop::GiftCount) + " into treasure bag slot " +
                            std::to_string(ZkSampleShop::GiftSlot));
}

void LuckyBuyer(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(TREASURE_Lucky).U8(LUCKY_Spent).U16(0);
    Name(P, ZkSampleShop::LuckyBuyer).U32(ZkSampleShop::LuckySpent).U32(ZkSampleShop::LuckyReturned);
    Server.Send(Client, ZKMSG_TradeMisc, TradeTreasureSub, P.Get());
    ScenarioLog(Server, "a lucky buyer spent " + std::to_string(ZkSampleShop::LuckySpent) + " and got " +
                            std::to_string(ZkSampleShop::LuckyReturned) + " back");
}

void Goods(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    // Every good of the catalogue is on sale, by its server index.
    const std::vector<TreasureItem> IDs = ZkSampleTreasure::Goods();
    FPayload P;
    P.U8(TREASURE_Goods).U16(static_cast<WORD>(IDs.size()));
    for (size_t i = 0; i < IDs.size(); i++)
        P.U16(static_cast<WORD>(i + 1)).U16(IDs[i].ID);
    Server.Send(Client, ZKMSG_TradeMisc, TradeTreasureSub, P.Get());
    ScenarioLog(Server, "treasure goods asked for; " + std::to_string(IDs.size()) + " goods sent");
    Server.After(GiftAfter, [Client](FZkServer& S) { Gift(S, Client); });
    Server.After(LuckyAfter, [Client](FZkServer& S) { LuckyBuyer(S, Client); });
}

void NextAuctionItems(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    ScenarioLog(Server, "Send_AskNextAuctionItems received");
    SendBatch(Server, Client, AuctionNextBatch, ZkSampleShop::SecondBatch(), false);
}
} // namespace ShopScenarioLocal

void ZkInstallShopScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&ShopScenarioLocal::Reset);
    Server.OnRequest(ESendSlot::GoldKeyCommand, &ShopScenarioLocal::LockCode);
    Server.OnRequest(ESendSlot::AskTreasureData, &ShopScenarioLocal::Goods);
    Server.OnRequest(ESendSlot::AskNextAuctionItems, &ShopScenarioLocal::NextAuctionItems);
}
