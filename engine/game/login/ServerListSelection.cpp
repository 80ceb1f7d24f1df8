// Server selection: which page the selection opens with (the remembered
// server, the network-provider page first when the list has providers), and
// the way back to it from anywhere.
#include "game/hooks/BaseGUIController.h"
#include "game/startup/ClientVersionGate.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameManagers.h"
#include "game/login/LoginConnection.h"

#include "Engine.h"
#include "GameEngine.h"
#include "data/ZKNet.h"

namespace
{
namespace ServerListSelectionLocal
{
// Chooses the page that opens server selection, and takes down a running session to return there.
// BacktoServerSelect drops the connection, the lobby roles and the open pages before it looks at
// the scene. In the login scene it can call GoToServerSelectGUI at once; elsewhere it first clears
// the manager's scene state and then travels. Both methods stop early when the GUI controller or
// the game manager they need is absent.
void OpenPage(const TCHAR* Page)
{
    ZkUi::OpenMenu(Page, FString(), FString());
}
} // namespace ServerListSelectionLocal
} // namespace

void FZkRoleLobby::GoToServerSelectGUI()
{
    guard(FZkRoleLobby::GoToServerSelectGUI);
    if (!GGUIController)
        return;
    if (LimitVersionCheckFail())
    {
        ServerListSelectionLocal::OpenPage(TEXT("ZKGUI.XQ_ServerSelect_INIVersionCheckFail"));
        return;
    }
    GConfig->GetInt(TEXT("ZKGameSetting"), TEXT("SelectServer"), GGUIController->SelectServerNo,
                    TEXT("Main"));
    // Finds only an open server with a number other than 0, so a remembered server that has closed
    // counts as none. The server list must have been read before this.
    const _ZK_ServerItem* Server = GetServerItemBySrvNo(WORD(GGUIController->SelectServerNo));
    if (ISPGroupNames.Num() > 0 && !Server)
    {
        // The player first picks a network provider.
        ServerListSelectionLocal::OpenPage(TEXT("ZKGUI.XQ_ServerSelect_ISPGroup"));
        return;
    }
    // Reached without a server only when the list names no providers; group 0 then stands for
    // none.
    GGUIController->SelectISPGroup = Server ? Server->ISPGroup : 0;
    ServerListSelectionLocal::OpenPage(TEXT("ZKGUI.XQ_ServerSelectGUI"));
    unguard;
}

void FZkRoleLobby::BacktoServerSelect()
{
    guard(FZkRoleLobby::BacktoServerSelect);
    LostLinkQuestion = FString();
    if (GGameEngine && GGameEngine->GetZKNet())
    {
        GGameEngine->GetZKNet()->Disconnect();
        GGameEngine->GetZKNet()->Init();
    }
    // Slot 0 clears every role without setting up an empty lobby, which would open the lobby pages
    // again.
    RemoveLobbyRole(0);
    Init();
    if (GGUIController)
        GGUIController->eventCloseAll(0, 1);
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr)
        return;
    Mgr->ForgetTradeLock();

    if (ZkInLoginScene())
    {
        if (Mgr->m_CI_ZkSceneMgr)
            Mgr->m_CI_ZkSceneMgr->ExecuteMatinee(TEXT("1001_mat"), nullptr);
        // During a relogin the page and the stage are left as they are; only the matinee runs.
        if (Mgr->m_eZkGameStage != FZkGameMgr::STAGE_ReLogin)
        {
            GoToServerSelectGUI();
            Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
        }
        return;
    }
    // Elsewhere the login scene is loaded first; its arrival opens the
    // selection.
    Mgr->SetMyPawn(nullptr);
    // The pawn, the player and the scene attributes belong to the scene being left, so the manager
    // must not hold them across the travel.
    Mgr->SetMyPlayer(nullptr);
    Mgr->m_SceneNo = 0;
    Mgr->m_LoadSceneNo = 0;
    Mgr->m_MapName[0] = 0;
    Mgr->m_SceneAttr = nullptr;
    if (Mgr->m_CI_ZkEffectMgr)
        Mgr->m_CI_ZkEffectMgr->Reset();
    if (Mgr->m_FTzActivity)
        Mgr->m_FTzActivity->Clear();
    if (Mgr->m_FZkFightMgr)
        Mgr->m_FZkFightMgr->DestroyDuelFlag();
    // Comes last, when the old scene's state, effects, activities and duel flag have been cleared.
    ZkTravelToLoginScene();
    unguard;
}
