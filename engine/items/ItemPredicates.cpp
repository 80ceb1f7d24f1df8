// What an item is, by its type number, its ID or its record.
#include "items/FZkItemMgr.h"

#include "items/ItemCodes.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Both bounds belong to the range.
bool In(WORD Value, WORD Low, WORD High)
{
    return Value >= Low && Value <= High;
}

bool OneOf(INT Value, std::initializer_list<INT> Values)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}
} // namespace

// 10 to 15 run from Blade to MagicInstrument, and 90 to 92 are Staff, SpiritSword and TwinBlades.
// The pet weapon counts only when WithPet is set.
bool FZkItemMgr::IsWeapon(WORD Type, bool WithPet)
{
    return In(Type, 10, 15) || In(Type, 90, 92) || (WithPet && Type == 83);
}

// CheckItemClosetType repeats these two ranges, so a new type here may have to be added there too.
bool FZkItemMgr::IsModelWeapon(WORD Type)
{
    return In(Type, 33, 38) || In(Type, 95, 97);
}

bool FZkItemMgr::IsDefense(WORD Type, bool WithPet)
{
    return In(Type, 16, 29) || (WithPet && In(Type, 84, 85));
}

bool FZkItemMgr::IsModelDefense(WORD Type)
{
    return In(Type, 62, 71) || In(Type, 103, 105);
}

// Written as ranges of its own, but equal to IsWeapon or IsDefense with the same WithPet: 10 to 15
// and 16 to 29 join to 10 to 29, and 83 joins 84 to 85. A type added to either must be added here
// as well.
bool FZkItemMgr::IsEquip(WORD Type, bool WithPet)
{
    return In(Type, 10, 29) || In(Type, 90, 92) || (WithPet && In(Type, 83, 85));
}

// InlayGem (42) and ChanceGem (43) are not counted as crystals.
bool FZkItemMgr::IsCrystal(WORD Type)
{
    return OneOf(Type, {45, 46, 81, 106, 108, 117});
}

bool FZkItemMgr::IsPetWeapon(WORD Type)
{
    return Type == ZkItemType::PetWeapon;
}

bool FZkItemMgr::IsPetDefense(WORD Type)
{
    return In(Type, 84, 85);
}

bool FZkItemMgr::IsPetEquip(WORD Type)
{
    return In(Type, 83, 85);
}

// Pet equipment always passes, since IsEquip is asked with WithPet set.
bool FZkItemMgr::CheckCanAddItemType(WORD Type)
{
    return IsEquip(Type, true) || IsCrystal(Type) || Type == ZkItemType::ResourceCollector ||
           Type == ZkItemType::TransformStone;
}

// AddClothIDData asks this while loading, so a type refused here never gets into the cloth list,
// even with a closet number.
bool FZkItemMgr::CheckItemClosetType(WORD Type)
{
    // The shield look (71) is a model defence but no wardrobe piece.
    return In(Type, 33, 38) || In(Type, 49, 51) || In(Type, 62, 70) || In(Type, 95, 97) || In(Type, 103, 105);
}

// The type is looked up from the ID, and an ID without a definition is no treasure.
bool FZkItemMgr::IsVirtualTreasure(WORD ItemID) const
{
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    if (!Item)
        return false;
    using namespace ZkItemType;
    // Whole types, or the listed items of a type.
    switch (Item->ItemType)
    {
    case SingleMount:
    case VirtualTeleport:
    case PetManual:
    case Unnamed60:
    case Unnamed61:
        return true;
    case Supplement:
        return In(ItemID, 34045, 34048) || In(ItemID, 38003, 38006);
    case InlayGem:
        return ItemID == 38098 || ItemID == 38099;
    case ChanceGem:
        return ItemID == 37005;
    case StrengtheningItem:
        return ItemID == 37010;
    case SpiritStone:
        return ItemID == 36004;
    case ResourceCollector:
        return OneOf(ItemID, {36006, 36011, 36016, 36020});
    case Bundle:
        // The other way round from the cases above: every bundle counts except the three listed.
        return !OneOf(ItemID, {38007, 38021, 38024});
    case Unnamed59:
        return ItemID == 38100;
    default:
        return false;
    }
}

// A null Item is accepted and answers false.
bool FZkItemMgr::CanbeDelivery(const _ZK_ItemDataType* Item)
{
    return Item && ZkBindType::In(ZkBindType::Deliverable, Item->BindType);
}

// Category is what is asked for and Class is what the item has. The two are not interchangeable:
// category 17 accepts class 8, but category 8 accepts only class 8.
bool FZkItemMgr::IsMixEquipMatch(BYTE Category, BYTE Class)
{
    struct FMix
    {
        BYTE Category;
        std::initializer_list<INT> Classes;
    };
    // Each category has one row, because the search below stops at the first match.
    static const FMix Mixes[] = {
        {17, {3, 4, 5, 8, 9}},
        {18, {6, 7, 10, 11, 15}},
        {19, {12, 13, 14}},
        {20, {3, 11, 12, 13, 14, 15, 16}},
        {21, {4, 5, 7, 9}},
        {22, {3, 6, 8, 10, 11}},
        {23, {12, 13, 14, 15, 16}},
        {24, {3, 11}},
        {25, {5, 15}},
        {26, {9, 12}},
        {27, {13, 14}},
        {28, {7, 8}},
        {29, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 51, 52, 53, 55}},
        {33, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {54, {51, 52, 53}},
        {55, {52, 53}},
        {56, {51, 52, 53, 55}},
    };
    // Category 0 sets no condition, so any class fits.
    if (Category == 0)
        return true;
    // A category found in the table is decided there, even when the answer is no; it never reaches
    // the equality test below.
    for (const FMix& Mix : Mixes)
        if (Mix.Category == Category)
            return OneOf(Class, Mix.Classes);
    // These categories stand for a single class: 12 fits class 12 and nothing else. A category in
    // neither the table nor these ranges, such as 40, fits no class.
    if (In(Category, 1, 16) || In(Category, 51, 53) || In(Category, 90, 92))
        return Class == Category;
    return false;
}
