// Clearing the bag during automatic play: when the free slots or the free
// load fall below the condition's minimum, one unwanted item is deleted, or,
// with selling chosen and the selling art ready, the unwanted items are sold
// five at a time, one batch a frame.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "combat/FightRequests.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "combat/WogonDataType.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"

namespace
{
constexpr WORD SellArt = 3915;
constexpr BYTE LowGradeLimit = 4; // equipment below this grade may go
constexpr WORD KindAlwaysSold = ZkItemType::Goods;
constexpr WORD KindNeverSold = ZkItemType::ChanceGem; // with effect 1 and value 5: deleted, never sold

using ZkGame::Net;

const SimulatorCondition* RunningCondition()
{
    FZkSimulator* Sim = ZkGame::Simulator();
    return Sim && Sim->IsOn() ? Sim->GetSimCondition() : nullptr;
}

bool HasRule(const SimulatorCondition& C)
{
    return C.bClearBySlots || C.bClearByLoad;
}

// Whether a rule fires: the free load or the free slots below the minimum.
bool RuleFires(const SimulatorCondition& C, const _ZK_RoleObjType& Bag)
{
    const bool bLoad = C.bClearByLoad && INT(Bag.WeightLimit) - INT(Bag.Weight) < INT(C.MinFreeLoad);
    const bool bSlots = C.bClearBySlots && INT(Bag.Capacity) - INT(Bag.ItemCount) < INT(C.MinFreeSlots);
    return bLoad || bSlots;
}

// The condition's list of items that may go (only while the list is in use).
bool IsListed(const SimulatorCondition& C, WORD ItemID)
{
    if (!C.bClearList)
        return false;
    for (WORD Listed : C.ClearItems)
        if (Listed && Listed == ItemID)
            return true;
    return false;
}

// A place that clearing may touch: an item with a record, no lock mark, no
// protection and nothing inlaid.
const _ZK_ItemDataType* ClearableItem(const _ZK_ObjType& Entry)
{
    if (!Entry.ItemID || Entry.State != 0 || Entry.TimeLock != 0 || Entry.InlayEff[0] || Entry.InlayEff[1])
        return nullptr;
    return ZkBag::Item(Entry.ItemID);
}

// How one clearable place is judged: low-grade equipment of a class the
// condition clears goes at once; a listed item goes when it is low-grade
// equipment or no equipment at all.
struct FVerdict
{
    bool bByClass;
    bool bByList;
};
FVerdict Judge(FZkGUIDataMgr& Model, const SimulatorCondition& C, const _ZK_ObjType& Entry,
               const _ZK_ItemDataType& Item)
{
    const bool bEquip = FZkItemMgr::IsEquip(Item.ItemType, true);
    const bool bLowEquip = bEquip && Model.GetWDPoint(Entry.ItemID, Entry.Value) < LowGradeLimit;
    const bool bByClass = bLowEquip && ((C.bClearEquipClass1 && Item.EquipClass == 1) ||
                                        (C.bClearEquipClass2 && Item.EquipClass == 2));
    const bool bByList = IsListed(C, Entry.ItemID) && (bLowEquip || !bEquip);
    return {bByClass, bByList};
}

void DeletePlace(INT Place, const _ZK_ObjType& Entry, const _ZK_ItemDataType& Item)
{
    const INT Count = Item.StackMode != 0 ? ZkBag::StackCount(Entry) : 1;
    if (UZKNet* N = Net())
        N->Send_ItemCommand(ZkFightRequest::ItemDeleteCategory, ZkFightRequest::ItemDelete,
                            static_cast<BYTE>(Place + 1), 0, Entry.ItemID, Count);
}

// The selling art may be cast: it exists, the best fate reaches its
// attribute requirement (fate is the requirement of this art) and the fate
// points cover its cost.
WogonDataType* SellArtIfCastable(bool bShowMsg, bool bNeedFate)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    WogonDataType* Art = Fight ? Fight->GetWogonData(SellArt) : nullptr;
    if (!Art)
        return nullptr;
    const FXqSocietyMgr* Society = ZkGame::Society();
    if (bNeedFate && (!Society || Society->GetMaxFate() < Art->AttrNeedValue))
        return nullptr;
    return Fight->IsKDEnoughToTriggerKungfu(SellArt, Art, bShowMsg) ? Art : nullptr;
}
} // namespace

void FZkGUIDataMgr::CheckAutoDeleteItem()
{
    guard(FZkGUIDataMgr::CheckAutoDeleteItem);
    const FZkPlayer* Own = ZkGame::MyPlayer();
    const SimulatorCondition* C = RunningCondition();
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Own || Own->IsDead() || Own->IsCollecting() || bContinuousSell || !C || !Bag)
        return;
    if (!HasRule(*C) || !RuleFires(*C, *Bag))
        return;
    if (C->bSellInstead && SellArtIfCastable(false, true))
    {
        bContinuousSell = 1;
        SendContinuousSellItem();
        return;
    }
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        const _ZK_ItemDataType* Item = ClearableItem(Entry);
        if (!Item)
            continue;
        const FVerdict V = Judge(*this, *C, Entry, *Item);
        if (V.bByClass || V.bByList)
            return DeletePlace(i, Entry, *Item);
    }
    unguard;
}

void FZkGUIDataMgr::SendContinuousSellItem()
{
    guard(FZkGUIDataMgr::SendContinuousSellItem);
    const SimulatorCondition* C = RunningCondition();
    if (!C)
    {
        bContinuousSell = 0;
        return;
    }
    // The next batch waits for the art's cooldown.
    if (CheckCD(CDTIME_Wugon, SellArt))
        return;
    if (!HasRule(*C))
    {
        bContinuousSell = 0;
        return;
    }
    if (!SellArtIfCastable(true, false))
    {
        bContinuousSell = 0;
        CheckAutoDeleteItem();
        return;
    }
    FXqSocietyMgr* Society = ZkGame::Society();
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Society || !Bag)
    {
        bContinuousSell = 0;
        return;
    }
    for (INT b = 0; b < FXqSocietyMgr::SELL_BATCH; b++)
        Society->SellBatchSlots[b] = 0, Society->SellBatchItemIDs[b] = 0;
    INT Batch = 0;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        const _ZK_ItemDataType* Item = ClearableItem(Entry);
        if (!Item)
            continue;
        const FVerdict V = Judge(*this, *C, Entry, *Item);
        if (Item->ItemType == KindNeverSold && Item->Effect1 == 1 && Item->Value1 == 5)
        {
            if (IsListed(*C, Entry.ItemID))
                DeletePlace(i, Entry, *Item);
            continue;
        }
        if (!V.bByClass && !V.bByList && Item->ItemType != KindAlwaysSold)
            continue;
        Society->SellBatchSlots[Batch] = static_cast<BYTE>(i + 1);
        Society->SellBatchItemIDs[Batch] = Entry.ItemID;
        if (++Batch < FXqSocietyMgr::SELL_BATCH)
            continue;
        if (UZKNet* N = Net())
            N->Send_ContinuousSellItem(FXqSocietyMgr::SELL_BATCH, Society->SellBatchSlots,
                                       Society->SellBatchItemIDs);
        if (ZkUi::Present())
            ZkUi::ClearDnDItem();
        return;
    }
    // Fewer than a batch left: they stay.
    bContinuousSell = 0;
    unguard;
}
