// The item kinds the treasure shop sorts and previews by, and the item
// definitions it reads, for the shop manager's own files.
#pragma once

#include "items/ItemCodes.h"
#include "items/ItemDataType.h"

namespace ZkTreasure
{
enum : WORD
{
    KIND_Bundle = 72, // a shop bundle: gift set, lucky weapon box or pet box
    // From this ID on, a good of item mode 1 shows an item of its own.
    FIRST_SHOWN_ITEM = 10001,
};

// The shop's items by mode (TreasureItem::ItemMode).
enum : BYTE
{
    MODE_Own = 0,
    MODE_Shown = 1,
    MODE_GiftSet = 2,
    MODE_LuckyWeapon = 3,
    MODE_PetBox = 4,
};

inline bool IsWeaponKind(WORD Kind)
{
    return (Kind >= 33 && Kind <= 38) || (Kind >= 95 && Kind <= 97);
}
inline bool IsMountKind(WORD Kind)
{
    return Kind >= ZkItemType::SingleMount && Kind <= ZkItemType::MultiMount;
}
inline bool IsPetKind(WORD Kind)
{
    return Kind == ZkItemType::PetSpirit || Kind == ZkItemType::PetLook;
}

// The item's definition through the game's item manager; null for ID 0, an
// undefined item or no item manager.
const _ZK_ItemDataType* ItemOf(WORD ItemID);
// The item's kind, 0 when it is not defined.
inline WORD KindOf(WORD ItemID)
{
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    return Item ? Item->ItemType : 0;
}
} // namespace ZkTreasure
