// The shop pages' road ("shoppages", after "shop", which opens the treasure
// shop on the client's requests): when the client resets the treasure shop
// (its page closed), the server opens the bank with the role bank's list,
// one stack of medicine kept in slot 1, and then sends the free delivery
// box with one delivery from the friend; once the client has stored the
// box, the own role's send to the walker (the delivery page's pending
// send) is told as made.
//
// The messages, by payload offset:
//   trade 2 (bank), action 14: BYTE 14, WORD count, then per slot BYTE
//     slot (1 to 40) and the 20-byte item record
//   trade 4 (delivery), action 1 (box 1): BYTE 1, BYTE count, then per
//     delivery BYTE name length L, L name bytes, the 20-byte item record;
//     action 2 (a delivery made): BYTE 2, BYTE L, sender, BYTE L,
//     receiver, BYTE 1
// The client's requests: Send_TreasureReset and Send_DeliveryBox1Received
// carry nothing.
#include "PayloadBuilder.h"
#include "RoleRecordBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleItems.h"
#include "net/NetCodes.h"

#include <cstring>
#include <string>

namespace
{
constexpr BYTE TradeBankSub = 2, TradeDeliverySub = 4;
enum : BYTE
{
    BANK_RoleList = 14,
    DELIVERY_Box1 = 1,
    DELIVERY_Made = 2,
};
constexpr BYTE BankSlot = 1;
constexpr DWORD BankCount = 3;
const char* const DeliverySender = "趙靈兒"; // the friend of "friends"
const char* const SendReceiver = "柳青風";   // the walker of "players"
// Seconds after the reset: the bank, the delivery box; after the box was
// stored: the send made.
constexpr double BankAfter = 1.0, BoxAfter = 4.0, MadeAfter = 3.0;

FPayload& Name(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

FPayload& Item(FPayload& P, const _ZK_ObjType& Record)
{
    return P.Bytes(reinterpret_cast<const char*>(&Record), static_cast<int>(sizeof(Record)));
}

void Bank(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(BANK_RoleList).U16(1).U8(BankSlot);
    Item(P, ZkItemSlot(ZkSampleItems::Medicine, BankCount));
    Server.Send(Client, ZKMSG_TradeMisc, TradeBankSub, P.Get());
    ScenarioLog(Server, "bank opened: item " + std::to_string(ZkSampleItems::Medicine) + " x" +
                            std::to_string(BankCount) + " in role bank slot 1");
}

void Box(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(DELIVERY_Box1).U8(1);
    Name(P, DeliverySender);
    Item(P, ZkItemSlot(ZkSampleItems::Sword, 1));
    Server.Send(Client, ZKMSG_TradeMisc, TradeDeliverySub, P.Get());
    ScenarioLog(Server, "delivery box 1: item " + std::to_string(ZkSampleItems::Sword) + " from the friend");
}

void Made(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return;
    FPayload P;
    P.U8(DELIVERY_Made);
    Name(P, Role->Name);
    Name(P, SendReceiver).U8(1);
    Server.Send(Client, ZKMSG_TradeMisc, TradeDeliverySub, P.Get());
    ScenarioLog(Server, "the role's delivery to the walker made");
}
} // namespace

void ZkInstallShopPagesScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::TreasureReset,
                     [](FZkServer& S, int Client, const std::vector<FSendValue>&)
                     {
                         ScenarioLog(S, "treasure shop reset");
                         ScheduleSteps(S, Client, {{BankAfter, &Bank}, {BoxAfter, &Box}});
                     });
    Server.OnRequest(ESendSlot::DeliveryBox1Received,
                     [](FZkServer& S, int Client, const std::vector<FSendValue>&)
                     {
                         ScenarioLog(S, "delivery box 1 stored");
                         S.After(MadeAfter, [Client](FZkServer& Then) { Made(Then, Client); });
                     });
}
