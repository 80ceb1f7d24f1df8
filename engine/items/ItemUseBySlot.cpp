// The player's use of the item in a bag slot: the entry checks, the
// gathering tools, the consumables of UseItem and the pet supplements, then
// the behaviour of the item's type; and the answers of the gathering and
// box-and-key confirmations.
#include "items/FZkItemMgr.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemCodes.h"
#include "items/ItemUseSteps.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

using namespace ZkItemUse;

namespace
{
// The name state of a purple (hunted) player.
constexpr BYTE PurpleNameState = 9;

// The first argument selects the request: 3 ends gathering and needs no slot or item, while
// UseCollector starts it with 1.
void StopCollect()
{
    if (UZKNet* N = Net())
        N->Send_ResourceCollect(3, 0, 0);
}

// Gathering tools (type 48 with effect 1..4).
void UseCollector(const FUse& Use)
{
    FZkPlayer* Player = MyPlayer();
    FZkGUIDataMgr* Model = ZkGame::Ui();
    // A safe trade refuses the tool without a message, unlike the checks below.
    if (!Player || (Model && Model->bSafeTrade))
        return;
    // Hud returns nothing, so this form shows the message and leaves in one statement; the first
    // check that fails is the only one the player sees.
    if (Player->IsMounting())
        return Hud(Red(), 5.f, "騎乘中,無法使用物品!");
    if (Player->IsFlying())
        return Hud(Red(), 5.f, "飛行中無法使用此功能");
    if (Model && Model->PKSwitch)
        return Hud(Red(), 5.f, "PK狀態中,無法使用此物品");
    if (Player->PKColorIndex == PurpleNameState)
        return Hud(Red(), 5.f, "紫人狀態中，無法使用資源採集");
    FZkFightMgr* Fight = ZkGame::Fight();
    // Any remaining time other than zero blocks gathering. Without a fight manager, this check and
    // the duel check are skipped.
    if (Fight && Fight->GetFlagrantCrimeSurplusSec() != 0.f)
        return Hud(Red(), 5.f, "現行犯狀態中，無法使用資源採集");
    if (Fight && Fight->IsInDuel())
        return Hud(Red(), 5.f, "切磋中，無法使用資源採集");
    if (Player->IsCollecting())
    {
        // During gathering, using the same tool again is a request to stop; a tool in another slot
        // is refused.
        if (!ZkUi::Present() || Use.BagSlot != ZkUi::CollectToolSlot())
            return Hud(Red(), 5.f, "資源採集中，無法使用物品");
        // In this state the stop is sent at once; in the other gathering states the player is
        // asked first, and StopCollect_Yes sends it.
        if (Player->RoleState == FZkPlayer::STATE_CollectA)
            return StopCollect();
        if (Model)
            Model->OpenMessageBox(Text("確定要結束資源採集？"), &FZkItemMgr::StopCollect_Yes, nullptr, 0, 0,
                                  false);
        return;
    }
    // Tested only when starting, after the stop branch, so a tool worn down to 0 can still end its
    // own gathering.
    if (!Use.Entry.Durability)
        return Hud(Red(), 5.f, "耐久度不足");
    if (UZKNet* N = Net())
        N->Send_ResourceCollect(1, Use.BagSlot, Use.ItemID);
}

bool IsPetSupplement(const _ZK_ItemDataType& Item)
{
    return (Item.ItemType == ZkItemType::Supplement && (Item.Effect1 == 7 || Item.Effect1 == 8)) ||
           (Item.ItemType == ZkItemType::SuperiorSupplement && (Item.Effect1 == 3 || Item.Effect1 == 4));
}

// The other items; false when the type table leaves it to the generic use.
void UseOther(FZkItemMgr& Items, const FUse& Use)
{
    FZkPlayer* Player = MyPlayer();
    if (Player && Player->IsCollecting())
        return Hud(Red(), 5.f, "資源採集中，無法使用物品");
    const _ZK_ItemDataType& Item = Use.Item;
    // Comes before the pet and type rules, so the items that UseItem handles never reach
    // UseByType.
    if (FZkItemMgr::GetItemType(Item.ItemType, Item.Effect1, Item.Value1, EITEMKIND_Bag) != EITEM_Other)
        return Items.UseItem(Use.BagSlot, Use.ItemID, EITEMKIND_Bag);
    if (IsPetSupplement(Item))
    {
        FTzPetMgr* Pets = ZkGame::Pets();
        if (!Pets)
            return;
        // This only makes sure a pet is out, in slot 1 to 3; the supplement then goes on to the
        // steps below like any other item.
        if (Pets->SummonSlot < 1 || Pets->SummonSlot > 3)
            return Hud(Red(), 5.f, "尚未召喚神獸");
    }
    // Both ends of the range are included. A card with another effect is not stopped here and goes
    // on to UseByType.
    if (Item.ItemType >= 140 && Item.ItemType <= 170 && Item.Effect1 == 1)
    {
        Open(TEXT("ZKGUI.JQ_ExchangeCard"), FString::Printf(TEXT("%d"), INT(Use.ItemID)),
             FString::Printf(TEXT("%d"), INT(Use.BagSlot)));
        return;
    }
    // False means that no behaviour of the type took the item, so the generic use follows; calling
    // both for one item would use it twice.
    if (!UseByType(Use))
        Use.Generic();
}
} // namespace

// Entry point for using a bag slot: it checks the player, the item and the entry, then sends
// gathering tools to UseCollector and everything else to UseOther. A dead player is turned away
// without a message.
void FZkItemMgr::XQUseItem(BYTE BagSlot, WORD ItemID, bool AnySlot)
{
    guard(FZkItemMgr::XQUseItem);
    if (FZkPlayer* Player = MyPlayer(); Player && Player->IsDead())
        return;
    // CheckItemUse has already shown the reason for a refused level, scene or passive item, so
    // nothing is added here.
    if (!CheckItemUse(ItemID))
        return;
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    // Slots are 1-based: slot 0 names no entry.
    _ZK_ObjType* Entry = BagEntry(BagSlot);
    if (!Role || !Item || !Entry)
        return;
    const FUse Use{BagSlot, ItemID, AnySlot, *Item, *Entry, *Role};
    if (Item->CollectorType())
        UseCollector(Use);
    else
        UseOther(*this, Use);
    unguard;
}

void FZkItemMgr::StopCollect_Yes()
{
    StopCollect();
}

// The bag may have changed while the question was open, so key and box are both looked up again
// before the request is sent.
void FZkItemMgr::GoldBoxAndKey_Yes()
{
    guard(FZkItemMgr::GoldBoxAndKey_Yes);
    FZkItemMgr* Items = ZkGame::Items();
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Items && Model)
    {
        INT Count = 0;
        const INT KeyPlace = Items->GetItemQuantityByID_State(Model->BoxKeyItemID, Count);
        // The place counts from 0 and the slot from 1: place 4 becomes slot 5, and -1 for no key
        // becomes 0.
        Model->BoxKeySlot = static_cast<BYTE>(KeyPlace + 1);
        const _ZK_ItemDataType* Key = Items->GetItemData(Model->BoxKeyItemID);
        const _ZK_ItemDataType* Box = Items->GetItemData(Model->BoxItemID);
        const _ZK_RoleObjType* Held = Bag();
        const _ZK_ObjType* BoxEntry = BagEntry(Model->BoxSlot);
        // A missing key is reported before the box is looked at. The box must still be the same
        // item, within the bag's capacity and free.
        if (KeyPlace < 0 || Count < 1)
            HudLatest(Yellow(), 3.5f, "『%s』不足", Key ? NameOf(*Key).Bytes : "");
        else if (Held && Model->BoxSlot && Model->BoxSlot <= Held->Capacity && BoxEntry &&
                 BoxEntry->ItemID == Model->BoxItemID && IsFree(*BoxEntry))
        {
            if (UZKNet* N = Net())
                N->Send_UseItemWithKey(Model->BoxKeySlot, Model->BoxKeyItemID, Model->BoxSlot,
                                       Model->BoxItemID, 21);
        }
        else
            HudLatest(Yellow(), 3.5f, "『%s』不足", Box ? NameOf(*Box).Bytes : "");
    }
    // Must come last, because the request above reads the fields that this clears. It runs after a
    // refusal too, so no choice is left over for the next box.
    GoldBoxAndKey_No();
    unguard;
}

// Serves as the answer no and as the clean-up after yes: it lifts the item lock and forgets the
// chosen key and box.
void FZkItemMgr::GoldBoxAndKey_No()
{
    if (ZkUi::Present())
        ZkUi::RemoveLockItemByEID(7);
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
    {
        Model->BoxKeySlot = 0;
        Model->BoxKeyItemID = 0;
        Model->BoxSlot = 0;
        Model->BoxItemID = 0;
    }
}
