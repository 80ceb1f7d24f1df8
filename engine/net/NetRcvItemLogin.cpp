// The items of the world entry: the bag's counters rebuilt from the bag the
// record brought.
#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvItemParts.h"

#include <cstring>

namespace
{
enum : WORD
{
    COUNTED_ITEM = 39999,
    SPECIAL_IDS = 0xFFFC,
};
} // namespace

// Both totals are cleared before the bag is walked, so a second run on the same bag gives the same
// numbers. Without the own role record they stay at zero.
void ZkLoginItemCounts()
{
    ZkGame::SetItem39999Count(0);
    FZkItemMgr* Items = ZkGame::Items();
    WORD* Counts = Items ? Items->ItemCounts : nullptr;
    if (Counts)
        std::memset(Counts, 0, sizeof(WORD) * FZkItemMgr::ITEM_IDS);
    if (!ZkGame::MyRoleData())
        return;
    for (const _ZK_ObjType& Slot : ZkGame::MyObjData()->Items)
    {
        if (!Slot.ItemID)
            continue;
        const WORD Stack = static_cast<WORD>(Slot.Quantity & 0xFFFF);
        if (Slot.ItemID == COUNTED_ITEM)
            ZkGame::SetItem39999Count(static_cast<WORD>(ZkGame::Item39999Count() + Stack));
        const _ZK_ItemDataType* D = Items ? Items->GetItemData(Slot.ItemID) : nullptr;
        // The bound keeps ids from 0xFFFC up out of the table. Two slots of 20 add 40 when
        // StackMode is set, but 2 when it is not.
        if (D && Counts && D->ItemID < SPECIAL_IDS)
            Counts[D->ItemID] = static_cast<WORD>(Counts[D->ItemID] + (D->StackMode ? Stack : 1));
    }
}
