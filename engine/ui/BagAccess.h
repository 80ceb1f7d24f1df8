// What the bag and role values read of the game: the own role record, its
// bag part and worn items, and item definitions; each is null or 0 when its
// owner is missing.
#pragma once

#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"

#include <cstring>

namespace ZkBag
{
enum : INT
{
    WornSlots = _ZK_RoleDataType::EQUIP_SLOTS,
    SpecialItem = 0xFFFC, // IDs from here carry their weight in the slot's Value
};

inline _ZK_RoleDataType* Role()
{
    return ZkGame::MyRoleData();
}
inline _ZK_RoleObjType* Bag()
{
    return Role() ? ZkGame::MyObjData() : nullptr;
}
inline _ZK_ObjType* Worn(_ZK_RoleDataType& Record)
{
    return Record.Equipment;
}
inline const _ZK_ItemDataType* Item(WORD ItemID)
{
    const FZkItemMgr* Items = ZkGame::Items();
    return Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
}
// The bag places the loops visit: 0 to the capacity - 1.
inline INT Capacity(const _ZK_RoleObjType& Bag)
{
    const INT Places = _ZK_RoleObjType::PLACES;
    return Bag.Capacity < Places ? Bag.Capacity : Places;
}
inline WORD StackCount(const _ZK_ObjType& Entry)
{
    return static_cast<WORD>(Entry.Quantity);
}
} // namespace ZkBag
