// The client's copy of the alliance warehouse: who may take out of it, its
// 120 slots, the item the warehouse page is moving, the figures that page
// keeps and the checks it asks before a request. The alliance records fill
// it; nothing here sends.
#include "society/FXqSocietyMgr.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
bool IsSlot(INT Index)
{
    return Index >= 0 && Index < ALLY_WAREHOUSE_SLOTS;
}

// Item kinds the warehouse takes whatever their flags.
constexpr BYTE FreeKinds[] = {2, 3, 4, 5, 8, 12, 13, 14};
} // namespace

void FXqSocietyMgr::ClearWHPower()
{
    std::memset(WHPower, 0, sizeof(WHPower));
}

bool FXqSocietyMgr::ClearOneWHPower(DWORD RoleID)
{
    // 0 marks a free slot, never a holder.
    if (!RoleID)
        return false;
    DWORD* Found = std::find(std::begin(WHPower), std::end(WHPower), RoleID);
    if (Found == std::end(WHPower))
        return false;
    *Found = 0;
    return true;
}

bool FXqSocietyMgr::CheckHaveWHPower(DWORD RoleID)
{
    return RoleID && std::find(std::begin(WHPower), std::end(WHPower), RoleID) != std::end(WHPower);
}

DWORD FXqSocietyMgr::GetWHPowerIDbyIndex(INT Index)
{
    return Index >= 0 && Index < ALLY_WH_POWERS ? WHPower[Index] : 0;
}

bool FXqSocietyMgr::CheckBeChair(DWORD RoleID)
{
    if (!RoleID)
        return false;
    const FXQ_AllyMemberDatum* Member = GetAllyMemberDatumByRoleID(RoleID);
    return Member && Member->GuildRank == GUILD_RANK_Leader;
}

_ZK_ObjType* FXqSocietyMgr::GetAWHItemData(INT Index)
{
    return IsSlot(Index) ? &AWHItem[Index] : nullptr;
}

void FXqSocietyMgr::SetAWHItemData(INT Index, const _ZK_ObjType& Item)
{
    if (IsSlot(Index))
        std::memcpy(&AWHItem[Index], &Item, sizeof(_ZK_ObjType));
}

void FXqSocietyMgr::ClearAWHItemData()
{
    std::memset(AWHItem, 0, sizeof(AWHItem));
}

void FXqSocietyMgr::SetTmpAWHItemData(_ZK_ObjType& Item)
{
    ClearTmpAWHItemData();
    std::memcpy(&TmpAWHItem, &Item, sizeof(_ZK_ObjType));
}

void FXqSocietyMgr::ClearTmpAWHItemData()
{
    std::memset(&TmpAWHItem, 0, sizeof(TmpAWHItem));
}

void FXqSocietyMgr::SetTmpAWHItemIndex(BYTE Index)
{
    TmpAWHItemIndex = Min<BYTE>(Index, ALLY_WAREHOUSE_SLOTS - 1);
}

bool FXqSocietyMgr::CheckIfCanOpenAllyWarehouse()
{
    return RoleAlly.AllyID != 0;
}

bool FXqSocietyMgr::CheckAllyWarehouseItemHandleLimit(BYTE Kind, BYTE Flag1, BYTE Flag2)
{
    if (std::find(std::begin(FreeKinds), std::end(FreeKinds), Kind) != std::end(FreeKinds))
        return true;
    return Flag1 != 0 || Flag2 != 0;
}
