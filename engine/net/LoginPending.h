// Operations of other parts of the game that the login and system messages
// call before those parts have them: each is a weak placeholder in
// LoginPending.cpp that does the least, replaced by the owner's definition.
#pragma once

#include "Core.h"

struct _ZK_RoleOnlineData;
class FZkRoleMgr;
class FTzActivity;
class FZkGUIDataMgr;
class CZkSlotMgr;
class FZkEventMgr;
class FZkFightMgr;
class FXqExtractMgr;
class FXqConGameMgr;
class FTzPetMgr;

namespace ZkPending
{
// FZkRoleMgr::InsertOnline: takes the record, or refuses it (false) when the
// role is already listed; the caller frees a refused record.
ENGINE_API bool InsertOnline(FZkRoleMgr* RoleMgr, _ZK_RoleOnlineData* Record);
// FZkRoleMgr::RemoveOnline.
ENGINE_API void RemoveOnline(FZkRoleMgr* RoleMgr, DWORD RoleID);
// FZkRoleMgr::GetNamebyRoleID: the role's Big5 name, or null.
ENGINE_API const char* GetNamebyRoleID(FZkRoleMgr* RoleMgr, DWORD RoleID);
// FTzActivity::CheckTime and FTzActivity::ChangeArenaState.
ENGINE_API void CheckTime(FTzActivity* Activity);
ENGINE_API void ChangeArenaState(FTzActivity* Activity, BYTE State);
// FZkGUIDataMgr::AddInLineTime.
ENGINE_API void AddInLineTime(FZkGUIDataMgr* GUIData);
// CZkSlotMgr::ResetPrizeMsg with a Big5 text.
ENGINE_API void ResetPrizeMsg(CZkSlotMgr* SlotMgr, const char* Text);
// Clears the event manager's trigger-pending flag.
ENGINE_API void ClearTriggerPending(FZkEventMgr* EventMgr);
// The managers' fresh starts when a new session goes to the lobby:
// FZkFightMgr::Reset, FXqExtractMgr::Reset, FXqConGameMgr::Reset,
// FTzPetMgr::Reset, CZkSlotMgr::Reset, and the event manager's two event
// flags with the GUI controller's two flags cleared.
ENGINE_API void ResetFightMgr(FZkFightMgr* FightMgr);
ENGINE_API void ResetExtractMgr(FXqExtractMgr* ExtractMgr, INT Kind);
ENGINE_API void ResetConGameMgr(FXqConGameMgr* ConGameMgr, INT Kind);
ENGINE_API void ResetPetMgr(FTzPetMgr* PetMgr);
ENGINE_API void ResetSlotMgr(CZkSlotMgr* SlotMgr);
ENGINE_API void ClearLobbyEventFlags(FZkEventMgr* EventMgr);
} // namespace ZkPending
