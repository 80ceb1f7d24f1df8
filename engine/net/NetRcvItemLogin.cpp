// The items of the world entry: the bag's counters rebuilt from the bag the
// record brought.
#include "Engine.h"
#include "game/manager/FZkGameMgr.h"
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

void ZkLoginItemCounts(FZkGameMgr& Mgr)
{
    Mgr.Item39999Count = 0;
    FZkItemMgr* Items = Mgr.m_FZkItemMgr;
    WORD* Counts = Items ? Items->ItemCounts : nullptr;
    if (Counts)
        std::memset(Counts, 0, sizeof(WORD) * FZkItemMgr::ITEM_IDS);
    if (!Mgr.GetMyRoleData())
        return;
    for (const _ZK_ObjType& Slot : Mgr.GetMyObjData()->Items)
    {
        if (!Slot.ItemID)
            continue;
        const WORD Stack = static_cast<WORD>(Slot.Quantity & 0xFFFF);
        if (Slot.ItemID == COUNTED_ITEM)
            Mgr.Item39999Count = static_cast<WORD>(Mgr.Item39999Count + Stack);
        const _ZK_ItemDataType* D = Items ? Items->GetItemData(Slot.ItemID) : nullptr;
        if (D && Counts && D->ItemID < SPECIAL_IDS)
            Counts[D->ItemID] = static_cast<WORD>(Counts[D->ItemID] + (D->StackMode ? Stack : 1));
    }
}
