// The bag's derived values: its capacity and occupied places, free places,
// the places of items the pages look for, and the carried weight.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "ui/BagAccess.h"

namespace
{
const WORD CountedItem = 39999; // the game manager keeps its units
const WORD MemoryType = ZkItemType::MartialLearning;
const WORD MemoryEffect = 2;

// Entry kinds that the sort never moves and the look-ups pass over.
bool IsKeptKind(BYTE Kind)
{
    return Kind == 5 || Kind == 6 || Kind == 7 || Kind == 15 || Kind == 16 || Kind == 18;
}

// The bag expansions bought: six places a row, from six rows to sixteen.
BYTE BagCapacity(const BYTE* Spent)
{
    // The four counters each add whole rows to the basic six. Counters of 2, 1, 0 and 0 give 9
    // rows, so 54 places; a larger sum is cut at BAG_PLACES.
    const INT Rows = Spent[5] + Spent[6] + Spent[7] + Spent[36] + 6;
    const INT Places = Rows * 6;
    return static_cast<BYTE>(Places < FZkGUIDataMgr::BAG_PLACES ? Places : FZkGUIDataMgr::BAG_PLACES);
}
} // namespace

// Sets the capacity first, since the count covers only the places below it. Entries of every state
// count as occupied; only the item ID matters.
void FZkGUIDataMgr::RefreshItemNum()
{
    _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Bag)
        return;
    Bag->Capacity = BagCapacity(ItemSpent);
    BYTE Used = 0;
    for (INT i = 0; i < Bag->Capacity; i++)
        if (Bag->Items[i].ItemID)
            Used++;
    Bag->ItemCount = Used;
}

// The result counts from 0, and -1 stands for a full bag as well as for no bag. The argument has
// no influence.
INT FZkGUIDataMgr::GetFirstEmptyItemIndex(BYTE)
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Bag)
        return -1;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
        if (!Bag->Items[i].ItemID)
            return i;
    return -1;
}

INT FZkGUIDataMgr::GetEmptyQuestItemNo()
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Bag)
        return 0;
    INT Empty = 0;
    // The quest places lie at a fixed range of the same array, so the bag's capacity does not
    // limit them.
    for (INT i = QUEST_FIRST; i < QUEST_FIRST + QUEST_PLACES; i++)
        if (!Bag->Items[i].ItemID)
            Empty++;
    return Empty;
}

// The result counts from 1, unlike GetFirstEmptyItemIndex, so that 0 can mean not found. Kind 3 is
// not among the kept kinds, so such an entry is still found although the sort does not move it.
BYTE FZkGUIDataMgr::FindObjIndexByID(WORD ItemID)
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Bag)
        return 0;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
        if (Bag->Items[i].ItemID == ItemID && !IsKeptKind(Bag->Items[i].State))
            return static_cast<BYTE>(i + 1);
    return 0;
}

// Chooses the matching item with the lowest Value1, then the lowest Value2, and reports its place
// counted from 1. Place 0 means that none fits.
void FZkGUIDataMgr::FindMemIndex(BYTE& Place, BYTE& Count, INT& ItemID, DWORD Need)
{
    Place = Count = 0;
    ItemID = 0;
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Bag)
        return;
    const _ZK_ItemDataType* Best = nullptr;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        const _ZK_ItemDataType* Item = ZkBag::Item(Entry.ItemID);
        if (!Item || Item->ItemType != MemoryType || Item->Effect1 != MemoryEffect)
            continue;
        // Passes over items whose Value1 is less than a hundred-thousandth of Need. With a Need of
        // 5000000, a Value1 of 49 divides to 0 and is skipped, while 50 gives 1 and stays. The
        // product is taken in 64 bits because it can exceed 32, and a Need of 0 turns the test off
        // before it could divide by zero.
        if (Need && static_cast<QWORD>(Item->Value1) * 100000 / Need < 1)
            continue;
        // A later entry wins a tie of both values.
        if (Best &&
            (Item->Value1 > Best->Value1 || (Item->Value1 == Best->Value1 && Item->Value2 > Best->Value2)))
            continue;
        Best = Item;
        Place = static_cast<BYTE>(i + 1);
        Count = static_cast<BYTE>(Entry.Quantity);
        ItemID = Entry.ItemID;
    }
}

// More than a query: it also stores the weight in the bag and the role record and hands the game
// manager the units of item 39999. Worn items count once each, whatever their quantity.
INT FZkGUIDataMgr::RoleWeight()
{
    _ZK_RoleDataType* Role = ZkBag::Role();
    if (!Role)
        return 0;
    _ZK_RoleObjType& Bag = *ZkGame::MyObjData();
    INT Weight = 0;
    const _ZK_ObjType* Worn = ZkBag::Worn(*Role);
    for (INT i = 0; i < ZkBag::WornSlots; i++)
        if (const _ZK_ItemDataType* Item = ZkBag::Item(Worn[i].ItemID))
            Weight += Item->Weight;
    WORD Counted = 0;
    for (INT i = 0; i < ZkBag::Capacity(Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag.Items[i];
        // These entries bring their own weight, so they are added before the definition look-up
        // and never multiplied by a quantity.
        if (Entry.ItemID >= ZkBag::SpecialItem)
        {
            Weight += Entry.Value;
            continue;
        }
        const _ZK_ItemDataType* Item = ZkBag::Item(Entry.ItemID);
        if (!Item)
            continue;
        // A stackable item of weight 3 with quantity 20 adds 60; an unstackable one adds 3.
        const INT Units = Item->StackMode ? ZkBag::StackCount(Entry) : 1;
        Weight += Item->Weight * Units;
        if (Entry.ItemID == CountedItem)
            Counted = static_cast<WORD>(Counted + Units);
    }
    ZkGame::SetItem39999Count(Counted);
    // Both records keep the weight in 16 bits, while the caller gets the full sum.
    Bag.Weight = static_cast<WORD>(Weight);
    Role->Attrib.Weight = static_cast<WORD>(Weight);
    return Weight;
}
