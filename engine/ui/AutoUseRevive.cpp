// The automatic revival after the own player's death: with a revive item
// from the bag, with money, or with an item and else money, as the
// automatic play's condition chooses.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "combat/FightRequests.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "game/manager/ZkUi.h"

namespace
{
// The revive item is found by this kind and effect together, not by an item ID, so different items
// can serve.
constexpr WORD ReviveKind = ZkItemType::VirtualTreasure;
constexpr WORD ReviveEffect = 2;

enum EReviveMode : BYTE
{
    REVIVE_Item = 0,
    REVIVE_Money = 1,
    REVIVE_ItemThenMoney = 2,
};

using ZkGame::Net;

// True means that a usable slot was found, not that the player is alive again; the caller then
// leaves the money alone.
bool ReviveWithItem()
{
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    INT Count = 0;
    const INT Slot = Items && Bag ? Items->GetItemQuantityByKE_State(ReviveKind, ReviveEffect, Count) : -1;
    // Covers both the -1 of a failed search and a slot beyond the bag's array, which is indexed
    // just below.
    if (Slot < 0 || Slot >= _ZK_RoleObjType::PLACES)
        return false;
    // The request counts places from 1: slot 0 is sent as 1.
    if (UZKNet* N = Net())
        N->Send_ReviveByItem(static_cast<BYTE>(Slot + 1), Bag->Items[Slot].ItemID);
    return true;
}

bool ReviveWithMoney(FZkGUIDataMgr& Model)
{
    const sCostGleafData* Cost = Model.GetCostGleafDataByFuncID(EGLF_AutoRevive);
    const _ZK_RoleDataType* Role = ZkBag::Role();
    // Compared as long long so that the money and the cost meet in one signed type; money equal to
    // the cost is enough.
    if (Cost && Role && static_cast<long long>(Role->Attrib.Money) >= Cost->Cost)
    {
        if (UZKNet* N = Net())
            N->Send_FightCommand(ZkFightRequest::FightRevive, ZkFightRequest::RevivePayingMoney, 0);
        return true;
    }
    ZkUi::HudMsg(FColor(255, 0, 0, 255), 3.f, appBig5ToString("身上大洋不足!"));
    return false;
}
} // namespace

// Acts only while automatic play is on and its condition asks for revival; false tells the caller
// that no way of reviving was found.
bool FZkGUIDataMgr::CheckAutoRevive()
{
    guard(FZkGUIDataMgr::CheckAutoRevive);
    FZkSimulator* Sim = ZkGame::Simulator();
    if (!Sim || !Sim->IsOn())
        return false;
    const SimulatorCondition& C = *Sim->GetSimCondition();
    if (!C.bAutoRevive)
        return false;
    switch (C.ReviveMode)
    {
    case REVIVE_Item:
        return ReviveWithItem();
    case REVIVE_Money:
        return ReviveWithMoney(*this);
    case REVIVE_ItemThenMoney:
        // The order matters: money is tried only when no item was found, so the message about too
        // little money can't appear while an item serves.
        return ReviveWithItem() || ReviveWithMoney(*this);
    default:
        return false;
    }
    unguard;
}
