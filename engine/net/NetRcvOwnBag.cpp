// The own bag and equipment changed slot by slot after the world entry:
// items gained, slots changed or emptied, a full bag, single fields of a
// bag slot and equipment wear. The item counters follow the bag, the player
// hears of what was gained, and every page that shows the bag is refreshed.
// Counted records are checked against the payload before any is applied; a
// slot byte outside the bag (1-200) or the equipment (1-32) names nothing
// and is passed over.
#include "net/NetRcvOwnBag.h"

#include "Engine.h"
#include "Pawn.h"
#include "combat/FZkSimulator.h"
#include "combat/FightRequests.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameSetting.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/EquipEffMainType.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FWTreasureMgr.h"
#include "items/BagSlotCodes.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkPickUp.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

// Applies the server's changes to the own bag and equipment, then brings all that depends on them
// up to date. OwnBagCases gives every kind byte a handler, and ZkRcvOwnBag passes the packet to
// the shared dispatcher with that table. A handler reads its message in full, writes the slots,
// adjusts the item counters by the difference between old and new contents, and finishes with
// CommonEnding. The old contents must therefore be looked at before a slot is overwritten.
BYTE GZkSpecialSlotA = 0;
// The pair remembers the slot last emptied of a special item: A for 0xFFFE or 0xFFFC, B for 0xFFFF
// or 0xFFFD. Zero means none so far.
BYTE GZkSpecialSlotB = 0;

namespace
{
// The kinds with a handler of their own; 4 is not among them and falls to RcvOtherKind.
enum : BYTE
{
    KIND_Gained = 1,
    KIND_Changed = 2,
    KIND_NoRoom = 3,
    KIND_SlotField = 5,
    KIND_EquipWear = 6,
};
// Where a gain came from: SOURCE_Npc also drops an object at the NPC, SOURCE_Hud also shows the
// text on the HUD. Any other value does neither.
enum : BYTE
{
    SOURCE_Npc = 1,
    SOURCE_Hud = 2,
};
// Has to equal what ReadRecords takes for each record, since the size check is built on it.
const INT RecordBytes = 21; // a slot byte and an item slot
// IDs from here up to 0xFFFF are special entries, kept out of counters and texts.
const WORD SpecialItem = 0xFFFC;
const FColor Red(255, 0, 0, 255);
const FColor Yellow(255, 255, 0, 255);

// The item's definition as the counters and texts need it: known, and not
// one of the special entries.
const _ZK_ItemDataType* KnownItem(WORD ItemID)
{
    // ID 0, an empty slot, is not looked up at all.
    const _ZK_ItemDataType* Item = ZkGame::Items() && ItemID ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    return Item && Item->ItemID < SpecialItem ? Item : nullptr;
}

bool IsStackable(const _ZK_ItemDataType& Item)
{
    return Item.StackMode != ZkStackMode::Single;
}

// Tells whether a change may alter mission hints, which CommonEnding then checks.
bool MarksMissions(const _ZK_ItemDataType& Item)
{
    return Item.ItemType == ZkItemType::QuestItem || Item.ItemType == ZkItemType::Goods;
}

// The item counters never leave 0..65535.
void AddCount(WORD ItemID, INT Delta)
{
    // ItemID indexes the array without a range check; the callers pass only IDs that KnownItem has
    // accepted.
    WORD* Counts = ZkGame::Items() ? ZkGame::Items()->ItemCounts : nullptr;
    if (!Counts)
        return;
    // Worked out as a signed INT so that a negative result is seen before narrowing: 3 less 5
    // gives -2 and is stored as 0, not 65534.
    const INT Next = Counts[ItemID] + Delta;
    Counts[ItemID] = static_cast<WORD>(Next < 0 ? 0 : (Next > 0xFFFF ? 0xFFFF : Next));
}

// What every kind shares at its end; Missions tells whether an item of the
// quest kinds was involved.
void CommonEnding(bool bMissions)
{
    if (ZkGame::Items())
        ZkGame::Items()->RefreshBorrowItem();
    // A page appears once for each of its parts that shows bag contents, so a new part needs its
    // own entry.
    static const std::pair<const TCHAR*, INT> Pages[] = {
        {TEXT("ZKGUI.XQ_NewTreasure"), 0},
        {TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items},
        {TEXT("ZKGUI.ZK_Synthesize"), ZkSynthesizeBagPage::Items},
        {TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::QuickBar},
        {TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Equipment},
        {TEXT("ZKGUI.VORN_QuestBook"), ZkQuestBookPage::Details},
        {TEXT("ZKGUI.XQ_AddWDPoint"), 0},
        {TEXT("ZKGUI.JQ_Closet"), 0},
        {TEXT("ZKGUI.JQ_Closet"), ZkClosetPage::Pieces},
    };
    for (const auto& [Page, Part] : Pages)
        ZkItemRcv::Refresh(Page, Part);
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Wardrobe, false);
    if (ZkGame::Ui())
        ZkGame::Ui()->bBagChanged = 1;
    if (GGUIController)
        GGUIController->RefreshFlags |= UBaseGUIController::REFRESH_Bag;
    // Runs at the end of each message, after the slots have reached their new state.
    ZkItemRcv::CancelWaitingSort();
    // The hints are checked only when a quest item or goods were touched.
    if (bMissions && ZkGame::Npcs())
        ZkGame::Npcs()->CheckMissionHint();
}

// The bag's values after its records changed.
void BagValues()
{
    // Weight and item numbers are taken from the bag, so this must run after the slots are
    // written.
    if (FZkGUIDataMgr* GUIData = ZkGame::Ui())
    {
        GUIData->RoleWeight();
        GUIData->RefreshItemNum();
        GUIData->CheckAutoDeleteItem();
    }
    if (GGUIController)
        GGUIController->CheckTrack();
    ZkItemRcv::Refresh(TEXT("ZKGUI.VORN_QuestTrack"), 0);
}

void RefreshSynthesis()
{
    const FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // One part at most is refreshed; if both flags are set, the first wins.
    if (GUIData && GUIData->bSynthesizeOpen[0])
        ZkItemRcv::Refresh(TEXT("ZKGUI.JQ_Synthesize"), ZkSynthesizePage::First);
    else if (GUIData && GUIData->bSynthesizeOpen[1])
        ZkItemRcv::Refresh(TEXT("ZKGUI.JQ_Synthesize"), ZkSynthesizePage::Second);
}

struct FBagRecord
{
    BYTE Slot;
    _ZK_ObjType Item;
};

// A count and that many records; false (nothing read) when the payload
// does not hold them all.
bool ReadRecords(FPacketReader& In, std::array<FBagRecord, 255>& Records, INT& Count)
{
    Count = In.Byte();
    // Checked for the whole message in advance: three records need 63 bytes, and with 62 none is
    // applied. The count is one byte, so it cannot exceed the 255 places of the array.
    if (!In.Ok() || In.Remaining() < Count * RecordBytes)
    {
        In.Fail();
        return false;
    }
    for (INT i = 0; i < Count; i++)
    {
        Records[i].Slot = In.Byte();
        Records[i].Item = ZkItemRcv::ReadSlot(In);
    }
    return In.Ok();
}

// Gathering results that the player muted do not go to the chat.
bool MutedGain(const _ZK_ItemDataType& Item)
{
    const bool bGathered = ZkBagSlot::IsGatheredItem(Item.ItemID);
    const FZkPlayer* Own = ZkGame::MyPlayer();
    // While the player is collecting, this setting hides gathered items alone; other gains go on
    // to the tests below.
    if (ZkGame::Settings()->MinerStone && Own && Own->IsCollecting() && bGathered)
        return true;
    const WORD Kind = Item.ItemType;
    const bool bMaterial = ZkBagSlot::IsFilteredKind(Kind);
    const BYTE MaterialFlag = Item.GatherMaterial;
    // The second filter needs all three: the switch in the UI manager, a filtered kind and the
    // item's own material flag.
    if (ZkGame::Ui() && ZkGame::Ui()->bGatherFilter && bMaterial && MaterialFlag)
        return true;
    // Items of this kind are kept out of the chat whatever the settings.
    return Kind == ZkItemType::PetAttribute;
}

void TellGain(const _ZK_ItemDataType& Item, BYTE Source)
{
    char Text[64];
    // One byte longer than the field and zeroed, so a name that fills the field still ends in a
    // terminator.
    char Name[sizeof(Item.Name) + 1] = {};
    std::memcpy(Name, Item.Name, sizeof(Item.Name));
    std::snprintf(Text, sizeof(Text), "< 獲得物品：%s >", Name);
    const FString Line = appBig5ToString(Text);
    // Muting covers the chat only; the HUD line below is shown regardless.
    if (!MutedGain(Item))
        ZkItemRcv::Chat(Line);
    if (Source == SOURCE_Hud)
        ZkUi::NoticeHud(3.f, Line);
}

// Stores one gained record and does all that follows from it. A slot number outside the bag ends
// it before anything is counted or told.
void GainOne(const FBagRecord& R, BYTE Source, DWORD NpcID, bool& bMissions)
{
    _ZK_ObjType* Slot = ZkItemRcv::BagSlot(R.Slot);
    if (!Slot)
        return;
    // Must be read before the record overwrites the slot, as the counter needs the difference.
    const BYTE OldStack = static_cast<BYTE>(Slot->Quantity);
    *Slot = R.Item;
    if (const _ZK_ItemDataType* Item = KnownItem(R.Item.ItemID))
    {
        TellGain(*Item, Source);
        bMissions |= MarksMissions(*Item);
        // The record holds the new total of the stack, not the amount gained: a stack going from 5
        // to 8 adds 3. An item that does not stack adds 1.
        AddCount(Item->ItemID, IsStackable(*Item) ? static_cast<WORD>(R.Item.Quantity) - OldStack : 1);
        RefreshSynthesis();
    }
    BagValues();
    // Used without a null check; this relies on the family's condition HasTreasureAndRole.
    FWTreasureMgr& Treasure = *ZkGame::Treasure();
    // While a lucky item is waiting, each gained record sends a use command with the slot just
    // filled and the lucky item's ID.
    if (Treasure.GetTmpLuckyItemCount() >= 1)
        if (const WORD Lucky = Treasure.GetTmpLuckyItemID())
            if (UZKNet* Net = ZkGame::Net())
                Net->Send_ItemCommand(ZkFightRequest::ItemUseCategory, ZkFightRequest::ItemUse, R.Slot, 0,
                                      Lucky, 0);
    if (FZkGUIDataMgr* GUIData = ZkGame::Ui())
    {
        FZkGUIDataMgr::FContinuousWait& First = GUIData->ContinuousWaits[0];
        // The first wait ends only when its own item arrives; the second takes any gained record.
        if (First.State >= ZkContinuousUse::Waiting && First.ItemID == R.Item.ItemID)
            First.bArrived = 1;
        FZkGUIDataMgr::FContinuousWait& Second = GUIData->ContinuousWaits[1];
        if (Second.State >= ZkContinuousUse::Waiting)
            Second.bArrived = 1;
    }
    // Looked up only for an NPC source with a nonzero ID, and it may still be null if that NPC is
    // not known here.
    FZkNpc* Npc =
        Source == SOURCE_Npc && NpcID && ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr;
    APawn* NpcPawn = Npc ? Npc->Pawn : nullptr;
    // Places an object of the gained item at the NPC, in the collecting manner.
    if (NpcPawn && ZkGame::Items())
        ZkGame::Items()->InsertGrndObj(0, R.Item.ItemID, NpcPawn->Location, 0, 1, DROP_Collect,
                                       FVector(0.f, 0.f, 0.f), nullptr);
}

// The records are followed by an optional source byte and NPC ID. All are read before the first
// record is applied, because GainOne needs both values.
bool RcvGained(FZkGameMgr&, FPacketReader& In)
{
    std::array<FBagRecord, 255> Records;
    INT Count;
    if (!ReadRecords(In, Records, Count))
        return false;
    // The source and the NPC come only when the payload holds them.
    const BYTE Source = In.Remaining() >= 1 ? In.Byte() : 0;
    // Asked for by size, so a shorter payload gives 0 and does not put the reader into failure.
    const DWORD NpcID = In.Remaining() >= 4 ? In.Dword() : 0;
    bool bMissions = false;
    for (INT i = 0; i < Count; i++)
        GainOne(Records[i], Source, NpcID, bMissions);
    CommonEnding(bMissions);
    return true;
}

void ChangeOne(const FBagRecord& R, bool& bMissions)
{
    _ZK_ObjType* Slot = ZkItemRcv::BagSlot(R.Slot);
    if (!Slot)
        return;
    // A copy, not a reference: everything below compares the state before with the state after.
    const _ZK_ObjType Old = *Slot;
    *Slot = R.Item;
    const WORD OldStack = static_cast<WORD>(Old.Quantity), NewStack = static_cast<WORD>(R.Item.Quantity);
    // The special entries are not counted; only the slot they left is remembered, and only when it
    // is now empty.
    if (!R.Item.ItemID && (Old.ItemID == 0xFFFE || Old.ItemID == 0xFFFC))
        GZkSpecialSlotA = R.Slot;
    else if (!R.Item.ItemID && (Old.ItemID == 0xFFFF || Old.ItemID == 0xFFFD))
        GZkSpecialSlotB = R.Slot;
    else if (const _ZK_ItemDataType* Item = KnownItem(Old.ItemID))
    {
        bMissions |= MarksMissions(*Item);
        // Counting goes by the item that was in the slot. If its ID changed, the whole old stack
        // leaves the counter; if it stayed, the difference is added, so 10 going to 7 adds -3.
        if (Old.ItemID != R.Item.ItemID)
            AddCount(Old.ItemID, IsStackable(*Item) ? -OldStack : -1);
        else if (IsStackable(*Item))
            AddCount(Old.ItemID, NewStack - OldStack);
        RefreshSynthesis();
        if (ZkGame::Pets() && ZkGame::Pets()->GetSummonPetSlotPet())
            ZkItemRcv::Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::SummonedPet);
    }
    // A lock that ended with the change is taken off the GUI too.
    if (Old.State && !R.Item.State && GGUIController)
        GGUIController->eventRemoveLockItem(R.Slot);
}

bool RcvChanged(FZkGameMgr&, FPacketReader& In)
{
    std::array<FBagRecord, 255> Records;
    INT Count;
    if (!ReadRecords(In, Records, Count))
        return false;
    bool bMissions = false;
    for (INT i = 0; i < Count; i++)
        ChangeOne(Records[i], bMissions);
    // Once after all records, as nothing in ChangeOne depends on these values.
    BagValues();
    CommonEnding(bMissions);
    return true;
}

bool RcvNoRoom(FZkGameMgr&, FPacketReader&)
{
    // No slot has changed, so only the notice and the common ending are needed.
    ZkUi::LatestHudMsg(Yellow, 3.f, appBig5ToString("負重或空間已滿,無法獲得物品!"));
    CommonEnding(false);
    return true;
}

// The lock state, shown with the GUI's lock kind of the state.
void SetLockState(BYTE SlotNo, _ZK_ObjType& Slot, BYTE State)
{
    const BYTE Old = Slot.State;
    Slot.State = State;
    if (!GGUIController)
        return;
    // Removal is asked for only when a lock was set and is now gone; going from one lock state to
    // another just sets the new kind below.
    if (Old && !State)
        GGUIController->eventRemoveLockItem(SlotNo);
    const BYTE LockKind = ZkBagSlot::LockKindOf(State);
    if (LockKind != ZkBagSlot::NoLock)
        GGUIController->eventSetLockItem(SlotNo, LockKind);
}

// A new equipment effect, announced with its name and value.
void SetEquipEffect(_ZK_ObjType& Slot, BYTE Index, WORD EffectID)
{
    // Index runs from 1 to 2 and the array from 0. RcvSlotField has ruled out other values before
    // the call.
    Slot.Effect[Index - 1] = EffectID;
    const EquipEffMainType* Effect =
        ZkGame::EquipEffMain() ? ZkGame::EquipEffMain()->GetRecordByID(EffectID) : nullptr;
    if (Effect && Effect->Kind && ZkGame::RoleAttr())
    {
        // The table entry decides how the value is shown: percentages are kept in tenths, so 25
        // reads as 2.5%, while other values are printed whole.
        const VORN_EffectTableDataType Data = ZkGame::RoleAttr()->GetEffectTableData(Effect->Kind);
        const FString Format = appBig5ToString(Data.bPercent ? "裝備屬性重置成功，獲得效果「%s+%2.1f%%」!"
                                                             : "裝備屬性重置成功，獲得效果「%s+%d」!");
        const FString Text = Data.bPercent ? FString::Printf(*Format, *Data.Name, Effect->Value * 0.1)
                                           : FString::Printf(*Format, *Data.Name, Effect->Value);
        ZkUi::HudMsg(Red, 5.f, Text);
    }
    // Refreshed even when the effect is unknown and no text could be made, since the slot has
    // changed.
    ZkItemRcv::Refresh(TEXT("ZKGUI.JQ_TransItem"), 0);
}

// The fields of a bag slot that one message changes: the lock state, the
// durability, the value, the whole slot, one 16-bit value by its index from
// slot byte 4 on, one of the two equipment effects.
enum class ESlotField : BYTE
{
    Lock = 1,
    Durability = 2,
    Value = 3,
    Whole = 4,
    WordAt = 5,
    EquipEffect = 6,
};

// Works in two passes over the same field: the first switch only reads, the second only applies.
// Between them the payload, the slot and the index are tested, so a bad message changes nothing. A
// new field needs a case in both.
bool RcvSlotField(FZkGameMgr&, FPacketReader& In)
{
    const BYTE SlotNo = In.Byte();
    const ESlotField Field = static_cast<ESlotField>(In.Byte());
    BYTE A = 0, B = 0;
    WORD Value = 0;
    _ZK_ObjType Whole{};
    switch (Field)
    {
    case ESlotField::Lock:
        A = In.Byte();
        break;
    case ESlotField::Durability:
        A = In.Byte();
        B = In.Byte();
        break;
    case ESlotField::Value:
        Value = In.Word();
        break;
    case ESlotField::Whole:
        Whole = ZkItemRcv::ReadSlot(In);
        break;
    case ESlotField::WordAt:
    case ESlotField::EquipEffect:
        A = In.Byte();
        Value = In.Word();
        break;
    // An unknown field reads nothing more and changes no slot, but with a valid slot number it
    // still reaches the common ending.
    default:
        break;
    }
    if (!In.Ok())
        return false;
    _ZK_ObjType* Slot = ZkItemRcv::BagSlot(SlotNo);
    // A 16-bit value is addressed by its index from slot byte 4 on; an index
    // past the slot names nothing.
    const bool bNamesNothing =
        !Slot || (Field == ESlotField::WordAt && 4 + 2 * A + 2 > static_cast<INT>(sizeof(_ZK_ObjType))) ||
        (Field == ESlotField::EquipEffect && (A < 1 || A > 2));
    // The message was well formed, so true is returned, yet the common ending is skipped.
    if (bNamesNothing)
        return true;
    switch (Field)
    {
    case ESlotField::Lock:
        SetLockState(SlotNo, *Slot, A);
        break;
    case ESlotField::Durability:
        // The maximum comes first on the wire, then the current durability.
        Slot->MaxDurability = A;
        Slot->Durability = B;
        if (!B && GGUIController)
            GGUIController->ZKGUI_UpDate(ZkGuiUpdate::WornOut);
        ZkItemRcv::Refresh(TEXT("ZKGUI.JQ_TransItem"), ZkTransItemPage::Durability);
        break;
    case ESlotField::Value:
        Slot->Value = Value;
        break;
    case ESlotField::Whole:
        *Slot = Whole;
        ZkItemRcv::Refresh(TEXT("ZKGUI.JQ_TransItem"), 0);
        break;
    case ESlotField::WordAt:
        // The index counts words after the first four bytes: index 3 writes bytes 10 and 11.
        std::memcpy(reinterpret_cast<BYTE*>(Slot) + 4 + 2 * A, &Value, sizeof(Value));
        break;
    case ESlotField::EquipEffect:
        SetEquipEffect(*Slot, A, Value);
        break;
    default:
        break;
    }
    CommonEnding(false);
    return true;
}

// Equipment slots 1-11 and the avatar parts they show.
const AvatarPartType WornParts[11] = {
    APT_Weapon, APT_SecondWeapon, APT_HeadWear,     APT_Slot4,  APT_UpperGarment, APT_Slot10,
    APT_Slot6,  APT_Shoes,        APT_LowerGarment, APT_Gloves, APT_Slot2,
};

// Called when a piece's durability has reached 0; the slot keeps its item, only the look and the
// attributes are updated.
void GearBroke(BYTE SlotNo)
{
    FZkPlayer* Own = ZkGame::MyPlayer();
    // The costume slot lies 16 above its piece: slot 3 is covered by slot 19.
    const _ZK_ObjType* Costume = ZkItemRcv::EquipSlot(SlotNo + 16);
    // A costume worn over the piece keeps the look.
    if (Own && SlotNo >= 1 && SlotNo <= std::size(WornParts) && !(Costume && Costume->ItemID))
        Own->TakeOffEquipment(WornParts[SlotNo - 1]);
    ZkUi::HudMsg(Red, 5.f, appBig5ToString("裝備已損壞"));
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Equipment, false);
    // A running simulator is told as well, so that it can check its equipment needs for this slot.
    if (ZkGame::Simulator() && ZkGame::Simulator()->IsOn())
        ZkGame::Simulator()->CheckEquipPre(SlotNo);
}

bool RcvEquipWear(FZkGameMgr&, FPacketReader& In)
{
    const BYTE SlotNo = In.Byte();
    const bool bDurability =
        static_cast<ZkBagSlot::EWearField>(In.Byte()) == ZkBagSlot::EWearField::Durability;
    // The two bytes are read only for the durability field; other fields end after the second byte
    // and lead just to the common ending.
    const BYTE Limit = bDurability ? In.Byte() : 0;
    const BYTE Durability = bDurability ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    _ZK_ObjType* Slot = ZkItemRcv::EquipSlot(SlotNo);
    if (bDurability && Slot)
    {
        Slot->MaxDurability = Limit;
        Slot->Durability = Durability;
        if (!Durability)
            GearBroke(SlotNo);
    }
    CommonEnding(false);
    return true;
}

bool RcvOtherKind(FZkGameMgr&, FPacketReader&)
{
    CommonEnding(false);
    return true;
}

// Every kind byte has its case: the five kinds, and the common ending alone
// for the others.
constexpr FZkRcvHandler HandlerOf(INT Kind)
{
    // Evaluated at compile time for the table, so it has to stay a constant expression.
    switch (Kind)
    {
    case KIND_Gained:
        return &RcvGained;
    case KIND_Changed:
        return &RcvChanged;
    case KIND_NoRoom:
        return &RcvNoRoom;
    case KIND_SlotField:
        return &RcvSlotField;
    case KIND_EquipWear:
        return &RcvEquipWear;
    default:
        return &RcvOtherKind;
    }
}
// Expands to one case for each number in the sequence, in order, so the entry at index 5 carries
// kind 5.
template <size_t... Kinds>
constexpr std::array<FZkRcvCase, sizeof...(Kinds)> MakeCases(std::index_sequence<Kinds...>)
{
    return {FZkRcvCase(static_cast<BYTE>(Kinds), HandlerOf(static_cast<INT>(Kinds)))...};
}
// 256 entries cover every value of the kind byte, so none is left without a handler.
constexpr std::array<FZkRcvCase, 256> OwnBagCases = MakeCases(std::make_index_sequence<256>());

// The condition the handlers count on: GainOne uses the treasure manager without testing it.
bool HasTreasureAndRole(const FZkGameMgr&)
{
    return ZkGame::Treasure() && ZkGame::MyRoleData();
}

const FZkRcvFamily OwnBagFamily{TEXT("FZKNetRcv::RCV_PlayerInfo"), OwnBagCases, &HasTreasureAndRole, 0};
} // namespace

// The entry point for the packet; everything else is reached through the family's table.
void ZkRcvOwnBag(const FSMessagePacket& Packet)
{
    ZkRcvDispatch(OwnBagFamily, Packet);
}
