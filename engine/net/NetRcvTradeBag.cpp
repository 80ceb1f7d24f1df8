// The treasure bag's messages (trade family sub 5): the 66 slots the
// treasure shop delivers into, kept by the game manager, and the refreshes
// of the bag pages. Payload byte 0 is the action.
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvShow.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"

namespace
{
enum class EBagAction : BYTE
{
    FullList = 1,
    TakeAway = 2,
    Refresh = 3,
    ChangeSlots = 4,
};

const TCHAR* const BagPage = TEXT("ZKGUI.JQ_Bag");
const TCHAR* const TreasurePage = TEXT("ZKGUI.JQ_Treasure");
const INT TreasurePageBagCode = 13;
// A listed slot: its number, then the slot record's fields it carries.
const INT BagRecordBytes = 16;

using ZkRcvShow::UpdatePage;

_ZK_ObjType* SlotOf(FZkGameMgr& Mgr, INT Slot)
{
    if (Slot < 1 || Slot > FZkGameMgr::TREASURE_BAG_SLOTS)
        return nullptr;
    return &Mgr.TreasureBag[Slot - 1];
}

// One 16-byte listed slot into its record, zeroed first (the bytes the
// list does not carry stay zero); false for a slot number outside 1 to 66,
// which ends the list.
bool ReadListedSlot(FZkGameMgr& Mgr, FPacketReader& In)
{
    _ZK_ObjType* Slot = SlotOf(Mgr, In.Byte());
    if (!Slot)
        return false;
    *Slot = _ZK_ObjType{};
    Slot->ItemID = In.Word();
    Slot->Durability = In.Byte();
    Slot->MaxDurability = In.Byte();
    Slot->Value = In.Word();
    Slot->InlayEff[0] = In.Word();
    Slot->InlayEff[1] = In.Word();
    Slot->State = In.Byte();
    Slot->Quantity = In.Dword();
    return true;
}

// A count and that many listed slots. The whole list must lie inside the
// payload before a slot is touched.
bool ReadSlotList(FZkGameMgr& Mgr, FPacketReader& In, bool bFullList)
{
    const BYTE Count = In.Byte();
    if (In.Ok() && In.Remaining() < Count * BagRecordBytes)
        In.Fail();
    if (!In.Ok())
        return false;
    if (bFullList)
    {
        Mgr.ClearTreasureBag();
        Mgr.TradeBagCount = Count;
    }
    for (INT i = 0; i < Count; i++)
        if (!ReadListedSlot(Mgr, In))
            break;
    UpdatePage(BagPage, 0);
    if (Count != 0)
        UpdatePage(TreasurePage, TreasurePageBagCode);
    return true;
}

bool FullList(FZkGameMgr& Mgr, FPacketReader& In)
{
    return ReadSlotList(Mgr, In, true);
}

bool ChangeSlots(FZkGameMgr& Mgr, FPacketReader& In)
{
    return ReadSlotList(Mgr, In, false);
}

bool TakeAway(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Number = In.Byte();
    const WORD ItemID = In.Word();
    const WORD Count = In.Word();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Slot = SlotOf(Mgr, Number);
    if (!Slot || Slot->ItemID == 0 || Slot->ItemID != ItemID)
        return true;
    const _ZK_ItemDataType* Item = ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    if (!Item)
        return true;
    // Taking as many as the slot holds or more empties it (the count is not
    // let wrap around).
    if (Item->StackMode && Count < Slot->Quantity)
        Slot->Quantity -= Count;
    else
        *Slot = _ZK_ObjType{};
    UpdatePage(BagPage, 0);
    return true;
}

bool RefreshPage(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    UpdatePage(BagPage, Code);
    return true;
}

const FZkRcvCase BagCases[] = {
    {EBagAction::FullList, &FullList},
    {EBagAction::TakeAway, &TakeAway},
    {EBagAction::Refresh, &RefreshPage},
    {EBagAction::ChangeSlots, &ChangeSlots},
};
const FZkRcvFamily BagFamily{TEXT("FZKNetRcv::RCV_Trade_Bag"), BagCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_Trade_Bag(FSMessagePacket& Packet)
{
    ZkRcvDispatch(BagFamily, Packet);
}
