// The small steps the item use is made of: the refusal texts, the pages,
// the own bag's entries, the requests. Shared by the item-use files only.
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"

class FZkGameMgr;
struct _ZK_RoleDataType;
class FZkGUIDataMgr;
class FZkPlayer;
class UZKNet;

namespace ZkItemUse
{
inline FColor Red()
{
    return FColor(255, 0, 0, 255);
}
inline FColor Yellow()
{
    return FColor(255, 255, 0, 255);
}

// A HUD text made from a Big5 format (and its values); "latest" passes it
// through the check against the latest text.
void Hud(FColor Colour, FLOAT Seconds, const char* Format, ...) __attribute__((format(printf, 3, 4)));
void HudLatest(FColor Colour, FLOAT Seconds, const char* Format, ...) __attribute__((format(printf, 3, 4)));
// The same text as a chat line of the GUI (all other arguments 0).
void Chat(const char* Text);
// A Big5 text made from a format.
FString Text(const char* Format, ...) __attribute__((format(printf, 1, 2)));

// The pages: open P (a, b), close it.
bool Open(const TCHAR* Page, const FString& A = FString(), const FString& B = FString());
void Close(const TCHAR* Page);
void LockSlot(BYTE Slot, BYTE Kind);

using ZkGame::MyPlayer;
using ZkGame::Net;
using ZkGame::Ui;

// The own bag, and its entry of a 1-based slot (null outside 1..200).
_ZK_RoleObjType* Bag();
_ZK_ObjType* BagEntry(INT Slot);
// Neither the lock mark nor the protection lock set.
inline bool IsFree(const _ZK_ObjType& Entry)
{
    return Entry.State == 0 && Entry.TimeLock == 0;
}
// The entry's amount: its count for a stackable item, else 1.
DWORD Amount(const _ZK_ObjType& Entry, const _ZK_ItemDataType& Item);
const _ZK_ItemDataType* ItemOf(WORD ItemID);
// The item's name (Big5, terminated).
struct FBig5Name
{
    char Bytes[_ZK_ItemDataType::NAME_LEN + 1];
};
FBig5Name NameOf(const _ZK_ItemDataType& Item);

// The plain use request of a bag slot.
void SendUse(BYTE BagSlot, WORD ItemID);
// The generic use: the slot's own entry, or with AnySlot the first free
// entry that holds the item.
void GenericUse(BYTE BagSlot, WORD ItemID, bool AnySlot);

// One use of a bag item past the entry checks.
struct FUse
{
    BYTE BagSlot;
    WORD ItemID;
    bool AnySlot;
    const _ZK_ItemDataType& Item;
    _ZK_ObjType& Entry; // the entry of BagSlot
    const _ZK_RoleDataType& Role;

    void Generic() const { GenericUse(BagSlot, ItemID, AnySlot); }
};
// The behaviour of the item's type; false for a type the table does not
// list (it takes the generic use).
bool UseByType(const FUse& Use);
// The service items: virtual treasures (202), teleport (204), romance (205)
// and prop items (206).
void UseVirtualTreasure(const FUse& Use);
void UseTeleportItem(const FUse& Use);
void UseRomanceItem(const FUse& Use);
void UsePropItem(const FUse& Use);
} // namespace ZkItemUse
