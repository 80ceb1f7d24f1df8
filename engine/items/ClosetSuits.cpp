// What the wardrobe counts: complete suits, mount and weapon suits, pieces
// in the bag or worn, ownership of a wardrobe number, and the ride sets.
#include "items/FJqClosetMgr.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "roles/player/FZkPlayer.h"

#include <algorithm>

namespace
{
constexpr INT EquipmentSlots = 32;
constexpr INT BagSlotsCounted = 96;
constexpr INT WeaponKinds[] = {14, 0, 1};
// The worn costume slot of each costume kind 2-10.
constexpr INT CostumeSlotOfKind[11] = {0, 0, 18, 21, 26, 22, 20, 24, 19, 25, 23};
// The costume look type of each kind 2-10.
constexpr WORD LookTypeOfKind[11] = {0, 0, 65, 68, 64, 69, 66, 62, 67, 70, 63};

const _ZK_RoleDataType* RoleData()
{
    return ZkGame::MyRoleData();
}

const _ZK_ObjType& WornItem(const _ZK_RoleDataType& Role, INT Slot)
{
    return Role.Equipment[Slot];
}

// Gives 0 for an empty slot, an unknown item or no item manager, so callers need no test of their
// own.
WORD ItemType(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
    return Item ? Item->ItemType : 0;
}

// Items without a wardrobe number also give 0. Two such items would compare equal, so a caller
// must rule out 0 before comparing.
WORD ClosetNumber(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
    return Item ? Item->ClosetNo : 0;
}

bool IsWeaponLookType(WORD Type)
{
    return (Type >= 33 && Type <= 38) || (Type >= 95 && Type <= 97);
}

// Whether a bag item of that type counts for the wardrobe kind.
bool CountsForKind(INT Kind, WORD ItemID, WORD Type)
{
    // Kind 0 stands for weapon looks of every class here, not just the role's own. Kinds 1 and 14
    // match nothing in the bag, which keeps CalculateSuitNum from counting a weapon twice.
    if (Kind == 0)
        return IsWeaponLookType(Type);
    if (Kind == 15)
        return Type >= ZkItemType::SingleMount && Type <= ZkItemType::MultiMount && ItemID != 49060 &&
               ItemID != 49075;
    if (Kind >= 2 && Kind <= 10)
        return Type == LookTypeOfKind[Kind];
    return Kind == 16 && Type == ZkItemType::Trousers;
}

// The own bag's places 0 to its capacity - 1 holding an item.
template <class F> void ForEachBagItem(F&& Visit)
{
    const _ZK_RoleObjType* Bag = ZkGame::Root() && RoleData() ? ZkGame::MyObjData() : nullptr;
    if (!Bag)
        return;
    const INT Places = std::min<INT>(Bag->Capacity, _ZK_RoleObjType::PLACES);
    for (INT i = 0; i < Places; i++)
        if (Bag->Items[i].ItemID)
            Visit(Bag->Items[i]);
}
} // namespace

// Counts places, not quantities: a filled place adds one whatever amount it holds.
INT FJqClosetMgr::CalculateOneKindClothNumInBag(INT Kind) const
{
    const _ZK_RoleObjType* Bag = ZkGame::Root() && RoleData() ? ZkGame::MyObjData() : nullptr;
    if (!Bag || Kind < 0 || Kind > 16)
        return 0;
    INT Count = 0;
    for (INT i = 0; i < BagSlotsCounted; i++)
    {
        const WORD ItemID = Bag->Items[i].ItemID;
        if (ItemID && CountsForKind(Kind, ItemID, ItemType(ItemID)))
            Count++;
    }
    return Count;
}

bool FJqClosetMgr::CheckWearingEquipSuit(INT Slot) const
{
    const _ZK_RoleDataType* Role = RoleData();
    return Role && Slot >= 0 && Slot < EquipmentSlots && WornItem(*Role, Slot).ItemID != 0;
}

// The scarcest costume kind, or the weapons if fewer, sets the number of full suits; surplus
// weapons and mounts then give one suit per five. With 12 weapons, 7 pieces of the scarcest kind
// and 26 mounts this is 7 suits, (12 - 7) / 5 = 1 and (26 - 15) / 5 = 2, so 10 in all. The partial
// counts stay in the members.
INT FJqClosetMgr::CalculateSuitNum()
{
    guard(FJqClosetMgr::CalculateSuitNum);
    // The two worn weapon slots add 0 or 1 each, as the check's bool turns into a number.
    INT Weapons = CalculateOneKindClothNumInBag(0) + CheckWearingEquipSuit(16) + CheckWearingEquipSuit(17);
    for (INT Kind : WeaponKinds)
        Weapons += MyCloth[Kind].Num();
    INT Suits = std::min(10000, Weapons);
    for (INT Kind = 2; Kind <= 10; Kind++)
        Suits = std::min(Suits, MyCloth[Kind].Num() + INT(CheckWearingEquipSuit(CostumeSlotOfKind[Kind])) +
                                    CalculateOneKindClothNumInBag(Kind));
    const INT Horses = MyCloth[15].Num() + CalculateOneKindClothNumInBag(15);
    WeaponNum = static_cast<WORD>(Weapons);
    ClothSuitNum = static_cast<WORD>(Suits);
    HorseNum = static_cast<WORD>(Horses);
    // The first 15 mounts earn no suits: 19 still give 0 and 20 give 1. Those 15 are what
    // CalculateHorseStarNum turns into stars.
    HorseSuitNum = static_cast<WORD>(Horses > 15 ? (Horses - 15) / 5 : 0);
    WeaponSuitNum = static_cast<WORD>(Weapons > Suits ? (Weapons - Suits) / 5 : 0);
    return ClothSuitNum + HorseSuitNum + WeaponSuitNum;
    unguard;
}

// One star per five mounts, at most three: 4 give 0, 5 give 1, and 15 or more give 3.
INT FJqClosetMgr::CalculateHorseStarNum() const
{
    return std::min(3, (MyCloth[15].Num() + CalculateOneKindClothNumInBag(15)) / 5);
}

// Looks for the item's wardrobe number among the worn items, then in the bag, then in the
// collected lists. Mode 1 skips the worn items and mode 35 the lists. The number decides, so
// another item with the same number counts as owning it.
bool FJqClosetMgr::CheckOwnedCloset(WORD ItemID, WORD, BYTE Mode, BYTE Flag)
{
    guard(FJqClosetMgr::CheckOwnedCloset);
    const _ZK_RoleDataType* Role = RoleData();
    if (ItemID == 0 || !Role || !ZkGame::Items())
        return false;
    const WORD Number = ClosetNumber(ItemID);
    if (Number == 0)
        return false;
    if (Mode != 1)
        for (INT Slot = 0; Slot < EquipmentSlots; Slot++)
            if (ClosetNumber(WornItem(*Role, Slot).ItemID) == Number)
                return true;
    // In mode 0 a single bag piece is not enough, so that an item lying in the bag does not count
    // as its own duplicate. Flag 1 starts the count at 1, and then one piece suffices. In the
    // other modes one piece is enough anyway.
    INT InBag = Mode == 0 && Flag == 1 ? 1 : 0;
    ForEachBagItem(
        [&](const _ZK_ObjType& Entry)
        {
            if (ClosetNumber(Entry.ItemID) == Number)
                InBag++;
        });
    if (Mode != 0 ? InBag > 0 : InBag > 1)
        return true;
    if (Mode == 35)
        return false;
    const INT Kind = GetClosetKindByItemType(ItemType(ItemID));
    return Kind >= 0 && Kind < ZK_CLOSET_KINDS && MyCloth[Kind].HasNumber(Number);
    unguard;
}

bool FJqClosetMgr::CheckItemClosetType(WORD ItemID) const
{
    return ZkGame::Items() && FZkItemMgr::CheckItemClosetType(ItemType(ItemID));
}

INT FJqClosetMgr::GetDTRecNum() const
{
    return m_TransformRideTable ? m_TransformRideTable->GetRecordAmount() : 0;
}

const TransformDataSet* FJqClosetMgr::GetTDSByIdx(BYTE Index) const
{
    return m_TransformRideTable ? m_TransformRideTable->GetRecordByIndex(Index) : nullptr;
}

// Zero IDs are unused places in the groups and are not counted.
INT FJqClosetMgr::GetItemNumOfRec(const TransformDataSet* Set)
{
    if (!Set)
        return 0;
    INT Count = 0;
    for (const auto& Group : Set->GroupItems)
        Count += static_cast<INT>(
            std::count_if(std::begin(Group), std::end(Group), [](WORD ID) { return ID != 0; }));
    return Count;
}

// Judges only the first set whose mount is the one now ridden and then returns, leaving the flags
// of the other sets alone. The flag array must already have one entry per set, or nothing is done.
void FJqClosetMgr::ChkCompleteSuit_Single()
{
    guard(FJqClosetMgr::ChkCompleteSuit_Single);
    const INT Sets = GetDTRecNum();
    if (!ZkGame::Items() || Sets == 0 || SuitCompleteFlags.Num() != Sets)
        return;
    const FZkPlayer* Player = ZkGame::MyPlayer();
    const WORD Mount = Player ? Player->GetMountID() : 0;
    for (INT Index = 0; Index < Sets; Index++)
    {
        const TransformDataSet* Set = GetTDSByIdx(static_cast<BYTE>(Index));
        if (!Set || Set->MountID != Mount)
            continue;
        // One owned extra item is enough, but a set without extra items can never be complete.
        bool AnyExtra = false;
        for (WORD ID : Set->ExtraItems)
            AnyExtra = AnyExtra || (ID && CheckOwnedCloset(ID, ItemType(ID), 41, 0));
        // Every grouped item must be owned. Empty places and IDs without an item definition are
        // passed over, so they do not block a set. Mode 41 accepts a worn, a bagged or a collected
        // piece.
        bool AllGrouped = true;
        for (const auto& Group : Set->GroupItems)
            for (WORD ID : Group)
                if (ID && ZkGame::Items()->GetItemData(ID) && !CheckOwnedCloset(ID, ItemType(ID), 41, 0))
                    AllGrouped = false;
        SuitCompleteFlags(Index) = AnyExtra && AllGrouped;
        return;
    }
    SuitCompleteFlags(0) = 0;
    unguard;
}
