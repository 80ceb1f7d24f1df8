// The native the bag page calls when the player uses a bag item (a double
// click on its slot): the item manager's use by bag slot, with its checks,
// refusals and requests.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"

void UBaseGUIController::execXQUseItem(UObject*, void* P)
{
    guard(UBaseGUIController::execXQUseItem);
    const FGUINativeUseItem& Parms = *static_cast<FGUINativeUseItem*>(P);
    FZkItemMgr* Items = ZkGame::Items();
    if (Items && Parms.BagSlot >= 1 && Parms.BagSlot <= 0xFF && Parms.ItemID >= 0 && Parms.ItemID <= 0xFFFF)
        Items->XQUseItem(static_cast<BYTE>(Parms.BagSlot), static_cast<WORD>(Parms.ItemID),
                         Parms.bAnySlot != 0);
    unguard;
}

void UBaseGUIController::RegisterItemUseNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("XQUseItem"), &execXQUseItem}};
    BindNatives(Natives);
}
