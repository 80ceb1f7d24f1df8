// The natives of the guild and alliance pages: the invite check and the
// last inviter, issuing and listing the convening orders, the donation
// sums and the alliance warehouse page's figures, rights and slots.
#include "game/hooks/GuildPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"

namespace
{
// Gives 0 while there is no own player; the callers below pass that on as the role ID without a
// test of their own.
DWORD MyRoleID()
{
    const FZkPlayer* Me = ZkGame::MyPlayer();
    return Me ? Me->RoleID : 0;
}

void GuildInvite(UObject*, void* Parms)
{
    guard(GetGuildInvite);
    FGUINativeGuildInvite& P = *static_cast<FGUINativeGuildInvite*>(Parms);
    FXqSocietyMgr* S = ZkGame::Society();
    // Role IDs are DWORDs but travel through the record as INTs. An ID above 2147483647 therefore
    // shows as negative on the page, and the cast turns it back into the same ID here.
    P.bCanInvite = S && S->CanInviteJoinGuild(static_cast<DWORD>(P.RoleID)) ? 1 : 0;
    P.Inviter = S ? static_cast<INT>(S->GetGuildInviter()) : 0;
    unguard;
}

// The society page's convening button: the manager shows its own reasons
// and its yes/no boxes.
void UseGuildSOS(UObject*, void*)
{
    guard(UseGuildSOS);
    if (FXqSocietyMgr* S = ZkGame::Society())
        S->UseGuildSOS();
    unguard;
}

void GuildConvening(UObject*, void* Parms)
{
    guard(GetGuildConvening);
    FGUINativeGuildConvening& P = *static_cast<FGUINativeGuildConvening*>(Parms);
    FXqSocietyMgr* S = ZkGame::Society();
    if (!S)
        return;
    const DWORD Convener = static_cast<DWORD>(P.ConvenerID);
    P.Orders = S->GetGuildSOSNum();
    P.Convener = static_cast<INT>(S->GetConvener());
    P.OrderIndex = S->FindGuildSOS(Convener);
    // Going needs both an order found for this convener and a convener who passes the member
    // check. The order is tested first, so the member check is not made when the index leads to no
    // order.
    P.bCanGo = S->GetGuildSOSDatum(P.OrderIndex) && S->IsValidSaveGuildMember(Convener, false) ? 1 : 0;
    unguard;
}

void AllyDonation(UObject*, void* Parms)
{
    guard(GetAllyDonation);
    FGUINativeAllyDonation& P = *static_cast<FGUINativeAllyDonation*>(Parms);
    // The whole record is output, so it is reset before the first return: without an alliance the
    // page gets the defaults and no sums from an earlier call.
    P = FGUINativeAllyDonation();
    FXqSocietyMgr* S = ZkGame::Society();
    if (!S || !S->GetRoleAllyDatum().AllyID)
        return;
    P.bInAlly = 1;
    // Has to run before the guild's entry is read below, so that the sums copied from it are the
    // updated ones.
    S->UpdateAllyMemberDonateSum();
    const DWORD Me = MyRoleID();
    if (const FXQ_AllyGuildDatum* G = S->GetAllyGuildDatumByRoleID(Me))
    {
        P.GuildSum[0] = static_cast<INT>(G->DonateSum1);
        P.GuildSum[1] = static_cast<INT>(G->DonateSum2);
        P.GuildSum[2] = static_cast<INT>(G->DonateSum3);
    }
    // Looked up apart from the guild's entry; if either is missing, its three figures stay at the
    // defaults while the other's are still filled.
    if (const FXQ_AllyMemberDatum* M = S->GetAllyMemberDatumByRoleID(Me))
    {
        P.Own[0] = M->Donate1;
        P.Own[1] = M->Donate2;
        P.Own[2] = M->Donate3;
    }
    unguard;
}

void AllyWarehouse(UObject*, void* Parms)
{
    guard(GetAllyWarehouse);
    FGUINativeAllyWarehouse& P = *static_cast<FGUINativeAllyWarehouse*>(Parms);
    FXqSocietyMgr* S = ZkGame::Society();
    // Unlike the donation record, this one is not reset, because it also carries the Slot asked
    // for. Without the society manager it is left as the caller passed it.
    if (!S)
        return;
    const DWORD Me = MyRoleID();
    P.bCanOpen = S->CheckIfCanOpenAllyWarehouse() ? 1 : 0;
    P.bOpen = S->GetInAllyWarehouseOpenState() ? 1 : 0;
    P.bHasRight = S->CheckHaveWHPower(Me) ? 1 : 0;
    P.bChair = S->CheckBeChair(Me) ? 1 : 0;
    P.Leader = static_cast<INT>(S->GetWHPowerIDbyIndex(20));
    P.NowMoney = static_cast<INT>(S->GetAWHNowMoney());
    P.MaxMoney = static_cast<INT>(S->GetAWHMaxMoney());
    P.MaxStack = S->GetAWHMaxStack();
    P.MaxSlot = S->GetAWHMaxSlot();
    P.ItemNum = S->GetAWHItemNum();
    // Null when the slot asked for gives no item; SlotItemID is then 0 and the kind check below is
    // skipped.
    const _ZK_ObjType* Item = S->GetAWHItemData(P.Slot);
    P.SlotItemID = Item ? Item->ItemID : 0;
    P.MovingItemID = S->GetTmpAWHItemData()->ItemID;
    P.MovingIndex = S->GetTmpAWHItemIndex();
    P.TakeOutIndex = S->GetTmpAWHTakeOutIndex();
    // The page asks with the item's type from the item table as the kind
    // and its lock mark and time lock as the two flags.
    FZkItemMgr* Items = ZkGame::Items();
    // Item is tested before its ID is used for the table lookup. Data can thus be non-null only if
    // Item is, which is why the call below reads Item->State and Item->TimeLock behind the test of
    // Data alone.
    const _ZK_ItemDataType* Data = Item && Items ? Items->GetItemData(Item->ItemID) : nullptr;
    P.bKindHandled = Data && S->CheckAllyWarehouseItemHandleLimit(static_cast<BYTE>(Data->ItemType),
                                                                  Item->State, Item->TimeLock)
                         ? 1
                         : 0;
    unguard;
}
} // namespace

// A page reaches these functions only by the names in this table, so a renamed or added native has
// to be changed here together with the page that calls it.
void ZkRegisterGuildPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetGuildInvite"), &GuildInvite},       {TEXT("UseGuildSOS"), &UseGuildSOS},
        {TEXT("GetGuildConvening"), &GuildConvening}, {TEXT("GetAllyDonation"), &AllyDonation},
        {TEXT("GetAllyWarehouse"), &AllyWarehouse},
    };
    ZkBindPageNatives(Natives);
}
