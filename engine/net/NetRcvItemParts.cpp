/*
 * Gives the item handlers their common ways to show text, redraw pages and reach item records. The
 * look-ups return null when the manager or role record behind them is absent, and callers have to
 * test for that. The slot functions return pointers into the live records, so a write through them
 * changes the bag or the equipment directly.
 */
#include "net/NetRcvItemParts.h"

#include "data/PacketReader.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

namespace
{
enum
{
    EQUIP_SLOTS = 32,
};
const FLOAT NoticeSeconds = 3.f;
} // namespace

namespace ZkItemRcv
{
void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

void Chat(const char* Big5)
{
    Chat(appBig5ToString(Big5));
}

void Refresh(const TCHAR* Page, INT Part)
{
    ZkUi::UpdatePage(FString(Page), Part);
}

// The counts and the borrowed items are brought up to date first, so that the pages redrawn
// afterwards can show the new state.
void BagRefresh()
{
    if (ZkGame::Ui())
        ZkGame::Ui()->RefreshItemNum();
    if (ZkGame::Items())
        ZkGame::Items()->RefreshBorrowItem();
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    Refresh(TEXT("ZKGUI.ZK_Synthesize"), 0);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint_Continuous"), ZkAddPointPage::ContinuousItems);
}

// Without a waiting sort it does nothing, so handlers may call it after any change without showing
// a needless notice.
void CancelWaitingSort()
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData || !GUIData->GetbFreshDelay())
        return;
    GUIData->ClearFreshDelay();
    Notice("重整取消!");
}

_ZK_ObjType* BagSlot(INT Slot)
{
    if (!ZkGame::MyRoleData() || Slot < 1 || Slot > _ZK_RoleObjType::PLACES)
        return nullptr;
    // Slot 1 is Items[0] and slot 200 is Items[199]; 0 and 201 were turned away above.
    return &ZkGame::MyObjData()->Items[Slot - 1];
}

_ZK_ObjType* EquipSlot(INT Slot)
{
    if (!ZkGame::MyRoleData() || Slot < 1 || Slot > EQUIP_SLOTS)
        return nullptr;
    return &ZkGame::MyRoleData()->Equipment[Slot - 1];
}

// The bytes go straight over the record, so its layout must match the message. Callers check
// In.Ok() before using the result.
_ZK_ObjType ReadSlot(FPacketReader& In)
{
    _ZK_ObjType Slot{};
    In.Bytes(&Slot, sizeof(Slot), sizeof(Slot));
    return Slot;
}

void Notice(const FString& Text)
{
    ZkUi::NoticeHud(NoticeSeconds, Text);
}

void Notice(const char* Big5)
{
    ZkUi::NoticeHud(NoticeSeconds, Big5);
}

const _ZK_ItemDataType* Definition(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

FString DefinitionName(const _ZK_ItemDataType& Item)
{
    // The length is bounded because a name that fills its array may have no closing zero.
    return appBig5ToString(Item.Name, static_cast<INT>(strnlen(Item.Name, sizeof(Item.Name))));
}
} // namespace ZkItemRcv
