// The item use's small steps: texts, pages, bag entries and the plain use
// request.
#include "items/ItemUseSteps.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ZkItemUse
{
namespace
{
// Formats into a fixed buffer of 512 bytes: vsnprintf cuts longer text to 511 bytes and a
// terminator. The conversion comes after the formatting, so the format and its string values must
// both be Big5. The 0 in the attribute says the values arrive as a va_list, which the compiler
// can't check against the format.
__attribute__((format(printf, 1, 0))) FString Vformat(const char* Format, va_list Args)
{
    char Buffer[512];
    std::vsnprintf(Buffer, sizeof(Buffer), Format, Args);
    return appBig5ToString(Buffer);
}
} // namespace

FString Text(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Out = Vformat(Format, Args);
    va_end(Args);
    return Out;
}

void Hud(FColor Colour, FLOAT Seconds, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Line = Vformat(Format, Args);
    va_end(Args);
    ZkUi::HudMsg(Colour, Seconds, Line);
}

void HudLatest(FColor Colour, FLOAT Seconds, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Line = Vformat(Format, Args);
    va_end(Args);
    ZkUi::LatestHudMsg(Colour, Seconds, Line);
}

// Takes finished text, not a format: a percent sign passes through as it is.
void Chat(const char* Big5Text)
{
    ZkUi::ChatLine(appBig5ToString(Big5Text));
}

bool Open(const TCHAR* Page, const FString& A, const FString& B)
{
    return ZkUi::OpenMenu(Page, A, B);
}

void Close(const TCHAR* Page)
{
    ZkUi::CloseMenu(Page);
}

// Does nothing while the UI is not present.
void LockSlot(BYTE Slot, BYTE Kind)
{
    if (ZkUi::Present())
        ZkUi::SetLockItem(Slot, Kind);
}

// Null until the own role's data exists, so callers must test the result.
_ZK_RoleObjType* Bag()
{
    return ZkGame::MyRoleData() ? ZkGame::MyObjData() : nullptr;
}

_ZK_ObjType* BagEntry(INT Slot)
{
    _ZK_RoleObjType* Own = Bag();
    // Slot 1 is Items[0]; slot 0 is refused here, before it could index below the array.
    return Own && Slot >= 1 && Slot <= _ZK_RoleObjType::PLACES ? &Own->Items[Slot - 1] : nullptr;
}

DWORD Amount(const _ZK_ObjType& Entry, const _ZK_ItemDataType& Item)
{
    // Only the low 16 bits of Quantity are the count: 0x00010005 gives 5.
    return Item.StackMode == ZkStackMode::Stackable ? (Entry.Quantity & 0xFFFF) : 1;
}

// Item ID 0 stands for no item and gives null without a lookup.
const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
}

FBig5Name NameOf(const _ZK_ItemDataType& Item)
{
    // Starts zeroed and is longer than the copied field, so a name that fills the field still ends
    // in a terminator.
    FBig5Name Name{};
    std::memcpy(Name.Bytes, Item.Name, sizeof(Item.Name));
    return Name;
}

// Checks neither the entry nor its locks; that is up to the caller.
void SendUse(BYTE BagSlot, WORD ItemID)
{
    if (UZKNet* N = Net())
        N->Send_ItemCommand(1, 1, BagSlot, 0, ItemID, 0);
}

void GenericUse(BYTE BagSlot, WORD ItemID, bool AnySlot)
{
    // Without AnySlot the request goes out for the given slot even when IsFree would refuse it.
    if (!AnySlot)
        return SendUse(BagSlot, ItemID);
    // The slot the player chose comes first, so the search below runs only when that entry is
    // locked or holds another item.
    const _ZK_ObjType* Own = BagEntry(BagSlot);
    if (Own && Own->ItemID == ItemID && IsFree(*Own))
        return SendUse(BagSlot, ItemID);
    const _ZK_RoleObjType* Held = Bag();
    // Capacity is the bag's current size and PLACES the array's; both bound the walk. Place is
    // 0-based while the request wants a 1-based slot, so a match at Place 4 is sent as slot 5.
    // When nothing matches, nothing is sent.
    for (INT Place = 0; Held && Place < Held->Capacity && Place < _ZK_RoleObjType::PLACES; Place++)
        if (Held->Items[Place].ItemID == ItemID && IsFree(Held->Items[Place]))
            return SendUse(static_cast<BYTE>(Place + 1), ItemID);
}
} // namespace ZkItemUse
