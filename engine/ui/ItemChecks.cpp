// The checks the pages and the receive handlers ask before an item or a role
// action is offered: may the item be used here, locked, traded or stored,
// may the role change its gender, is a mission offered to its party, does
// the player hold a status, is the account under trade protection; and the
// elder list.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "roles/player/FZkPlayer.h"
#include "world/SceneAttrRecord.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace
{
namespace ItemChecksLocal
{
const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items ? Items->GetItemData(ItemID) : nullptr;
}
} // namespace ItemChecksLocal

// The role's party: byte 197 of the own role record.
// The equipment slots a gender change needs empty.
constexpr INT GenderEquipSlots = 13;
} // namespace

bool FZkGUIDataMgr::CheckUseItem(WORD ItemID)
{
    guard(FZkGUIDataMgr::CheckUseItem);
    const _ZK_ItemDataType* Item = ItemChecksLocal::ItemOf(ItemID);
    const SceneAttrRecord* Scene = ZkGame::SceneAttr();
    if (!Item || !Scene)
        return false;
    for (BYTE Kind : Scene->NoItemKinds)
        if (Kind && Kind == Item->ItemType)
            return false;
    for (WORD ID : Scene->NoItemIDs)
        if (ID && ID == ItemID)
            return false;
    return true;
    unguard;
}

bool FZkGUIDataMgr::CanItemBeLocked(WORD ItemID)
{
    const _ZK_ItemDataType* Item = ItemChecksLocal::ItemOf(ItemID);
    if (!Item || Item->StackMode != 0)
        return false;
    const WORD Kind = Item->ItemType;
    return Kind != ZkItemType::Supplement && Kind != ZkItemType::SecondMedicine &&
           Kind != ZkItemType::LuckyBag && Kind != ZkItemType::SuperiorSupplement;
}

bool FZkGUIDataMgr::CanbeSafeTradeItemHandle(BYTE HandlingType)
{
    // The handling types (GetItemHandleStr's) that the secure trade takes.
    static constexpr BYTE Tradable[] = {1, 6, 7, 9, 10, 11};
    return std::find(std::begin(Tradable), std::end(Tradable), HandlingType) != std::end(Tradable);
}

bool FZkGUIDataMgr::CanbeStoreBankItemHandle(BYTE HandlingType)
{
    const _ZK_BankType* Bank = ZkGame::MyBankData();
    if (!Bank)
        return true;
    // The handling types each warehouse mode refuses, one row per mode;
    // the other modes take every item.
    static constexpr BYTE SharedRefused[] = {2, 4, 9, 13, 14, 99};
    static constexpr BYTE OwnRefused[] = {99};
    static constexpr struct
    {
        BYTE Mode;
        std::span<const BYTE> Refused;
    } Rows[] = {{2, SharedRefused}, {1, OwnRefused}};
    for (const auto& Row : Rows)
        if (Row.Mode == Bank->Mode)
            return std::find(Row.Refused.begin(), Row.Refused.end(), HandlingType) == Row.Refused.end();
    return true;
}

bool FZkGUIDataMgr::CheckTradeProtection(bool ShowText)
{
    if (!bTradeProtection && !TpTime)
        return false;
    if (ShowText && ZkUi::Present())
        ZkUi::HudMsg(FColor(255, 255, 0, 255), 5.f, appBig5ToString("目前處於交易限制狀態下無法使用此功能"));
    return true;
}

INT FZkGUIDataMgr::CheckCanIChangeGender()
{
    guard(FZkGUIDataMgr::CheckCanIChangeGender);
    if (!ZkGame::Root())
        return 0;
    const FColor Yellow(255, 255, 0, 255);
    if (ZkGame::HaveMate())
    {
        ZkUi::HudMsg(Yellow, 3.f, appBig5ToString("需未婚及無伴侶狀態,才能變更性別!"));
        return 0;
    }
    if (const _ZK_RoleDataType* Role = ZkGame::MyRoleData())
        for (INT Slot = 0; Slot < GenderEquipSlots; Slot++)
            if (Role->Equipment[Slot].ItemID)
            {
                ZkUi::HudMsg(Yellow, 3.f, appBig5ToString("需脫下所有裝備含外觀裝備,才能變更性別!"));
                return 0;
            }
    return 1;
    unguard;
}

bool FZkGUIDataMgr::IsPartyValid(INT MissionIndex)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role || MissionIndex < 0 || MissionIndex >= MissionPrize.Num())
        return true;
    const BYTE R = MissionPrize(MissionIndex).PartyRule;
    const BYTE P = Role->Lobby.Faction;
    if (R == 0 || R > 10 || P == 0)
        return true;
    if (R <= 3) // only party R
        return P == R;
    if (R <= 6) // every party but R - 3
        return P != R - 3;
    // Rules 7 to 10, one row each: only the party, or every party but it.
    static constexpr struct
    {
        BYTE Rule;
        BYTE Party;
        bool bOnly;
    } Rows[] = {{7, 4, true}, {8, 4, false}, {9, 5, true}, {10, 5, false}};
    const auto* Row =
        std::find_if(std::begin(Rows), std::end(Rows), [&](const auto& X) { return X.Rule == R; });
    return Row->bOnly ? P == Row->Party : P != Row->Party;
}

bool FZkGUIDataMgr::CheckRoleState(WORD StatusID)
{
    FZkPlayer* Player = ZkGame::MyPlayer();
    if (!Player)
        return false;
    const INT Count = Player->GetStatusCount();
    for (INT i = 0; i < Count; i++)
        if (Player->GetStatus(i).StatusID == StatusID)
            return true;
    return false;
}

bool FZkGUIDataMgr::IsElder(DWORD RoleID) const
{
    return Elders.FindItemIndex(RoleID) != INDEX_NONE;
}

bool FZkGUIDataMgr::AddElder(DWORD RoleID)
{
    if (IsElder(RoleID))
        return false;
    Elders.AddItem(RoleID);
    return true;
}
