// The consumption counters the server keeps for the role: the plain counts
// of the expansions, the two bit sets of the emoticon packs and the like, and
// the windowed allowances of the consumables (a maximum M of uses above a
// base B of the counter); and what a changed counter updates.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "events/FZkEventMgr.h"
#include "pets/FTzPetMgr.h"
#include "ui/PageParts.h"

namespace
{
enum class ESpendKind
{
    None,     // no allowance: -1
    Plain,    // the counter itself
    Windowed, // the counter through the window of M above B
    Bits30,   // a bit of counter 30
    Bit31,    // bit 0 of counter 31
};

ESpendKind KindOf(INT K)
{
    if ((K >= 1 && K <= 11) || K == 32 || K == 33 || (K >= 36 && K <= 39))
        return ESpendKind::Plain;
    if ((K >= 12 && K <= 29) || K == 34 || K == 35 || (K >= 40 && K <= 49))
        return ESpendKind::Windowed;
    if (K == 30)
        return ESpendKind::Bits30;
    if (K == 31)
        return ESpendKind::Bit31;
    return ESpendKind::None;
}

const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Root() && ItemID ? ZkGame::Items() : nullptr;
    return Items ? Items->GetItemData(ItemID) : nullptr;
}

// The pet items' spend kinds 1..9 count on the summoned pet's own
// counters (VORN_Pet_Data::UseCounter); false without a summoned pet.
bool PetCounter(const _ZK_ItemDataType& Item, INT& Used)
{
    const INT K = Item.Effect1 & 0xFF;
    FTzPetMgr* Pets = ZkGame::Pets();
    const VORN_Pet_Data* Pet = Pets && K >= 1 && K <= 9 ? Pets->GetSummonPetSlotPet() : nullptr;
    if (!Pet)
        return false;
    Used = Pet->UseCounter(K);
    return true;
}

// The used part of a window.
INT WindowUsed(INT U, INT M, INT B)
{
    return U >= B + M ? M : U > B ? U - B : 0;
}

constexpr WORD PetItemKind = ZkItemType::PetAttribute;
// The rented slots whose open flags the counters set.
constexpr INT BankPlaces = 40;

// An item's allowance: the uses it has had out of the most it gives.
struct FAllowance
{
    INT Used;
    INT Most;
};

// False where the item has no allowance (or a pet item without a
// summoned pet).
bool AllowanceOf(const _ZK_ItemDataType& Item, const BYTE* Spent, FAllowance& Out)
{
    const INT K = Item.Effect1 & 0xFF, M = Item.Value2, B = Item.Effect3, Argument = Item.Value1;
    if (Item.ItemType == PetItemKind)
    {
        INT Used = 0;
        if (!PetCounter(Item, Used))
            return false;
        Out = {WindowUsed(Used, M, B), M};
        return true;
    }
    switch (KindOf(K))
    {
    case ESpendKind::Plain:
        Out = {Spent[K], M};
        return true;
    case ESpendKind::Windowed:
        Out = {WindowUsed(Spent[K], M, B), M};
        return true;
    case ESpendKind::Bits30:
        if (Argument < 1 || Argument > 7)
            return false;
        Out = {(Spent[30] >> (Argument - 1)) & 1, 1};
        return true;
    case ESpendKind::Bit31:
        Out = {Spent[31] & 1, 1};
        return Argument == 1;
    default:
        return false;
    }
}
} // namespace

INT FZkGUIDataMgr::GetItemSpent(BYTE Kind) const
{
    const INT K = Kind;
    if ((K >= 1 && K <= 11) || (K >= 30 && K <= 33) || (K >= 36 && K <= 39))
        return ItemSpent[K];
    return -1;
}

INT FZkGUIDataMgr::GetItemSpentMax(WORD ItemID) const
{
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    return Item ? Item->Value2 : -1;
}

INT FZkGUIDataMgr::GetItemSpentByID(WORD ItemID) const
{
    guard(FZkGUIDataMgr::GetItemSpentByID);
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    FAllowance Allowance{};
    return Item && AllowanceOf(*Item, ItemSpent, Allowance) ? Allowance.Used : -1;
    unguard;
}

INT FZkGUIDataMgr::GetItemCanUseTimes(WORD ItemID) const
{
    guard(FZkGUIDataMgr::GetItemCanUseTimes);
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    if (!Item)
        return -1;
    if ((Item->ItemType == ZkItemType::Supplement || Item->ItemType == ZkItemType::SecondSupplement) &&
        Item->Effect3 && Item->Value3)
    {
        FZkEventMgr* Events = ZkGame::Events();
        const _ZK_RoleEventDynaMark Mark =
            Events ? Events->FindMyDynMarkData(INT(Item->Effect3)) : _ZK_RoleEventDynaMark{};
        return INT(Item->Value3) - Mark.Step;
    }
    FAllowance Allowance{};
    return AllowanceOf(*Item, ItemSpent, Allowance) ? Allowance.Most - Allowance.Used : -1;
    unguard;
}

void FZkGUIDataMgr::UpdateItemSpentFunc(BYTE Kind)
{
    guard(FZkGUIDataMgr::UpdateItemSpentFunc);
    if (!ZkGame::Root())
        return;
    const INT K = Kind;
    if (K >= 1 && K <= 4)
    {
        _ZK_BankType* Bank = ZkGame::MyBankData();
        if (!Bank)
            return;
        // The sum is kept in a byte, as the server's count is.
        const BYTE Size = static_cast<BYTE>((ItemSpent[1] + ItemSpent[2] + ItemSpent[3] + ItemSpent[4]) * 5);
        for (INT Place = 0; Place < Size && Place < BankPlaces; Place++)
            Bank->RentedOpen[Place] = 1;
        Bank->OpenRentedSlots = Size;
        ZkUi::UpdatePage(TEXT("ZKGUI.XQ_Bank"), ZkBankPage::RentedPlaces);
    }
    else if (K == 5 || K == 6 || K == 7 || K == 36)
    {
        RefreshItemNum();
        ZkUi::UpdatePage(TEXT("ZKGUI.XQ_Item"), ZkBagPage::ItemCounts);
    }
    else if (K == 30)
    {
        ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MsgImage"), 0);
    }
    else if (K == 32)
        SetRoleMartialPt();
    else if ((K >= 12 && K <= 21) || K == 28 || K == 29 || K == 34 || K == 35 || (K >= 41 && K <= 49))
    {
        if (ZkGame::RoleAttr())
            ZkGame::RoleAttr()->f_UpdateAttr(AU_ItemEffect, false);
    }
    unguard;
}
