// The items of the world entry: the bag's counters rebuilt from the bag the
// record brought, and the item state of the last session reset.
#include "Engine.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FXqExtractMgr.h"
#include "items/FZkItemMgr.h"
#include "items/VORN_AuctionMgr.h"
#include "net/NetRcvItemParts.h"
#include "ui/FZkGUIDataMgr.h"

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

void ZkLoginItemResets(FZkGameMgr& Mgr)
{
    if (Mgr.m_FZkGUIDataMgr)
    {
        Mgr.m_FZkGUIDataMgr->RefreshItemNum();
        Mgr.m_FZkGUIDataMgr->ResetItemLock();
    }
    if (Mgr.m_FZkItemMgr)
        Mgr.m_FZkItemMgr->ResetBorrowPack();
    // The extraction store and the auction house forget the last role.
    if (Mgr.m_FXqExtractMgr)
        Mgr.m_FXqExtractMgr->Reset(0);
    if (Mgr.m_VORN_AuctionMgr)
        Mgr.m_VORN_AuctionMgr->ResetData();
    if (!GGUIController)
        return;
    GGUIController->ZKGUI_UpDateBank(nullptr, 1);
    if (Mgr.GetMyRoleData())
        GGUIController->ZKGUI_UpDateMoney(static_cast<DWORD>(Mgr.GetMyRoleData()->Attrib.Money));
    ZkItemRcv::Refresh(TEXT("ZKGUI.XQ_Item"), 3);
    ZkItemRcv::Refresh(TEXT("ZKGUI.XQ_Item"), 2);
    GGUIController->ZKGUI_UpDate(3);
    GGUIController->ZKGUI_UpDate(4);
    GGUIController->eventClearLockItem();
}
