// The native the bag page calls to read the bag: one slot at a time, with
// the item's name and its count as the page shows them (the treasure bag's
// native shows its slots the same way).
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/BagSlotView.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"

#include <cstring>

void ZkShowBagSlot(FGUINativeBagSlot& Parms, const _ZK_ObjType* Entry)
{
    Parms.ReturnValue = 0;
    Parms.ItemID = Parms.Count = Parms.ItemType = Parms.StackMax = 0;
    Parms.Name = FString();
    if (!Entry)
        return;
    Parms.ReturnValue = 1;
    Parms.ItemID = Entry->ItemID;
    if (!Entry->ItemID)
        return;
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items ? Items->GetItemData(Entry->ItemID) : nullptr;
    Parms.Count = Item && Item->StackMode == 1 ? static_cast<WORD>(Entry->Quantity) : 1;
    Parms.ItemType = Item ? Item->ItemType : 0;
    Parms.StackMax = Items ? Items->GetItemStackMax(Entry->ItemID) : 0;
    if (Item)
        Parms.Name = appBig5ToString(Item->Name, static_cast<INT>(strnlen(Item->Name, sizeof(Item->Name))));
}

void UBaseGUIController::execGetBagSlot(UObject*, void* P)
{
    guard(UBaseGUIController::execGetBagSlot);
    FGUINativeBagSlot& Parms = *static_cast<FGUINativeBagSlot*>(P);
    const _ZK_RoleObjType* Bag = ZkGame::MyRoleData() ? ZkGame::MyObjData() : nullptr;
    const bool bInBag =
        Bag && Parms.Slot >= 1 && Parms.Slot <= Bag->Capacity && Parms.Slot <= _ZK_RoleObjType::PLACES;
    ZkShowBagSlot(Parms, bInBag ? &Bag->Items[Parms.Slot - 1] : nullptr);
    unguard;
}

void UBaseGUIController::RegisterBagNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("GetBagSlot"), &execGetBagSlot}};
    BindNatives(Natives);
}
