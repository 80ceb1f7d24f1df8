// The wardrobe's lists: the own role's collected pieces and the viewed
// player's, filled from their bitmaps one wardrobe number a bit.
#include "items/FJqClosetMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"

namespace
{

// The item registered for a wardrobe number, or 0.
WORD ClothItemID(WORD Number)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items ? Items->GetClothIDByClosetNo(Number) : 0;
}

bool ValidKind(INT Kind)
{
    return Kind >= 0 && Kind < ZK_CLOSET_KINDS;
}

// Calls Visit(number) for every set bit of the 1,500 bytes.
template <class F> void ForEachSetBit(const BYTE* Bits, F&& Visit)
{
    // Bits are read from the lowest up and numbers start at 1: byte 2 holding binary 101 visits 17
    // and 19. The inner loop stops once no higher bit is left, so an empty byte is passed over at
    // once.
    for (INT Byte = 0; Byte < ZK_CLOSET_BITMAP_BYTES; Byte++)
        for (INT Bit = 0; Bits[Byte] >> Bit; Bit++)
            if (Bits[Byte] & (1 << Bit))
                Visit(static_cast<WORD>(Byte * 8 + Bit + 1));
}

// Only the pointers are copied. The entries still belong to the list, so Out must not be used
// after the list is cleared or an entry in it is removed.
void CopyEntries(const ClosetKindList& List, TArray<JQ_ClosetType*>& Out)
{
    for (INT i = 0; i < List.Num(); i++)
        Out.AddItem(List.GetEntries()(i));
}

// The item of a wardrobe number and its definition; null when either is
// missing.
const _ZK_ItemDataType* ClothItem(WORD Number, WORD& ItemID)
{
    ItemID = ClothItemID(Number);
    // A nonzero ID proves that the item manager was there, since ClothItemID gives 0 without one;
    // that is why the pointer is not tested again.
    return ItemID ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

// The own wardrobe's kind positions 0-13 of the item page.
constexpr INT PagePositionKinds[14] = {2, 4, 6, 7, 9, 10, 1, 3, 5, 8, 11, 12, 13, 0};
} // namespace

void FJqClosetMgr::ClearAllMyClothIDData()
{
    for (ClosetKindList& List : MyCloth)
        List.Clear();
}

// Adds to what is already listed. Pieces no longer owned go only if ClearAllMyClothIDData runs
// first, while repeated ones are refused by the list.
void FJqClosetMgr::LoadAllMyClothIDData(const BYTE* Bits)
{
    guard(FJqClosetMgr::LoadAllMyClothIDData);
    if (Bits)
        ForEachSetBit(Bits, [this](WORD Number) { AddClothToCloset(Number); });
    unguard;
}

void FJqClosetMgr::AddClothToCloset(WORD Number)
{
    WORD ItemID = 0;
    const _ZK_ItemDataType* Item = ClothItem(Number, ItemID);
    if (!Item)
        return;
    // An item type that belongs to no kind gives -1, which ValidKind turns away before it can
    // index MyCloth.
    const INT Kind = GetClosetKindByItemType(Item->ItemType);
    if (ValidKind(Kind))
        MyCloth[Kind].Add(Number, ItemID);
}

void FJqClosetMgr::RemoveClothFromCloset(WORD Number)
{
    WORD ItemID = 0;
    const _ZK_ItemDataType* Item = ClothItem(Number, ItemID);
    if (!Item)
        return;
    // The kind is worked out afresh rather than stored. For a weapon look it depends on the own
    // role, so the entry is found only while the role's party and martial type are those it was
    // added under.
    const INT Kind = GetClosetKindByItemType(Item->ItemType);
    if (ValidKind(Kind))
        MyCloth[Kind].RemoveItem(ItemID);
}

const _ZK_ItemDataType* FJqClosetMgr::GetClothItemDataByClosetNo(WORD Number) const
{
    FZkItemMgr* Items = ZkGame::Items();
    if (!Items || Number == 0 || Number >= Items->GetClothIDDataNum())
        return nullptr;
    const WORD ItemID = Items->GetClothIDByClosetNo(Number);
    return ItemID ? Items->GetItemData(ItemID) : nullptr;
}

// Leaves out the starter pieces, which GetMyClothNum does count, so the kinds' counts can add up
// to more than this total.
WORD FJqClosetMgr::GetMyTotalClothNum() const
{
    WORD Total = 0;
    for (const ClosetKindList& List : MyCloth)
        for (INT i = 0; i < List.Num(); i++)
            if (!IsStarterCloth(List.GetEntries()(i)->ClosetNo))
                Total++;
    return Total;
}

INT FJqClosetMgr::GetMyClothNum(INT Kind) const
{
    return ValidKind(Kind) ? MyCloth[Kind].Num() : 0;
}

void FJqClosetMgr::GetOneKindData(INT Kind, TArray<JQ_ClosetType*>& Out) const
{
    Out.Empty();
    if (ValidKind(Kind))
        CopyEntries(MyCloth[Kind], Out);
}

// Matches by wardrobe number, so a different item sharing the number also counts. A Number of 0
// asks for the lookup through the item's definition; an item without a number is never found.
bool FJqClosetMgr::CheckClothInCloset(INT Kind, WORD ItemID, WORD Number) const
{
    if (!ValidKind(Kind) || ItemID == 0)
        return false;
    if (Number == 0)
    {
        FZkItemMgr* Items = ZkGame::Items();
        const _ZK_ItemDataType* Item = Items ? Items->GetItemData(ItemID) : nullptr;
        Number = Item ? Item->ClosetNo : 0;
        if (Number == 0)
            return false;
    }
    return MyCloth[Kind].HasNumber(Number);
}

// Returns -1 for a bad position or item, otherwise 1 or 0. Positions are the page's, not kinds:
// position 0 reads kind 2 and position 13 reads kind 0. Here the exact item ID counts, not its
// number.
INT FJqClosetMgr::CheckMyClosetItem(WORD ItemID, INT Pos) const
{
    if (Pos < 0 || Pos > 13 || ItemID == 0)
        return -1;
    return MyCloth[PagePositionKinds[Pos]].HasItem(ItemID) ? 1 : 0;
}

// The payload holds the party in byte 0, the martial type in byte 1 and the bitmap from byte 2 on,
// so it must span the two bytes and the whole bitmap. A null payload leaves the previous player's
// lists as they were.
void FJqClosetMgr::SetPlayerClosetData(const char* Payload)
{
    guard(FJqClosetMgr::SetPlayerClosetData);
    if (!Payload)
        return;
    for (ClosetKindList& List : PlayerCloth)
        List.Clear();
    const BYTE Party = static_cast<BYTE>(Payload[0]);
    const BYTE MartialType = static_cast<BYTE>(Payload[1]);
    ForEachSetBit(reinterpret_cast<const BYTE*>(Payload + 2),
                  [&](WORD Number) { AddPlayerClothToCloset(Number, Party, MartialType); });
    // The page is reopened only after the lists are filled. Entry pointers taken from the earlier
    // lists are dead by now.
    if (ZkUi::Present())
    {
        ZkUi::CloseMenu(TEXT("ZKGUI.JQ_ClosetPlayer"));
        ZkUi::OpenMenu(TEXT("ZKGUI.JQ_ClosetPlayer"), TEXT(""), TEXT(""));
    }
    unguard;
}

// The number is filtered before the lookup, so starter pieces stay out of the viewed player's
// lists, though the own lists accept them. The weapon kind follows the viewed player's class.
void FJqClosetMgr::AddPlayerClothToCloset(WORD Number, BYTE Party, BYTE MartialType)
{
    WORD ItemID = 0;
    const _ZK_ItemDataType* Item = CheckFilterPlayerCloth(Number) ? ClothItem(Number, ItemID) : nullptr;
    if (!Item)
        return;
    const INT Kind = GetPlayerClosetKindByItemType(Item->ItemType, Party, MartialType);
    if (ValidKind(Kind))
        PlayerCloth[Kind].Add(Number, ItemID);
}

INT FJqClosetMgr::GetPlayerClothNum(INT Kind) const
{
    return ValidKind(Kind) ? PlayerCloth[Kind].Num() : 0;
}

void FJqClosetMgr::GetPlayerClothOneKindData(INT Kind, TArray<JQ_ClosetType*>& Out) const
{
    Out.Empty();
    if (ValidKind(Kind))
        CopyEntries(PlayerCloth[Kind], Out);
}
