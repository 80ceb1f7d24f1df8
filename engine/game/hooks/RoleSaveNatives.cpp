// The natives of the role's save folder: the parts that name it (the
// selected server's folder and the role ID), and the save of the alliance
// flag cache there before the program ends.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

void UBaseGUIController::execGetRoleSaveFolder(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetRoleSaveFolder);
    FGUINativeRoleSaveFolder& P = *static_cast<FGUINativeRoleSaveFolder*>(Parms);
    FZkGameMgr* Mgr = GZkGameMgr;
    const _ZK_RoleLobbyData* Role = Mgr ? Mgr->GetMyRoleLobbyData() : nullptr;
    P.ReturnValue = 0;
    // The role ID names the folder: a Big5 name may hold a backslash byte.
    if (!Role || !Mgr->m_FZkGUIDataMgr || !FZkGUIDataMgr::IsSaveFolderName(Mgr->m_FZkGUIDataMgr->ServerName))
        return;
    P.ServerFolder = Mgr->m_FZkGUIDataMgr->ServerName;
    P.RoleID = Role->RoleID;
    P.ReturnValue = 1;
    unguard;
}

void UBaseGUIController::execSaveClientAllyFlagData(UObject*, void*)
{
    guard(UBaseGUIController::execSaveClientAllyFlagData);
    if (GZkGameMgr && GZkGameMgr->m_FXqSocietyMgr)
        GZkGameMgr->m_FXqSocietyMgr->SaveClientAllyFlagData();
    unguard;
}

void UBaseGUIController::RegisterRoleSaveNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetRoleSaveFolder"), &execGetRoleSaveFolder},
        {TEXT("SaveClientAllyFlagData"), &execSaveClientAllyFlagData},
    };
    BindNatives(Natives);
}
