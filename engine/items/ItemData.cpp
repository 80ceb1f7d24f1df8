// "Object.dat": every item's definition, the ID index over it, the mount
// table and the wardrobe's cloth list built while loading, and the look-ups
// by ID.
#include "items/FZkItemMgr.h"

#include "items/ItemCodes.h"
#include "items/ItemRecordFile.h"

#include <cstring>
#include <initializer_list>

namespace
{
bool IsMount(WORD Type)
{
    return Type >= 49 && Type <= 51;
}

// The texts are read as terminated: one that fills its field is cut at the
// field's end rather than read past it.
void TerminateTexts(_ZK_ItemDataType& Item)
{
    Item.Name[sizeof(Item.Name) - 1] = 0;
    for (char* Field : {Item.ModelPackageA, Item.ModelMeshA, Item.ModelPackageB, Item.ModelMeshB,
                        Item.MountAnim, Item.PassengerAnim})
        Field[_ZK_ItemDataType::MODEL_LEN - 1] = 0;
}
} // namespace

// The count goes to 0 with the array, so GetItemData rejects any position still in the index. A
// second call does no harm, since free accepts null.
void FZkItemMgr::FreeItemData()
{
    std::free(m_ZkItems);
    m_ZkItems = nullptr;
    m_ItemNum = 0;
}

// The mount table and the index must be allocated before this call. Both are cleared before the
// file is opened, so a failed load leaves no old items behind.
bool FZkItemMgr::ReadItemData()
{
    guard(FZkItemMgr::ReadItemData);
    std::memset(m_MountItems, 0, MOUNT_SLOTS * sizeof(_ZK_ItemDataType));
    // Bytes of 0xFF make each entry 0xFFFF, a position that GetItemData rejects.
    std::memset(m_ItemIndex, 0xFF, ITEM_IDS * sizeof(WORD));
    FreeItemData();
    ClothIDs.Empty();
    // Place 0 is a filler, so a closet number can serve directly as the index.
    ClothIDs.AddItem(0);
    FILE* File = ZkItemFiles::OpenDataFile("Object.dat");
    if (!File)
    {
        GNull->Logf(TEXT("Can not open ZkItemData file!"));
        appDebugMessagef(TEXT("Open Object.dat error!"));
        return false;
    }
    m_ZkItems = ZkItemFiles::ReadRecords<_ZK_ItemDataType>(File, m_ItemNum);
    std::fclose(File);
    for (WORD i = 0; i < m_ItemNum; i++)
    {
        _ZK_ItemDataType& Item = m_ZkItems[i];
        TerminateTexts(Item);
        // When an ID occurs twice the later record wins; the earlier one stays in the array but
        // cannot be found by ID.
        m_ItemIndex[Item.ItemID] = i;
        // The mount table holds a copy, so later changes to the record in m_ZkItems do not reach
        // it.
        if (IsMount(Item.ItemType) && Item.MountNo >= 1 && Item.MountNo < MOUNT_SLOTS)
            m_MountItems[Item.MountNo] = Item;
        AddClothIDData(Item);
        // AddEffectToItemData takes a nonzero pair as a group already stored and reports an error,
        // so bytes left from the file must go.
        Item.EffFirst = 0;
        Item.EffCount = 0;
    }
    return true;
    unguard;
}

// The pointer leads into the loaded array and is invalid once FreeItemData or another ReadItemData
// has run.
const _ZK_ItemDataType* FZkItemMgr::GetItemData(WORD ItemID) const
{
    const WORD Position = m_ItemIndex ? m_ItemIndex[ItemID] : WORD(NO_ITEM);
    return Position == NO_ITEM || Position >= m_ItemNum ? nullptr : &m_ZkItems[Position];
}

const char* FZkItemMgr::GetItemName(WORD ItemID) const
{
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    return Item ? Item->Name : nullptr;
}

const _ZK_ItemDataType* FZkItemMgr::GetMountItemData(WORD MountNo) const
{
    // ItemID 0 marks a place that no mount filled. Place 0 is never filled, as loading starts at
    // mount number 1.
    if (MountNo >= MOUNT_SLOTS || !m_MountItems || m_MountItems[MountNo].ItemID == 0)
        return nullptr;
    return &m_MountItems[MountNo];
}

WORD FZkItemMgr::GetItemStackMax(WORD ItemID) const
{
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    if (!Item)
        return 0;
    switch (Item->StackMode)
    {
    case ZkStackMode::Single:
        return 1;
    case ZkStackMode::Stackable:
        return Item->StackMax;
    default:
        return 0;
    }
}

void FZkItemMgr::AddClothIDData(const _ZK_ItemDataType& Item)
{
    if (!Item.ItemID || !Item.ClosetNo || !CheckItemClosetType(Item.ItemType))
        return;
    // With 1 entry and closet number 5, 5 zeroed entries are added, making 6. The skipped numbers
    // read as 0, the same answer GetClothIDByClosetNo gives out of range.
    if (ClothIDs.Num() <= Item.ClosetNo)
        ClothIDs.AddZeroed(Item.ClosetNo + 1 - ClothIDs.Num());
    ClothIDs(Item.ClosetNo) = Item.ItemID;
}

WORD FZkItemMgr::GetClothIDByClosetNo(INT ClosetNo) const
{
    return ClosetNo > 0 && ClosetNo < ClothIDs.Num() ? ClothIDs(ClosetNo) : 0;
}
