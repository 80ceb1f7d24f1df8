/*
 * Supplies weak defaults that let the login code link; a strong definition replaces one only if
 * its namespace and parameter types match exactly.
 */
#include "net/LoginPending.h"

namespace ZkPending
{
// False leaves the record with the caller, which frees it; true would leak it, as nothing here
// stores the pointer.
__attribute__((weak)) bool InsertOnline(FZkRoleMgr*, _ZK_RoleOnlineData*)
{
    return false;
}

__attribute__((weak)) void RemoveOnline(FZkRoleMgr*, DWORD) {}

// Callers must cope with null.
__attribute__((weak)) const char* GetNamebyRoleID(FZkRoleMgr*, DWORD)
{
    return nullptr;
}

__attribute__((weak)) void CheckTime(FTzActivity*) {}

__attribute__((weak)) void ChangeArenaState(FTzActivity*, BYTE) {}

__attribute__((weak)) void AddInLineTime(FZkGUIDataMgr*) {}

__attribute__((weak)) void ResetPrizeMsg(CZkSlotMgr*, const char*) {}

__attribute__((weak)) void ClearTriggerPending(FZkEventMgr*) {}

__attribute__((weak)) void ResetFightMgr(FZkFightMgr*) {}

__attribute__((weak)) void ResetExtractMgr(FXqExtractMgr*, INT) {}

__attribute__((weak)) void ResetConGameMgr(FXqConGameMgr*, INT) {}

__attribute__((weak)) void ResetPetMgr(FTzPetMgr*) {}

__attribute__((weak)) void ResetSlotMgr(CZkSlotMgr*) {}

__attribute__((weak)) void ClearLobbyEventFlags(FZkEventMgr*) {}
} // namespace ZkPending
