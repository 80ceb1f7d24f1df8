// The auction family (main id 17): the dispatcher hands each sub id's payload
// to its slot of the receive object; this file also holds the refusals and
// errors (sub 1) and what the family's handlers share.
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/VORN_AuctionMgr.h"
#include "net/NetRcvAuctionParts.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"

#include <cstring>

namespace ZkAuctionRcv
{
bool HasAuction(const FZkGameMgr&)
{
    return ZkGame::Auction() != nullptr;
}

VORN_AuctionMgr& Auction()
{
    return *ZkGame::Auction();
}

const _ZK_ItemDataType* Definition(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

void Refresh(INT Part)
{
    ZkRcvShow::UpdatePage(AuctionPage, Part);
}

void Hud(const char* Big5, FLOAT Seconds)
{
    ZkUi::HudMsg(ZkRcvShow::Yellow, Seconds, Big5);
}

void CloseBuyConfirm()
{
    ZkRcvShow::ClosePage(BuyConfirmPage);
}

_ZK_ObjType ReadItem(FPacketReader& In)
{
    _ZK_ObjType Item{};
    In.Bytes(&Item, sizeof(Item), sizeof(Item));
    return Item;
}

void DefinitionName(const _ZK_ItemDataType& Def, char (&Name)[32])
{
    static_assert(sizeof(Def.Name) < sizeof(Name));
    std::memset(Name, 0, sizeof(Name));
    std::memcpy(Name, Def.Name, sizeof(Def.Name));
}
} // namespace ZkAuctionRcv

namespace
{
using namespace ZkAuctionRcv;

// The refusals and errors by code.
const char* const MessageTexts[] = {
    "目前商場交易人數過多，請稍候再試",
    "系統忙碌中，請稍候",
    "上拍數量已達上限",
    "找不到你要下架的物品",
    "身上無此物品",
    "不可購買自己出售的物品",
    "此物品已下架",
    "不可購買同帳號其它角色所販賣的物品",
    // Only described, not given, for code 9: our wording.
    "此場景無法開啟拍賣場",
};
const signed char CodeItemGone = 7;
const signed char CodeNoAuctionHere = 9;

// Sub 1: codes outside the table show an empty line.
bool Message(FZkGameMgr&, FPacketReader& In)
{
    const auto Code = static_cast<signed char>(In.Byte());
    if (!In.Ok())
        return false;
    const bool bKnown = Code >= 1 && Code <= static_cast<INT>(std::size(MessageTexts));
    Hud(bKnown ? MessageTexts[Code - 1] : "");
    Refresh(RefreshMessage);
    if (Code == CodeItemGone)
        CloseBuyConfirm();
    else if (Code == CodeNoAuctionHere)
        ZkRcvShow::ClosePage(AuctionPage);
    return true;
}

// Subs 2 and 3 share the item-data slot and are routed apart.
const FZkRcvSlotRoute Routes[] = {
    {1, &FZKNetRcv::RCV_VORN_Auction_Message},
    {4, &FZKNetRcv::RCV_VORN_Auction_UseCurrentData},
    {5, &FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem},
    {6, &FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem},
    {7, &FZKNetRcv::RCV_VORN_Auction_SellingResult},
    {8, &FZKNetRcv::RCV_VORN_Auction_CancelItemResult},
    {9, &FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled},
    {10, &FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful},
    {11, &FZKNetRcv::RCV_VORN_Auction_Clean},
};
const BYTE FirstBatch = 2;
const BYTE FurtherBatch = 3;
} // namespace

void FZKNetRcv::RCV_VORN_Auction(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_VORN_Auction);
    if (Packet.SubID == FirstBatch || Packet.SubID == FurtherBatch)
    {
        RCV_VORN_Auction_ItemData(Packet.SubID == FurtherBatch, Packet.Payload);
        return;
    }
    ZkRcvRouteSlot(*this, Routes, Packet);
    unguard;
}

void FZKNetRcv::RCV_VORN_Auction_Message(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_Message"), Payload, &Message, &HasAuction);
}
