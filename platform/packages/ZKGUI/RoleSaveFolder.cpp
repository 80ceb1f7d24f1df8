#include "RoleSaveFolder.h"

#include "FileManager.h"
#include "ZK_GUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

FString ZkGuiRoleSavePath()
{
    FZkGameMgr* Mgr = GZkGameMgr;
    const _ZK_RoleLobbyData* Role = Mgr ? Mgr->GetMyRoleLobbyData() : nullptr;
    if (!Role || !Mgr->m_FZkGUIDataMgr)
        return FString();
    // The role ID names the folder: a Big5 name may hold a backslash byte.
    const FString& Server = Mgr->m_FZkGUIDataMgr->ServerName;
    if (!FZkGUIDataMgr::IsSaveFolderName(Server))
        return FString();
    const FString Folder = FString::Printf(TEXT("..\\Save\\%s\\%u"), *Server, Role->RoleID);
    if (GFileManager)
        GFileManager->MakeDirectory(*Folder, 1);
    return Folder + TEXT("\\");
}

void ZkGuiSaveBeforeExit()
{
    if (GZkGameMgr && GZkGameMgr->m_FXqSocietyMgr)
        GZkGameMgr->m_FXqSocietyMgr->SaveClientAllyFlagData();
}

FString UZK_GUIController::GetRoleSavePath()
{
    return ZkGuiRoleSavePath();
}
