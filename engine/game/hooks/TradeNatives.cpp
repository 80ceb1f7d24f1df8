// The natives of the safe-trade page: one side of the open trade as the page
// shows it.
//
// "GetSafeTrade" (FGUINativeSafeTrade, BaseGUIController.h):
//   in:  Side, 0 the own side, 1 the partner's.
//   out: Name (the side's role name; the partner's from the role manager,
//        empty when it does not know the role), RoleID (the partner's role
//        ID, also while no trade is open: the last requester), Money (the
//        offered money), ItemIDs[9] and Counts[9] (trade slots 1 to 9 at
//        places 0 to 8; 0 an empty slot, 53099 a pet), bLocked, bConfirmed
//        (0 or 1).
//   ReturnValue: 1 while the trade page is open (the UI model's bSafeTrade),
//   0 otherwise or for another Side (the out fields are then only zeroed,
//   RoleID still given).
//
// The trade and shop pages' other natives:
// "GetItemName" (FGUINativeItemName): in ItemID; out Name (the item
//   table's name); ReturnValue 0 for an item the table does not hold.
// "EndSafeTradeRequest" (FGUINativeRetBool): the page has answered the
//   trade request's box: the request is no longer pending (so a scene
//   change does not refuse it again); ReturnValue 1 when it was pending.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/ZkGame.h"
#include "game/manager/RoleLobbyRecord.h"
#include "items/FZkItemMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
FString OwnName()
{
    const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
    return Own ? appBig5ToString(Own->Name, static_cast<INT>(strnlen(Own->Name, sizeof(Own->Name))))
               : FString();
}

FString PartnerName(DWORD RoleID)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    const char* Name = Roles ? Roles->GetNamebyRoleID(RoleID) : nullptr;
    return Name ? appBig5ToString(Name) : FString();
}

void FillSlots(FGUINativeSafeTrade& P, const _ZK_ObjType (&Slots)[FZkGUIDataMgr::SAFE_TRADE_SLOTS])
{
    for (INT i = 0; i < FZkGUIDataMgr::SAFE_TRADE_SLOTS; i++)
    {
        P.ItemIDs[i] = Slots[i].ItemID;
        P.Counts[i] = Slots[i].ItemID ? static_cast<INT>(Slots[i].Quantity) : 0;
    }
}
} // namespace

void UBaseGUIController::execGetSafeTrade(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetSafeTrade);
    FGUINativeSafeTrade& P = *static_cast<FGUINativeSafeTrade*>(Parms);
    const INT Side = P.Side;
    P = FGUINativeSafeTrade{};
    P.Side = Side;
    const FZkGUIDataMgr* Gui = ZkGame::Ui();
    if (!Gui)
        return;
    P.RoleID = Gui->TradePartnerID;
    if (!Gui->bSafeTrade || (Side != 0 && Side != 1))
        return;
    if (Side == 0)
    {
        P.Name = OwnName();
        P.Money = Gui->MyTradeMoney;
        FillSlots(P, Gui->MyTradeItems);
        P.bLocked = Gui->bMyTradeLocked != 0;
        P.bConfirmed = Gui->bMyTradeConfirmed != 0;
    }
    else
    {
        P.Name = PartnerName(Gui->TradePartnerID);
        P.Money = Gui->PartnerTradeMoney;
        FillSlots(P, Gui->PartnerTradeItems);
        P.bLocked = Gui->bPartnerTradeLocked != 0;
        P.bConfirmed = Gui->bPartnerTradeConfirmed != 0;
    }
    P.ReturnValue = 1;
    unguard;
}

// The trade and shop pages' other natives (see the top).
void UBaseGUIController::execGetItemName(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetItemName);
    FGUINativeItemName& P = *static_cast<FGUINativeItemName*>(Parms);
    P.Name = FString();
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items && P.ItemID > 0 && P.ItemID <= 0xFFFF
                                       ? Items->GetItemData(static_cast<WORD>(P.ItemID))
                                       : nullptr;
    P.ReturnValue = Item != nullptr;
    if (Item)
        P.Name = appBig5ToString(Item->Name, static_cast<INT>(strnlen(Item->Name, sizeof(Item->Name))));
    unguard;
}

void UBaseGUIController::execEndSafeTradeRequest(UObject*, void* Parms)
{
    guard(UBaseGUIController::execEndSafeTradeRequest);
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    static_cast<FGUINativeRetBool*>(Parms)->ReturnValue = Gui && Gui->bTradeRequestPending;
    if (Gui)
        Gui->bTradeRequestPending = 0;
    unguard;
}

void UBaseGUIController::RegisterTradeNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetSafeTrade"), &execGetSafeTrade},
        {TEXT("GetItemName"), &execGetItemName},
        {TEXT("EndSafeTradeRequest"), &execEndSafeTradeRequest},
    };
    BindNatives(Natives);
}
