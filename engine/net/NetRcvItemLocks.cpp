// The item messages that change flags rather than items: binding a piece of
// equipment, the item-spend values bought with the account, the look bonus,
// and the time protection locks of whole item kinds and of single items,
// which keep them from trade for some hours on line. A list is read whole
// before anything changes; an entry whose slot lies outside its array is
// skipped and the rest still applied.
#include "Engine.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

using namespace ZkItemRcv;

namespace
{
// A lock byte is 0 for open, 255 for held, and anything between is the hours left until it opens.
enum : BYTE
{
    STATE_Bound = 12,
    LOCK_Open = 0,
    LOCK_Held = 255, // locked, no count-down running
    SPENT_Numbers = 49,
    SPENT_All = 250,
    LOCK_KINDS = 3,
    PET_SLOTS = 3,
};
const FLOAT BindSeconds = 3.f;
const FLOAT LookSeconds = 3.5f;

// The items each lock kind covers, as the notices name them.
const char* const LockKindTexts[LOCK_KINDS] = {"所有造型類型物品含座騎", "所有神獸元神和外型",
                                               "所有魔仙晶魄"};

void ChatAndYellow(const char* Big5)
{
    Chat(Big5);
    ZkUi::HudMsg(ZkRcvShow::Yellow, BindSeconds, Big5);
}

FString Locked(const FString& Name)
{
    // Name is an item's own name for a bag item and one of LockKindTexts for a whole kind;
    // Unlocking is used in the same two ways.
    return FString::Printf(*appBig5ToString("%s 已上時間保護鎖"), *Name);
}

FString Unlocking(const FString& Name, INT Hours)
{
    return FString::Printf(*appBig5ToString("%s 物品將在上線時間%d小時後解除上鎖狀態"), *Name, Hours);
}

// One entry of the time-lock lists: a slot (the pet slot first for pets)
// and its new lock byte.
struct FLockEntry
{
    BYTE Slot;
    BYTE Place; // the pet equipment slot; 0 for the bag and the worn items
    BYTE Lock;
};
struct FLockList
{
    BYTE Count = 0;
    // The count is a byte, so 255 entries are enough for any list and the reading loop needs no
    // bound of its own.
    FLockEntry Entries[255]{};
};

// Does not test the reader itself; ZkRcvTimeLocks does so once after all three lists. Until then
// the entries may be incomplete and must not be used.
void ReadLockList(FPacketReader& In, FLockList& List, bool bPets)
{
    List.Count = In.Byte();
    for (INT i = 0; i < List.Count; ++i)
    {
        FLockEntry& E = List.Entries[i];
        E.Slot = In.Byte();
        // This byte travels in the pet list alone, so an entry takes three bytes there and two in
        // the others. A wrong bPets would shift everything read after it.
        E.Place = bPets ? In.Byte() : 0;
        E.Lock = In.Byte();
    }
}

// The notice of a bag item whose lock changes from Old to New.
void BagLockNotice(const _ZK_ItemDataType& Item, BYTE Old, BYTE New)
{
    const FString Name = DefinitionName(Item);
    // Going from 0 to 255 tells that the item is locked, 255 to 24 that it opens in 24 hours, and
    // 24 to 0 that it is open. A step of the count-down, such as 24 to 23, says nothing.
    if (Old != LOCK_Held && New == LOCK_Held)
        Chat(Locked(Name));
    else if (Old == LOCK_Held && New != LOCK_Held)
        Chat(Unlocking(Name, New));
    else if (Old != LOCK_Open && Old != LOCK_Held && New == LOCK_Open)
        Chat(FString::Printf(*appBig5ToString("%s 解除上鎖狀態"), *Name));
}

void LockBagItems(const FLockList& List)
{
    // Without role data the capacity is 0, so slots from 1 upward are skipped.
    const INT Capacity = ZkGame::MyRoleData() ? ZkGame::MyObjData()->Capacity : 0;
    for (INT i = 0; i < List.Count; ++i)
    {
        const FLockEntry& E = List.Entries[i];
        _ZK_ObjType* Record = E.Slot <= Capacity ? BagSlot(E.Slot) : nullptr;
        if (!Record)
            continue;
        // The notice compares the old lock with the new one, so it has to come before TimeLock is
        // overwritten. An item without a definition gets no notice but its lock still changes.
        if (const _ZK_ItemDataType* Item = Definition(Record->ItemID))
            BagLockNotice(*Item, Record->TimeLock, E.Lock);
        Record->TimeLock = E.Lock;
        Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::SlotBase + E.Slot);
    }
    // These pages are refreshed once for the whole list, even if every entry was skipped; an empty
    // list refreshes nothing.
    if (List.Count)
    {
        Refresh(TEXT("ZKGUI.VORN_ItemLock"), ZkItemLockPage::List);
        Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Locks);
    }
}

void LockWornItems(const FLockList& List)
{
    // Worn items change without a chat notice, unlike those in the bag.
    for (INT i = 0; i < List.Count; ++i)
        if (_ZK_ObjType* Record = EquipSlot(List.Entries[i].Slot))
            Record->TimeLock = List.Entries[i].Lock;
    if (List.Count)
    {
        Refresh(TEXT("ZKGUI.VORN_ItemLock"), ZkItemLockPage::List);
        Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 0);
    }
}

void LockPetItems(const FLockList& List)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    // Without the pet manager the loop does not run, but the page below is still refreshed for a
    // list that is not empty.
    for (INT i = 0; Pets && i < List.Count; ++i)
    {
        const FLockEntry& E = List.Entries[i];
        // Both numbers count from 1 and are tested before the subtraction, as a 0 would index in
        // front of the arrays.
        if (E.Slot < 1 || E.Slot > PET_SLOTS || E.Place < 1 || E.Place > PET_SLOTS)
            continue;
        auto* Record = &Pets->PetSlots[E.Slot - 1].PetEquip[E.Place - 1];
        Record->TimeLock = E.Lock;
    }
    if (List.Count)
        Refresh(TEXT("ZKGUI.VORN_ItemLock"), ZkItemLockPage::List);
}

enum class EBindingResult : BYTE
{
    Bound = 1,
    WrongState = 2,
    WrongKind = 3,
};
} // namespace

bool ZkRcvBinding(FZkGameMgr&, FPacketReader& In)
{
    const EBindingResult Result = static_cast<EBindingResult>(In.Byte());
    // The slot and item follow a success and no other result, so they are read on that condition.
    const BYTE Slot = Result == EBindingResult::Bound ? In.Byte() : 0;
    const WORD ItemID = Result == EBindingResult::Bound ? In.Word() : 0;
    if (!In.Ok())
        return false;
    switch (Result)
    {
    case EBindingResult::Bound:
        // An item without a definition ends the case with neither a change nor a notice.
        if (!Definition(ItemID))
            break;
        // The state is set if the slot still holds the announced item. If it holds another, that
        // record is left alone and the success is told all the same.
        if (_ZK_ObjType* Record = BagSlot(Slot); Record && Record->ItemID == ItemID)
            Record->State = STATE_Bound;
        ChatAndYellow("裝備綁定成功");
        break;
    case EBindingResult::WrongState:
        ChatAndYellow("物品狀態不符");
        break;
    case EBindingResult::WrongKind:
        ChatAndYellow("物品種類不符");
        break;
    default:
        break;
    }
    return true;
}

bool ZkRcvItemSpent(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Number = In.Byte();
    // Holds either form of the message: a single value goes into Values[0] whatever its number,
    // and the full set fills all 49 places.
    BYTE Values[SPENT_Numbers]{};
    if (Number >= 1 && Number <= SPENT_Numbers)
        Values[0] = In.Byte();
    else if (Number == SPENT_All)
        In.Bytes(Values, sizeof(Values), SPENT_Numbers);
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return true;
    if (Number >= 1 && Number <= SPENT_Numbers)
    {
        // Number is used directly as the index, so the values occupy places 1 to 49.
        GUIData->ItemSpent[Number] = Values[0];
        GUIData->UpdateItemSpentFunc(Number);
    }
    else if (Number == SPENT_All)
    {
        // The full set starts at place 1 to agree with the single update above, leaving place 0
        // untouched. The attributes are then recomputed once, rather than calling
        // UpdateItemSpentFunc for each number.
        std::memcpy(GUIData->ItemSpent + 1, Values, SPENT_Numbers);
        if (ZkGame::RoleAttr())
            ZkGame::RoleAttr()->f_UpdateAttr(AU_ItemEffect, false);
    }
    return true;
}

bool ZkRcvLookBonus(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    const BYTE First = Kind == ZkLookBonus::Values || Kind == ZkLookBonus::Used ? In.Byte() : 0;
    // The message has one to three bytes. Values brings two numbers, a finished use brings its
    // result and one number, and a failed use brings the result alone, so a second byte must not
    // be demanded there.
    const BYTE Second =
        Kind == ZkLookBonus::Values || (Kind == ZkLookBonus::Used && First == ZkLookBonus::UseDone)
            ? In.Byte()
            : 0;
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (Kind == ZkLookBonus::Values)
    {
        if (GUIData)
        {
            GUIData->LookBonus[0] = First;
            GUIData->LookBonus[1] = Second;
        }
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::LookBonus);
    }
    else if (Kind == ZkLookBonus::Used && First == ZkLookBonus::UseDone)
    {
        // First is the result code here and not a value, so LookBonus[0] keeps what it had.
        if (GUIData)
            GUIData->LookBonus[1] = Second;
        ZkUi::HudMsg(ZkRcvShow::Yellow, LookSeconds, "已獲得造型加成");
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::LookBonus);
    }
    else if (Kind == ZkLookBonus::Used && First == ZkLookBonus::UseFailed)
        ZkUi::HudMsg(ZkRcvShow::Yellow, LookSeconds, "造型加成使用失敗！");
    return true;
}

bool ZkRcvLockKinds(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kinds = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return true;
    FZkGUIDataMgr::FItemLockState& Lock = GUIData->ItemLockState;
    // The old bits are saved before being replaced, as the comparison below needs both sets. The
    // new ones are stored even when the page is closed.
    const BYTE Old = Lock.Kinds;
    Lock.Kinds = Kinds;
    Refresh(TEXT("ZKGUI.JQ_Closet"), ZkClosetPage::LockKinds);
    // The changes are told with the hours that follow, only to a player who
    // has the item-lock page open.
    if (!ZkUi::PageOpen(TEXT("ZKGUI.VORN_ItemLock")))
        return true;
    Lock.ChangeBits = 0;
    // Each kind K owns two bits: 2K for newly locked and 2K+1 for newly released. If Kinds goes
    // from binary 001 to 010, kind 0 sets bit 1 and kind 1 sets bit 2, which makes ChangeBits 6.
    // Unchanged kinds set neither.
    for (INT K = 0; K < LOCK_KINDS; ++K)
    {
        const bool bWas = (Old >> K) & 1, bIs = (Kinds >> K) & 1;
        if (!bWas && bIs)
            Lock.ChangeBits |= 1 << (2 * K);
        else if (bWas && !bIs)
            Lock.ChangeBits |= 1 << (2 * K + 1);
    }
    return true;
}

bool ZkRcvLockHours(FZkGameMgr&, FPacketReader& In)
{
    BYTE Hours[LOCK_KINDS]{};
    In.Bytes(Hours, sizeof(Hours), LOCK_KINDS);
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return true;
    FZkGUIDataMgr::FItemLockState& Lock = GUIData->ItemLockState;
    // The hours are stored whether or not a change is waiting to be told.
    std::memcpy(Lock.Hours, Hours, sizeof(Hours));
    Refresh(TEXT("ZKGUI.JQ_Closet"), ZkClosetPage::LockKinds);
    for (INT K = 0; K < LOCK_KINDS; ++K)
    {
        const FString Kind = appBig5ToString(LockKindTexts[K]);
        // Reads the bits that ZkRcvLockKinds left, so that message has to come first. With
        // ChangeBits 6, kind 0 is told with Hours[0] as being released and kind 1 as locked.
        if ((Lock.ChangeBits >> (2 * K)) & 1)
            Chat(Locked(Kind));
        if ((Lock.ChangeBits >> (2 * K + 1)) & 1)
            Chat(Unlocking(Kind, Lock.Hours[K]));
    }
    // Cleared once told, so a later message with new hours does not repeat the notices.
    Lock.ChangeBits = 0;
    return true;
}

bool ZkRcvTimeLocks(FZkGameMgr&, FPacketReader& In)
{
    // The lists follow one another without a total length, so they must be read in this order.
    // Checking the reader after the third means a message cut short in the pet list changes no bag
    // or worn item either.
    FLockList Bag, Worn, Pets;
    ReadLockList(In, Bag, false);
    ReadLockList(In, Worn, false);
    ReadLockList(In, Pets, true);
    if (!In.Ok())
        return false;
    LockBagItems(Bag);
    LockWornItems(Worn);
    LockPetItems(Pets);
    return true;
}
