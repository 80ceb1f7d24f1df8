// Where the bag page would put one more piece of an item: a slot whose
// stack of it has room, else the first empty slot of the bag.
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

INT UZK_GUIController::GetSlot(INT ItemID)
{
    guard(UZK_GUIController::GetSlot);
    INT FirstEmpty = 0;
    for (INT Slot = 1;; Slot++)
    {
        FGUINativeBagSlot View;
        View.Slot = Slot;
        if (!CallNative(TEXT("GetBagSlot"), View) || !View.ReturnValue)
            return FirstEmpty;
        if (!View.ItemID && !FirstEmpty)
            FirstEmpty = Slot;
        else if (ItemID && View.ItemID == ItemID && View.StackMax > 1 && View.Count < View.StackMax)
            return Slot;
    }
    unguard;
}
