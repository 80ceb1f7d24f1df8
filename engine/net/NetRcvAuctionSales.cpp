// The auction's own sales and purchases: the own items on sale (sub 6), the
// results of putting one on sale (7) and of withdrawing one (8), an own
// item sold (9), a purchase made (10), and the daily clean-up (11).
#include "data/ZKNetRcv.h"
#include "items/ItemDataType.h"
#include "items/VORN_AuctionMgr.h"
#include "net/NetRcvAuctionParts.h"
#include "net/NetRcvFamily.h"

#include <cstdio>
#include <vector>

namespace
{
using namespace ZkAuctionRcv;

// Class 1, sub-class 1, position 2, item 20 and price 4 bytes. It must change together with
// ReadSelling.
const INT SellingRecordBytes = 28;

// An entry of the own items on sale as the messages carry it.
VORN_AuctionSellingItem ReadSelling(FPacketReader& In)
{
    // The braces zero the fields that are not in the message, which FillSelling sets later. The
    // reader is not checked here, so the caller must test In.Ok() before it uses the entry.
    VORN_AuctionSellingItem S{};
    S.ClassNo = In.Byte();
    S.SubClassNo = In.Byte();
    S.Position = In.Word();
    S.Item = ReadItem(In);
    S.Price = In.Dword();
    return S;
}

// The fields an entry on sale takes from its definition.
void FillSelling(VORN_AuctionSellingItem& S, const _ZK_ItemDataType& Def)
{
    S.Rank = VORN_AuctionMgr::RankOf(Def);
    S.RefineLevel = VORN_AuctionMgr::RefineLevelOf(Def, S.Item.ItemID, S.Item.Value);
    // An item whose definition has StackMode 0 counts as a single one, whatever quantity the
    // message gave.
    if (Def.StackMode == 0)
        S.Item.Quantity = 1;
}

// Sub 6: the list is replaced; an unknown item ends it there, unrefreshed.
bool CurrentSellingItem(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    // The size is checked before any record is read: a count of 3 needs 84 bytes. Longer payloads
    // are accepted.
    if (!In.Ok() || In.Remaining() < Count * SellingRecordBytes)
        return false;
    std::vector<VORN_AuctionSellingItem> Records;
    for (INT i = 0; i < Count; i++)
        Records.push_back(ReadSelling(In));
    if (!In.Ok())
        return false;
    // From here on the manager changes, so all records must have been read by now; a failed
    // message keeps the old list.
    VORN_AuctionMgr& A = Auction();
    A.UpdateQueuedData();
    A.SellingList.Empty();
    for (VORN_AuctionSellingItem& S : Records)
    {
        const _ZK_ItemDataType* Def = Definition(S.Item.ItemID);
        if (!Def)
            return true;
        FillSelling(S, *Def);
        A.SellingList.AddItem(S);
    }
    // A count of 0 is a valid message. It empties the list and has the page refreshed with a part
    // of its own.
    Refresh(Count ? RefreshSellingList : RefreshNoSelling);
    return true;
}

enum : BYTE
{
    // The result decides what follows it: 1 brings a whole selling record, 2 a class and a
    // sub-class. For other values nothing more is read.
    SaleMade = 1,
    ShelfFull = 2,
};

// Sub 7.
bool SellingResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == SaleMade)
    {
        VORN_AuctionSellingItem S = ReadSelling(In);
        if (!In.Ok())
            return false;
        // The confirm page closes before the definition is looked up, so it also closes for an
        // item that is not known here.
        CloseBuyConfirm();
        const _ZK_ItemDataType* Def = Definition(S.Item.ItemID);
        if (!Def)
            return true;
        FillSelling(S, *Def);
        Auction().SellingList.AddItem(S);
        Refresh(RefreshSold);
        return true;
    }
    if (Result != ShelfFull)
        return true;
    const BYTE Class = In.Byte();
    const BYTE Sub = In.Byte();
    if (!In.Ok())
        return false;
    // The line names both the class and the sub-class, so nothing is shown unless both records are
    // found.
    const VORN_AuctionMgr& A = Auction();
    const VORN_AuctionClass* ClassRecord = A.FindClass(Class);
    const VORN_AuctionSubClass* SubRecord = A.FindSubClass(Class, Sub);
    if (!ClassRecord || !SubRecord)
        return true;
    char Line[128];
    std::snprintf(Line, sizeof(Line), "目前\"%s\":\"%s\"類別架上已滿，請稍後再試", ClassRecord->Name,
                  SubRecord->Name);
    Hud(Line);
    return true;
}

enum : BYTE
{
    // Here 0 is the success, unlike sub 7, where the success is 1.
    Withdrawn = 0,
    WithdrawFailed = 1,
};

// Sub 8.
bool CancelItemResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // A failure shows its line and then leaves at the next test, as do unknown results. The class,
    // sub-class and position are read for a success alone.
    if (Result == WithdrawFailed)
        Hud("下架失敗");
    if (Result != Withdrawn)
        return true;
    const BYTE Class = In.Byte();
    const BYTE Sub = In.Byte();
    const WORD Position = In.Word();
    if (!In.Ok())
        return false;
    // Class, sub-class and position must all match, because positions are counted within the list
    // of a sub-class and the same number can occur in several.
    TArray<VORN_AuctionSellingItem>& Selling = Auction().SellingList;
    for (INT i = 0; i < Selling.Num(); i++)
    {
        const VORN_AuctionSellingItem& S = Selling(i);
        if (S.ClassNo == Class && S.SubClassNo == Sub && S.Position == Position)
        {
            // S refers into the array and must not be used after the removal; the return also
            // keeps the loop from going on with shifted indices. The count is taken after the
            // removal, so withdrawing the last item picks RefreshEmptySelling.
            Selling.Remove(i);
            Refresh(Selling.Num() == 0 ? RefreshEmptySelling : RefreshSellingChanged);
            return true;
        }
    }
    Hud("找不到你要下架的物品");
    return true;
}

// Sub 9: another player bought an own item.
bool ItemSold(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Length = In.Byte();
    if (!In.Ok())
        return false;
    // A name length of 0 or above 14 drops the notice without failing the message.
    if (!NameLengthOk(Length))
        return true;
    char Buyer[MaxNameBytes + 1] = {};
    In.Bytes(Buyer, sizeof(Buyer), Length);
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    // Item ID 0 is not looked up and counts as unknown. No line is shown then, as it could not
    // name the item.
    const _ZK_ItemDataType* Def = ItemID ? Definition(ItemID) : nullptr;
    if (!Def)
        return true;
    char ItemName[32];
    DefinitionName(*Def, ItemName);
    // The buyer's name has at most 14 bytes and the item's at most 31, so the line fits with room
    // to spare.
    char Line[128];
    std::snprintf(Line, sizeof(Line), "\"%s\"向你購買\"%s\"", Buyer, ItemName);
    Hud(Line, 5.f);
    Refresh(RefreshBuyerFound);
    return true;
}

// Sub 10: the item bought leaves the shown list.
bool BuyingSuccessful(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    CloseBuyConfirm();
    const _ZK_ItemDataType* Def = ItemID ? Definition(ItemID) : nullptr;
    if (!Def)
        return true;
    // The message carries just the item ID, so the entry to drop is found by the position selected
    // on the page. The loop ends at the first match, before the shifted indices could matter.
    VORN_AuctionMgr& A = Auction();
    for (INT i = 0; i < A.ShownList.Num(); i++)
        if (A.ShownList(i)->Position == A.SelectedPosition)
        {
            A.ShownList.Remove(i);
            break;
        }
    // The part depends on what is left: a list that has become empty gets RefreshEmptySelling,
    // even when no entry was removed just now.
    Refresh(A.ShownList.Num() ? RefreshBought : RefreshEmptySelling);
    char ItemName[32];
    DefinitionName(*Def, ItemName);
    char Line[96];
    std::snprintf(Line, sizeof(Line), "成功購買\"%s\"", ItemName);
    Hud(Line);
    return true;
}

// Sub 11.
bool Clean(FZkGameMgr&, FPacketReader&)
{
    // The message has no fields to read. The page is refreshed after the maintenance, so that it
    // shows the result.
    Auction().EverydayMaintenance();
    Refresh(RefreshCleaned);
    return true;
}
} // namespace

// This slot and those below hand over HasAuction because the handlers use Auction(), which
// dereferences the manager without a test.
void FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem"), Payload, &CurrentSellingItem,
                 &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_SellingResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_SellingResult"), Payload, &SellingResult, &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_CancelItemResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_CancelItemResult"), Payload, &CancelItemResult,
                 &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled"), Payload, &ItemSold, &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful"), Payload, &BuyingSuccessful,
                 &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_Clean(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_Clean"), Payload, &Clean, &HasAuction);
}
