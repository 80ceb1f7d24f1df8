// The delivery messages of the trade family: the server's lists of the two
// receive boxes (free deliveries in box 1, cash on delivery in box 2), a
// delivery made between two players, one taken from box 1, the results of
// the page's requests and the cash-on-delivery outcomes. The boxes are the
// delivery manager's, their items the game manager's; a delivery the own
// player sent to someone else than the page meant is reported to the GM in
// a mail the send-mail page opens with.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FVornDeliveryMgr.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "ui/FZkChatMgr.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace
{
const TCHAR* const DeliveryPage = TEXT("ZKGUI.VORN_Delivery");
const TCHAR* const SendMailPage = TEXT("ZKGUI.XQ_SendMail");
const FLOAT NoticeSeconds = 5.f;

enum class EDeliveryAction : BYTE
{
    Box1 = 1,
    Made = 2,
    Taken = 3,
    Result = 4,
    Box2 = 5,
    CashOnDelivery = 6,
    Arrived = 7,
};

enum : INT
{
    PAGE_Refresh = 100,
    NAME_MAX = SDelivery_RcvData::NAME_LEN - 1,
    BOX2_NUMBERS = FVornDeliveryMgr::BOX2_RECORDS,
    PREPARED_MAIL_KIND = 5,
    TEN_THOUSAND = 10000,
};

// The family's texts (Big5).
namespace Texts
{
const char Sent[] = "成功寄送物品給 %s !";
const char Arrived[] = "%s 寄物品給你,請至鏢局查收!";
const char Taken[] = "領取";
const char ErrorMail[] = "CLIENT自動發信：%s 寄送物品給 %s 時，發生錯誤";
const TCHAR ErrorMailTo[] = TEXT("GM");
const char Paid[] = "交易成功，收到";
const char PaidFrom[] = "的貨款";
const char Returned[] = "退回您的鏢物";
const char PriceLabel[] = "售價："; // its third character is the colon
const char TenThousand[] = "萬";
// The request results (action 4), 1 to 11.
const char* const Results[] = {
    "身上金錢不足!",
    "身上物品不足!",
    "對方鏢局空間不足!",
    "無此玩家!",
    "物品數量超過可堆疊上限!",
    "鏢局物品數量不足，無法領取!",
    "身上負重或物品空間不足，無法領取!",
    "對方鏢局忙碌中，請稍候！",
    "超過可使用貨到付款數量！",
    "託鏢成功！",
    "交易失敗！",
};
// A purchase's (kind 1) or a return's (kind 3) outcome: what was done,
// then result 0 or 1.
const char Bought[] = "購買";
const char ReturnedDeal[] = "退貨";
const char* const Outcomes[] = {"成功", "失敗"};
} // namespace Texts

void Hud(const FString& Text)
{
    ZkUi::HudMsg(ZkRcvShow::Yellow, NoticeSeconds, Text);
}

void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

FString Big5(const std::string& Bytes)
{
    return appBig5ToString(Bytes.data(), static_cast<INT>(Bytes.size()));
}

// The colon of the price texts.
FString Colon()
{
    return appBig5ToString(Texts::PriceLabel).Mid(2, 1);
}

// A price of ten thousand or more as its ten-thousands, "萬" and the rest
// in four digits; a smaller one as it is.
FString PriceText(DWORD Price)
{
    if (Price < TEN_THOUSAND)
        return FString::Printf(TEXT("%u"), Price);
    return FString::Printf(TEXT("%u%s%04u"), Price / TEN_THOUSAND, *appBig5ToString(Texts::TenThousand),
                           Price % TEN_THOUSAND);
}

// A name of Length Big5 bytes (the length byte read already).
std::string ReadName(FPacketReader& In, BYTE Length)
{
    char Bytes[256];
    In.Bytes(Bytes, sizeof(Bytes), Length);
    return In.Ok() ? std::string(Bytes, Length) : std::string();
}

// A name led by its length byte into Name. False when there is none: the
// payload ended (the reader fails) or the length is 0, which ends the
// message, so a caller returns In.Ok().
bool ReadLedName(FPacketReader& In, std::string& Name)
{
    const BYTE Length = In.Byte();
    if (!In.Ok() || Length == 0)
        return false;
    Name = ReadName(In, Length);
    return true;
}

// Tells the own player that Sender's delivery arrived.
void TellArrived(const std::string& Sender)
{
    const FString Text = FString::Printf(*appBig5ToString(Texts::Arrived), *Big5(Sender));
    Hud(Text);
    Chat(Text);
}

// The own role's name; empty without the own role record.
std::string OwnName()
{
    const _ZK_RoleDataType* Own = ZkGame::MyRoleData();
    return Own ? std::string(Own->Lobby.Name, strnlen(Own->Lobby.Name, sizeof(Own->Lobby.Name)))
               : std::string();
}

bool Busy()
{
    return GGUIController && GGUIController->IsBusy();
}

// --- The two boxes.

struct FBoxRecord
{
    SDelivery_RcvData Data;
    _ZK_ObjType Item;
};

// One record of a box list: box 2's start with the box number (1 to 10),
// then both have the sender's name (at most 14 bytes), box 2's the price,
// and the item. False for a record outside those limits, which ends the
// list there, or one that does not fit.
bool ReadRecord(FPacketReader& In, INT Index, bool bBox2, FBoxRecord& Out)
{
    Out = FBoxRecord{};
    Out.Data.Key = static_cast<BYTE>(Index);
    if (bBox2)
    {
        const BYTE Number = In.Byte();
        if (!In.Ok() || Number < 1 || Number > BOX2_NUMBERS)
            return false;
        Out.Data.Key = static_cast<BYTE>(FZkGameMgr::DELIVERY_BOX2_FIRST + Number - 1);
    }
    const BYTE NameLength = In.Byte();
    if (!In.Ok() || NameLength > NAME_MAX)
        return false;
    In.Bytes(Out.Data.SenderName, sizeof(Out.Data.SenderName), NameLength);
    if (bBox2)
        Out.Data.Value = In.Dword();
    In.Bytes(&Out.Item, sizeof(Out.Item), sizeof(Out.Item));
    return In.Ok();
}

// A box's list as far as its records keep to the limits; false when those
// records do not fit the payload.
struct FBoxList
{
    FBoxRecord Records[FVornDeliveryMgr::BOX1_RECORDS];
    INT Count = 0;
    bool bCut = false; // a record outside the limits ended the list
};
bool ReadBox(FPacketReader& In, BYTE Count, bool bBox2, FBoxList& Out)
{
    for (INT i = 0; i < Count; i++)
    {
        if (!ReadRecord(In, i, bBox2, Out.Records[Out.Count]))
        {
            Out.bCut = true;
            break;
        }
        Out.Count++;
    }
    return In.Ok();
}

void ZeroItems(FZkGameMgr& Mgr, INT First, INT Count)
{
    std::memset(&Mgr.DeliveryItems[First], 0, Count * sizeof(_ZK_ObjType));
}

// A list above the box's size changes nothing.
bool Box1(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (Count > FVornDeliveryMgr::BOX1_RECORDS)
        return true;
    FBoxList List;
    if (!ReadBox(In, Count, false, List))
        return false;
    ZeroItems(Mgr, 0, FVornDeliveryMgr::BOX1_RECORDS);
    FVornDeliveryMgr* Delivery = ZkGame::Delivery();
    if (!Delivery)
        return true;
    Delivery->ClearRcvBox1();
    for (INT i = 0; i < List.Count; i++)
    {
        Mgr.DeliveryItems[i] = List.Records[i].Item;
        if (List.Records[i].Item.ItemID != 0)
            Delivery->SetRcvBox1Data(List.Records[i].Data);
    }
    if (List.bCut)
        return true;
    const bool bShown = Delivery->GetRcvKind() == FVornDeliveryMgr::RCV_Box1;
    if (Busy())
    {
        if (bShown)
            ZkUi::UpdatePage(DeliveryPage, PAGE_Refresh);
        return true;
    }
    if (bShown)
        ZkRcvShow::OpenPage(DeliveryPage);
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_DeliveryBox1Received();
    return true;
}

bool Box2(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (Count > FVornDeliveryMgr::BOX2_RECORDS)
        return true;
    FBoxList List;
    if (!ReadBox(In, Count, true, List))
        return false;
    ZeroItems(Mgr, FZkGameMgr::DELIVERY_BOX2_FIRST, FVornDeliveryMgr::BOX2_RECORDS);
    FVornDeliveryMgr* Delivery = ZkGame::Delivery();
    if (!Delivery)
        return true;
    Delivery->ClearRcvBox2();
    for (INT i = 0; i < List.Count; i++)
    {
        Mgr.DeliveryItems[List.Records[i].Data.Key] = List.Records[i].Item;
        Delivery->SetRcvBox2Data(List.Records[i].Data);
    }
    if (List.bCut)
        return true;
    if (!Busy())
        ZkRcvShow::OpenPage(DeliveryPage);
    else if (Delivery->GetRcvKind() == FVornDeliveryMgr::RCV_Box2)
        ZkUi::UpdatePage(DeliveryPage, PAGE_Refresh);
    return true;
}

// A box 1 delivery the own player took (numbered 1 to 20); the two 16-bit
// values are not used.
bool Taken(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Number = In.Byte();
    (void)In.Word();
    (void)In.Word();
    if (!In.Ok())
        return false;
    if (Number < 1 || Number > FVornDeliveryMgr::BOX1_RECORDS)
        return true;
    Mgr.DeliveryItems[Number - 1] = _ZK_ObjType{};
    if (!ZkGame::Delivery())
        return true;
    ZkGame::Delivery()->RemoveRcvBox1Data(static_cast<BYTE>(Number - 1));
    ZkUi::UpdatePage(DeliveryPage, PAGE_Refresh);
    Hud(appBig5ToString(Texts::Sent).Left(2) + appBig5ToString(Texts::Taken));
    return true;
}

// --- A delivery made, and the page's pending send.

// The own player sent a delivery; when the page had meant it for another
// receiver, the GM is sent a report through the send-mail page. The pending
// send is over either way.
void OwnDeliveryMade(const std::string& Sender, const std::string& Receiver)
{
    const FString Text = FString::Printf(*appBig5ToString(Texts::Sent), *Big5(Receiver));
    Hud(Text);
    ZkUi::MessageBox(Text);
    FVornDeliveryMgr* Delivery = ZkGame::Delivery();
    if (!Delivery)
        return;
    const std::string Pending(Delivery->PendingReceiverName,
                              strnlen(Delivery->PendingReceiverName, sizeof(Delivery->PendingReceiverName)));
    if (Delivery->bSendPending && Pending != Receiver && ZkGame::Chat())
    {
        FZkChatMgr& ChatMgr = *ZkGame::Chat();
        ChatMgr.PreparedMailFlag = 1;
        ChatMgr.PreparedMailKind = PREPARED_MAIL_KIND;
        std::snprintf(ChatMgr.PreparedMailText, sizeof(ChatMgr.PreparedMailText), Texts::ErrorMail,
                      Sender.c_str(), Pending.c_str());
        ZkRcvShow::OpenPage(SendMailPage, FString(), FString(Texts::ErrorMailTo));
    }
    Delivery->ClearPendingSend();
}

// A name length of 0 or a flag of 0 ends the message.
bool Made(FZkGameMgr&, FPacketReader& In)
{
    std::string Sender, Receiver;
    if (!ReadLedName(In, Sender) || !ReadLedName(In, Receiver))
        return In.Ok();
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    const std::string Own = OwnName();
    if (Flag == 0 || Own.empty())
        return true;
    if (Sender == Own)
        OwnDeliveryMade(Sender, Receiver);
    else if (Receiver == Own)
        TellArrived(Sender);
    return true;
}

bool Result(FZkGameMgr&, FPacketReader& In)
{
    const SBYTE Code = static_cast<SBYTE>(In.Byte());
    if (!In.Ok())
        return false;
    if (Code >= 1 && Code <= static_cast<INT>(std::size(Texts::Results)))
        Hud(appBig5ToString(Texts::Results[Code - 1]));
    if (ZkGame::Delivery() && ZkGame::Delivery()->bSendPending)
        ZkGame::Delivery()->ClearPendingSend();
    return true;
}

// --- Cash on delivery.

enum class ECashKind : BYTE
{
    Bought = 1,
    Paid = 2,
    Returned = 3,
    ItemBack = 4,
};

// A purchase's or a return's result: 0 succeeded, 1 failed, others say
// nothing.
bool Outcome(FPacketReader& In, const char* Deal)
{
    const SBYTE Code = static_cast<SBYTE>(In.Byte());
    if (!In.Ok())
        return false;
    if (Code >= 0 && Code < static_cast<INT>(std::size(Texts::Outcomes)))
        Hud(appBig5ToString(Deal) + appBig5ToString(Texts::Outcomes[Code]));
    return true;
}

// The buyer paid for a delivery of the own player's.
bool Paid(FPacketReader& In)
{
    std::string Buyer;
    if (!ReadLedName(In, Buyer))
        return In.Ok();
    const DWORD Price = In.Dword();
    if (!In.Ok())
        return false;
    Hud(appBig5ToString(Texts::Paid) + Big5(Buyer) + appBig5ToString(Texts::PaidFrom) + Colon() +
        PriceText(Price));
    return true;
}

// A delivery of the own player's came back unbought.
bool ItemBack(FPacketReader& In)
{
    std::string Name;
    if (!ReadLedName(In, Name))
        return In.Ok();
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    const char* ItemName = ZkGame::Items() ? ZkGame::Items()->GetItemName(ItemID) : nullptr;
    Hud(Big5(Name) + appBig5ToString(Texts::Returned) + Colon() +
        (ItemName ? appBig5ToString(ItemName) : FString()));
    return true;
}

bool CashOnDelivery(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    switch (static_cast<ECashKind>(Kind))
    {
    case ECashKind::Bought:
        return Outcome(In, Texts::Bought);
    case ECashKind::Paid:
        return Paid(In);
    case ECashKind::Returned:
        return Outcome(In, Texts::ReturnedDeal);
    case ECashKind::ItemBack:
        return ItemBack(In);
    }
    return true;
}

bool Arrived(FZkGameMgr&, FPacketReader& In)
{
    std::string Sender;
    if (!ReadLedName(In, Sender))
        return In.Ok();
    if (!In.Ok())
        return false;
    TellArrived(Sender);
    return true;
}

const FZkRcvCase DeliveryCases[] = {
    {EDeliveryAction::Box1, &Box1},       {EDeliveryAction::Made, &Made},
    {EDeliveryAction::Taken, &Taken},     {EDeliveryAction::Result, &Result},
    {EDeliveryAction::Box2, &Box2},       {EDeliveryAction::CashOnDelivery, &CashOnDelivery},
    {EDeliveryAction::Arrived, &Arrived},
};
// The action is payload byte 0.
const FZkRcvFamily DeliveryFamily{TEXT("FZKNetRcv::RCV_Trade_Delivery"), DeliveryCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_Trade_Delivery(FSMessagePacket& Packet)
{
    ZkRcvDispatch(DeliveryFamily, Packet);
}
