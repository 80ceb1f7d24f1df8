// The auction's item lists: a sub-class list in batches (subs 2 and 3), the
// page's list shown again (sub 4) and single-entry updates (sub 5), applied
// at once or kept in the queue while the player browses that list.
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "GameEngine.h"
#include "game/manager/GameGlobals.h"
#include "items/ItemDataType.h"
#include "items/VORN_AuctionMgr.h"
#include "net/NetRcvAuctionParts.h"
#include "net/NetRcvFamily.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
using namespace ZkAuctionRcv;

// The least bytes of a batch record: position, item, name length, one name
// byte and price.
const INT MinRecordBytes = 2 + 20 + 1 + 1 + 4;

struct FBatchRecord
{
    WORD Position;
    _ZK_ObjType Item;
    char Name[MaxNameBytes + 1];
    DWORD Price;
};

// How a batch's records end.
enum class EBatchEnd : BYTE
{
    Count,   // all N records, then the "more" word
    EndMark, // a record of position 0
    BadName, // a name length out of range: nothing more happens
};

struct FBatch
{
    BYTE Class;
    BYTE Sub;
    std::vector<FBatchRecord> Records;
    EBatchEnd End = EBatchEnd::Count;
    DWORD More = 0;
};

// The whole batch, or false when its fields do not fit.
bool ReadBatch(FPacketReader& In, FBatch& Batch)
{
    Batch.Class = In.Byte();
    Batch.Sub = In.Byte();
    const WORD Count = In.Word();
    if (!In.Ok())
        return false;
    Batch.Records.reserve(std::min<INT>(Count, In.Remaining() / MinRecordBytes + 1));
    for (WORD i = 0; i < Count; i++)
    {
        FBatchRecord R{};
        R.Position = In.Word();
        if (In.Ok() && R.Position == 0)
        {
            Batch.End = EBatchEnd::EndMark;
            return true;
        }
        R.Item = ReadItem(In);
        const BYTE Length = In.Byte();
        if (In.Ok() && !NameLengthOk(Length))
        {
            Batch.End = EBatchEnd::BadName;
            return true;
        }
        In.Bytes(R.Name, sizeof(R.Name), Length);
        R.Price = In.Dword();
        if (!In.Ok())
            return false;
        Batch.Records.push_back(R);
    }
    Batch.More = In.Dword();
    return In.Ok();
}

void StoreRecord(BYTE ArrayID, const FBatchRecord& R)
{
    VORN_AuctionItem* Entry = Auction().PlaceItem(ArrayID, R.Position);
    if (!Entry)
        return;
    Entry->Position = R.Position;
    Entry->Item = R.Item;
    std::memset(Entry->Text, 0, sizeof(Entry->Text));
    std::memcpy(Entry->Text, R.Name, sizeof(R.Name));
    Entry->Price = R.Price;
    if (const _ZK_ItemDataType* Def = Definition(R.Item.ItemID))
        VORN_AuctionMgr::FillDerivedFields(*Entry, *Def);
}

// The page's list rebuilt from the sub-class list with the queued changes,
// filtered, and the page told.
void ShowList(BYTE ArrayID, BYTE Class, BYTE Sub)
{
    VORN_AuctionMgr& A = Auction();
    A.UpdateQueuedData();
    A.SortArray(ArrayID, VORN_AuctionMgr::ORDER_Position);
    const BYTE SubClassID = A.GetSubClassIDByClassNo(Class, Sub);
    if (A.bFilterOwned)
        A.FilterData(SubClassID);
    if (A.ShownList.Num() == 0)
    {
        Hud("此分類找不到您所搜尋的物品");
        Refresh(RefreshNotShown);
        return;
    }
    Refresh(RefreshShownList);
    if (A.bPendingRefresh)
    {
        A.bPendingRefresh = 0;
        Refresh(RefreshAgain);
    }
}

// Subs 2 and 3: a first batch starts the list over, a further one adds to
// it.
bool ItemData(FPacketReader& In, bool bFurther)
{
    FBatch Batch;
    if (!ReadBatch(In, Batch))
        return false;
    VORN_AuctionMgr& A = Auction();
    const BYTE ArrayID = A.GetArrayIDByClassNo(Batch.Class, Batch.Sub);
    if (ArrayID != A.ShownArrayID)
    {
        Refresh(RefreshNotShown);
        return true;
    }
    if (!bFurther)
        A.ClearList(ArrayID);
    for (const FBatchRecord& R : Batch.Records)
        StoreRecord(ArrayID, R);
    if (Batch.End == EBatchEnd::EndMark)
        Refresh(RefreshMessage);
    if (Batch.End != EBatchEnd::Count)
        return true;
    if (Batch.More)
    {
        if (GGameEngine && GGameEngine->GetZKNet())
            GGameEngine->GetZKNet()->Send_AskNextAuctionItems();
        return true;
    }
    A.FilterQueuedUpdateData(Batch.Class, Batch.Sub);
    ShowList(ArrayID, Batch.Class, Batch.Sub);
    return true;
}

bool FirstBatch(FZkGameMgr&, FPacketReader& In)
{
    return ItemData(In, false);
}

bool FurtherBatch(FZkGameMgr&, FPacketReader& In)
{
    return ItemData(In, true);
}

// Sub 4.
bool UseCurrentData(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Class = In.Byte();
    const BYTE Sub = In.Byte();
    if (!In.Ok())
        return false;
    const BYTE ArrayID = Auction().GetArrayIDByClassNo(Class, Sub);
    if (ArrayID != Auction().ShownArrayID)
        Refresh(RefreshNotShown);
    else
        ShowList(ArrayID, Class, Sub);
    return true;
}

struct FUpdate
{
    VORN_AuctionQueuedData Record{};
    bool bNameOk = false;
};

// Sub 5's fields: a put carries the item, the name and the price; a bad
// name length ends it after the length.
bool ReadUpdate(FPacketReader& In, FUpdate& U)
{
    VORN_AuctionQueuedData& R = U.Record;
    R.Operation = In.Byte();
    R.ClassNo = In.Byte();
    R.SubClassNo = In.Byte();
    R.Position = In.Word();
    if (In.Ok() && R.Operation == VORN_AuctionQueuedData::OP_Put)
    {
        R.Item = ReadItem(In);
        const BYTE Length = In.Byte();
        U.bNameOk = In.Ok() && NameLengthOk(Length);
        if (U.bNameOk)
        {
            In.Bytes(R.Text, sizeof(R.Text), Length);
            R.Price = In.Dword();
        }
    }
    return In.Ok();
}

void ApplyNow(BYTE ArrayID, const FUpdate& U)
{
    VORN_AuctionMgr& A = Auction();
    const VORN_AuctionQueuedData& R = U.Record;
    if (R.Operation == VORN_AuctionQueuedData::OP_Remove)
    {
        A.FreeItem(ArrayID, R.Position);
        return;
    }
    VORN_AuctionItem* Entry = A.PlaceItem(ArrayID, R.Position);
    if (!Entry)
        return;
    Entry->Position = R.Position;
    Entry->Item = R.Item;
    const _ZK_ItemDataType* Def = U.bNameOk ? Definition(R.Item.ItemID) : nullptr;
    if (!Def)
    {
        A.FreeItem(ArrayID, R.Position);
        return;
    }
    std::memset(Entry->Text, 0, sizeof(Entry->Text));
    std::memcpy(Entry->Text, R.Text, MaxNameBytes);
    Entry->Price = R.Price;
    VORN_AuctionMgr::FillDerivedFields(*Entry, *Def);
}

void Enqueue(BYTE ArrayID, const FUpdate& U)
{
    VORN_AuctionMgr& A = Auction();
    const VORN_AuctionQueuedData& R = U.Record;
    if (R.Operation == VORN_AuctionQueuedData::OP_Put)
    {
        if (!U.bNameOk || !Definition(R.Item.ItemID))
            return;
        Refresh(RefreshQueued);
        A.Queue.AddItem(R);
        return;
    }
    const VORN_AuctionItemList* List = A.ListOf(ArrayID);
    if (List && R.Position <= List->Num() && (*List)(R.Position - 1))
        (*List)(R.Position - 1)->bFilled = 0;
    VORN_AuctionQueuedData Removal{};
    Removal.Operation = R.Operation;
    Removal.ClassNo = R.ClassNo;
    Removal.SubClassNo = R.SubClassNo;
    Removal.Position = R.Position;
    A.Queue.AddItem(Removal);
}

// Sub 5: kept in the queue while the page shows the entry's list and the
// player browses it, else applied at once.
bool UpdateSellingItem(FZkGameMgr&, FPacketReader& In)
{
    FUpdate U;
    if (!ReadUpdate(In, U))
        return false;
    const VORN_AuctionQueuedData& R = U.Record;
    VORN_AuctionMgr& A = Auction();
    const BYTE ArrayID = A.GetArrayIDByClassNo(R.ClassNo, R.SubClassNo);
    const bool bKnownOp =
        R.Operation == VORN_AuctionQueuedData::OP_Put || R.Operation == VORN_AuctionQueuedData::OP_Remove;
    if (!bKnownOp || R.Position == 0 || ArrayID == VORN_AuctionMgr::NO_ARRAY)
        return true;
    if (ZkPageOpen(AuctionPage) && A.bQueueUpdates && ArrayID == A.ShownArrayID)
        Enqueue(ArrayID, U);
    else
        ApplyNow(ArrayID, U);
    return true;
}
} // namespace

void FZKNetRcv::RCV_VORN_Auction_ItemData(bool bFurther, const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_ItemData"), Payload,
                 bFurther ? &FurtherBatch : &FirstBatch, &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_UseCurrentData(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_UseCurrentData"), Payload, &UseCurrentData, &HasAuction);
}

void FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem"), Payload, &UpdateSellingItem,
                 &HasAuction);
}
