// The bag messages of the item family: a move between bag slots, repair
// results, the result of sorting a bag page, the frozen-item list and the
// rented-bag record. Slot bytes are used only inside their arrays; a
// message is read whole before any record changes.
#include "Engine.h"
#include "data/PacketReader.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

using namespace ZkItemRcv;

namespace
{
enum EMoveKind : BYTE
{
    MOVE_Refused = 1,
    MOVE_Done = 2,
};
enum ERepairKind : BYTE
{
    REPAIR_Bag = 1,
    REPAIR_Refused = 2,
    REPAIR_Worn = 3,
    REPAIR_Pet = 4,
};
enum EFrozenKind : BYTE
{
    FROZEN_List = 1,
    FROZEN_Added = 2,
    FROZEN_Removed = 3,
    FROZEN_Refused = 4,
};
// FROZEN_ENTRY_BYTES is the size in the payload, a 2-byte ID and a 4-byte value. It is not
// sizeof(FEntry), which may include padding.
enum
{
    PET_SLOTS = 3,
    PET_EQUIPMENT = 3,
    FROZEN_MAX = 200,
    FROZEN_ENTRY_BYTES = 6,
    SORT_PAGES = 6,
    RENTED_BAG_BYTES = 8,
};
const FLOAT RepairSeconds = 3.f;

const char* const FrozenNotice =
    "『此帳號有裝備已被鎖定，請帳號持有者透過客服專線或是官方網站的線上客服回報系統了解被鎖原因』";

bool SummonedPet()
{
    return ZkGame::Pets() && ZkGame::Pets()->GetSummonPetSlotPet();
}

bool MoveRefused(FPacketReader& In)
{
    static const char* const Reasons[] = {
        "無此物品", "物品使用中，無法搬移", "物品數量不足",          "搬移目的格已有物品",
        "負重不足", "超過堆疊上限",         "背包租賃到期，無法放入"};
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // Reasons count from 1, so byte 3 picks Reasons[2]. A 0 or a number above 7 shows nothing, yet
    // the message still counts as handled.
    if (Reason >= 1 && Reason <= std::size(Reasons))
        Chat(Reasons[Reason - 1]);
    return true;
}

bool MoveDone(FPacketReader& In)
{
    const BYTE SlotA = In.Byte();
    const _ZK_ObjType RecordA = ReadSlot(In);
    const BYTE SlotB = In.Byte();
    const _ZK_ObjType RecordB = ReadSlot(In);
    if (!In.Ok())
        return false;
    // The message carries the new contents of both slots, so the records are overwritten, not
    // swapped locally. A slot that BagSlot gives no record for is passed over while the other one
    // is still written.
    if (_ZK_ObjType* A = BagSlot(SlotA))
        *A = RecordA;
    if (_ZK_ObjType* B = BagSlot(SlotB))
        *B = RecordB;
    if (FZkGUIDataMgr* GUIData = ZkGame::Ui())
    {
        GUIData->LastMoveSlot[0] = SlotA;
        GUIData->LastMoveSlot[1] = SlotB;
        // ZkRcvBagSort copies records by old places noted earlier, and a move changes what lies at
        // such a place, so a sort still waiting is cancelled. A running continuous use ends as
        // well.
        CancelWaitingSort();
        if (GUIData->ContinuousUseCount)
            GUIData->ContinuousUseCount = GUIData->bContinuousUseReady = 0;
    }
    return true;
}

// The white line of a repaired record, when the record holds that item.
bool RepairRecord(_ZK_ObjType* Record, WORD ItemID, BYTE Durability, BYTE Limit)
{
    // The slot may be empty or hold another item by the time the result arrives; its durability
    // must then stay as it is. Callers ignore the return value and go on to the bonus either way.
    if (!Record || Record->ItemID != ItemID)
        return false;
    Record->Durability = Durability;
    Record->MaxDurability = Limit;
    ZkUi::HudMsg(ZkRcvShow::White, RepairSeconds, "修理裝備成功!");
    return true;
}

// The bonus point the user interface asked a repair to earn.
void RepairBonus()
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData || !GUIData->bRepairBonus)
        return;
    // Cleared at once, so one request earns one line however many repair results follow.
    GUIData->bRepairBonus = 0;
    Chat("紅利+1");
}

void RepairPageRefresh()
{
    Refresh(TEXT("ZKGUI.XQ_NPCShop"), ZkNpcShopPage::Repaired);
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Equipment);
}

void PetRepaired(BYTE PetSlot, BYTE Place, WORD ItemID, BYTE Durability, BYTE Limit)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    // Both numbers count from 1: pet slot 2 and place 3 mean PetSlots[1].PetEquip[2]. Outside 1 to
    // 3 the record and the bonus are skipped, but the pages below are still redrawn.
    if (Pets && PetSlot >= 1 && PetSlot <= PET_SLOTS && Place >= 1 && Place <= PET_EQUIPMENT)
    {
        auto* Record = &Pets->PetSlots[PetSlot - 1].PetEquip[Place - 1];
        RepairRecord(Record, ItemID, Durability, Limit);
        RepairBonus();
    }
    const INT PetPage = ZkGame::Ui() ? ZkGame::Ui()->GetUISetting()->PetStatusValue : 0;
    Refresh(TEXT("ZKGUI.JQ_Pet"), PetPage);
    // Only the summoned pet has its attributes worked out again, and only after the record above
    // has its new durability. SummonSlot is compared with the number from the message, not with
    // the array index.
    if (Pets && Pets->GetSummonPetSlotPet() && Pets->SummonSlot == PetSlot && ZkGame::PetAttr())
        ZkGame::PetAttr()->UpdateSummonPetAttr();
    RepairPageRefresh();
}
} // namespace

bool ZkRcvBagMove(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (Kind == MOVE_Refused && !MoveRefused(In))
        return false;
    if (Kind == MOVE_Done && !MoveDone(In))
        return false;
    // Kinds other than refused and done arrive here with their kind byte still unchecked. If it
    // was read, they just redraw the bag.
    if (!In.Ok())
        return false;
    BagRefresh();
    if (Kind == MOVE_Done && SummonedPet())
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::SummonedPet);
    return true;
}

bool ZkRcvRepair(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    // The meaning depends on the kind: the refusal reason, the bag slot, the worn slot or the pet
    // slot.
    const BYTE First = In.Byte();
    if (Kind == REPAIR_Refused)
    {
        if (!In.Ok())
            return false;
        if (First == ZkRepairRefusal::InUse)
            ZkUi::HudMsg(ZkRcvShow::Red, RepairSeconds, "物品使用中，無法修理!");
        return true;
    }
    // Only the pet kind has this extra byte, making its message 7 bytes instead of 6. Reading it
    // for another kind would shift the item ID and both durability values.
    const BYTE PetPlace = Kind == REPAIR_Pet ? In.Byte() : 0;
    const WORD ItemID = In.Word();
    const BYTE Durability = In.Byte();
    const BYTE Limit = In.Byte();
    if (!In.Ok())
        return false;
    switch (Kind)
    {
    case REPAIR_Bag:
        RepairRecord(BagSlot(First), ItemID, Durability, Limit);
        RepairBonus();
        break;
    case REPAIR_Worn:
        RepairRecord(EquipSlot(First), ItemID, Durability, Limit);
        RepairBonus();
        // Has to follow RepairRecord, so that the update finds the restored durability in the worn
        // record.
        if (ZkGame::RoleAttr())
            ZkGame::RoleAttr()->f_UpdateAttr(AU_Equipment, false);
        RepairPageRefresh();
        break;
    case REPAIR_Pet:
        PetRepaired(First, PetPlace, ItemID, Durability, Limit);
        break;
    default:
        break;
    }
    return true;
}

bool ZkRcvBagSort(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return true;
    // The message brings only a result byte; the new arrangement is the one noted in FreshSlots
    // beforehand. A FreshPage of 0 means no sort is waiting, and the result then changes no
    // record.
    if (GUIData->FreshPage >= 1 && GUIData->FreshPage <= SORT_PAGES && ZkGame::MyRoleData())
    {
        if (Result == 0)
        {
            _ZK_ObjType* Bag = ZkGame::MyObjData()->Items;
            // Built apart from the bag because sources and targets overlap. If slots 10 and 11
            // trade places, writing straight into the bag would put the old 11 into 10 and then
            // copy that same record back into 11, losing the old 10.
            std::vector<_ZK_ObjType> Sorted(_ZK_RoleObjType::PLACES, _ZK_ObjType{});
            const INT End = std::min<INT>(GUIData->FreshEnd, _ZK_RoleObjType::PLACES);
            for (INT I = GUIData->FreshFirst; I < End; ++I)
            {
                const auto& Entry = GUIData->FreshSlots[I];
                // An entry with no item, or with an old place outside the bag, leaves the zeroed
                // record, so that slot ends up empty.
                if (Entry.ItemID && Entry.OldPlace < _ZK_RoleObjType::PLACES)
                    Sorted[I] = Bag[Entry.OldPlace];
            }
            for (INT I = GUIData->FreshFirst; I < End; ++I)
                Bag[I] = Sorted[I];
            Notice("重整完成!");
            if (GGUIController)
                GGUIController->ChangeHotKey();
            Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::QuickBar);
            GUIData->RefreshItemNum();
            if (ZkGame::Items())
                ZkGame::Items()->RefreshBorrowItem();
            Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
            Refresh(TEXT("ZKGUI.ZK_Synthesize"), 0);
        }
        else
            Notice("重整失敗!");
    }
    // Reset after a failure too, so that a later result cannot apply this arrangement again.
    GUIData->FreshFirst = GUIData->FreshEnd = GUIData->FreshPage = 0;
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint_Continuous"), ZkAddPointPage::ContinuousItems);
    return true;
}

bool ZkRcvFrozenItems(FZkGameMgr&, FPacketReader& In)
{
    struct FEntry
    {
        WORD ItemID;
        DWORD Value;
    };
    const BYTE Kind = In.Byte();
    std::vector<FEntry> Entries;
    BYTE Reason = 0;
    if (Kind == FROZEN_List)
    {
        const INT Count = In.Byte();
        // The limit matters for counts 201 to 255, which a byte can still hold. At 200 entries the
        // payload must have 1200 bytes left; a failed check leaves Entries empty, so the loop
        // below reads nothing.
        if (Count > FROZEN_MAX || Count * FROZEN_ENTRY_BYTES > In.Remaining())
            In.Fail();
        Entries.resize(In.Ok() ? Count : 0);
    }
    else if (Kind == FROZEN_Added || Kind == FROZEN_Removed)
        Entries.resize(1);
    else if (Kind == FROZEN_Refused)
        Reason = In.Byte();
    // One loop serves the list, the added and the removed kinds. For a refusal or an unknown kind
    // Entries is empty and nothing more is read.
    for (FEntry& E : Entries)
    {
        E.ItemID = In.Word();
        E.Value = In.Dword();
    }
    if (!In.Ok())
        return false;
    FZkItemMgr* Items = ZkGame::Items();
    // Handled before the item manager is tested, because the notice does not need it.
    if (Kind == FROZEN_Refused)
    {
        if (Reason == ZkFrozenRefusal::Locked)
            Notice("無法處理上鎖物品!");
        return true;
    }
    if (!Items)
        return true;
    switch (Kind)
    {
    case FROZEN_List:
        // The list replaces the old one completely, so entries missing from the message disappear.
        Items->ClearBorrowItem();
        for (const FEntry& E : Entries)
            Items->AddBorrowItem(E.ItemID, E.Value);
        Items->RefreshBorrowItem();
        if (!Entries.empty())
            Chat(FrozenNotice);
        break;
    case FROZEN_Added:
        // Tested before the entry is added: the notice comes when the list goes from empty to its
        // first entry, not with later ones.
        if (Items->BorrowNum == 0)
            Chat(FrozenNotice);
        Items->AddBorrowItem(Entries[0].ItemID, Entries[0].Value);
        break;
    case FROZEN_Removed:
        // Value alone tells which entry goes.
        Items->RemoveBorrowItem(Entries[0].Value);
        break;
    default:
        break;
    }
    return true;
}

bool ZkRcvRentedBag(FZkGameMgr&, FPacketReader& In)
{
    BYTE Record[RENTED_BAG_BYTES];
    In.Bytes(Record, sizeof(Record), sizeof(Record));
    if (!In.Ok())
        return false;
    // Copied byte for byte, so the storage starting at BorrowPackTime must keep the payload's
    // order and offer all eight bytes.
    if (ZkGame::Items())
        std::memcpy(&ZkGame::Items()->BorrowPackTime, Record, sizeof(Record));
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // The record can also arrive when no rental was asked for; it is then stored without a word.
    if (GUIData && GUIData->bRentPending)
    {
        ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, "租用成功。");
        GUIData->bRentPending = 0;
    }
    return true;
}
