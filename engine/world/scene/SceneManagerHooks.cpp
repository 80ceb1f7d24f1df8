// The game's part of a cut scene's start and end: the game manager learns
// that a scene plays and what it hides, the real crowd makes way for the
// scene's pawns, and at the end everything comes back, with the end callback
// and, when the scene asks for it, the map's music.
#include "SceneManager.h"

#include "Audio.h"
#include "Controller.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/scene/SceneFlags.h"

namespace
{
bool Has(const ASceneManager& Scene, DWORD Flag)
{
    return (Scene.SceneFlags & Flag) != 0;
}

void SetGUIVisible(UBOOL bVisible)
{
    if (GGUIController)
        GGUIController->eventSetVisible(bVisible);
}

// The map's music again, with the scene's environment sounds.
void RestoreMapMusic(FZkGameMgr& Mgr)
{
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    if (!Audio)
        return;
    Audio->ZkStopAllMusic(1.f);
    const TCHAR* Music = Mgr.GetNowMapMusic();
    Audio->PlayMusic(FString(Music ? Music : TEXT("")), 2.f, 1);
    Audio->PlayEnvironMusic(Mgr.m_SceneNo, 3.f);
}

// The camera goes back to the own pawn.
void ViewOwnPawn(ASceneManager& Scene, FZkGameMgr& Mgr)
{
    APlayerController* Controller = Scene.Viewer ? Scene.Viewer->GetAPlayerController() : nullptr;
    if (Controller && Mgr.GetMyPawn())
        Controller->SetViewTarget(Mgr.GetMyPawn());
}
} // namespace

void ASceneManager::GameSceneStarted()
{
    guard(ASceneManager::SceneStarted);
    bIsRunning = 1;
    FZkGameMgr* Mgr = ZkGame::Root();
    if (!Mgr)
        return;
    const bool bHideGUI = Has(*this, ZKSCENE_HideInterface);
    const bool bHidePlayers = Has(*this, ZKSCENE_HidePlayers);
    const bool bHideNpcs = Has(*this, ZKSCENE_HideNpcs);
    Mgr->SetInMatinee(true, bHideGUI, bHidePlayers, bHideNpcs);
    if (bHideGUI)
        SetGUIVisible(0);
    if (CI_ZkSceneMgr* Scenes = Mgr->m_CI_ZkSceneMgr)
    {
        Scenes->ShowMatineePlayer(this);
        Scenes->ShowMatineeNPC(this);
    }
    if (Mgr->m_FZkDeviceMgr)
        Mgr->m_FZkDeviceMgr->SceneStarted(this);
    if (bHidePlayers && Mgr->m_FZkRoleMgr)
        Mgr->m_FZkRoleMgr->HideAllPlayer();
    if (bHideNpcs && Mgr->m_FZkNpcMgr)
        Mgr->m_FZkNpcMgr->HideAllNpc();
    if (Mgr->m_FZkItemMgr)
        Mgr->m_FZkItemMgr->HideAllPickUp();
    Mgr->UpdateLClickMark(nullptr, 0);
    unguard;
}

void ASceneManager::GameSceneEnded()
{
    guard(ASceneManager::SceneEnded);
    FZkGameMgr* Mgr = ZkGame::Root();
    if (!Mgr)
        return;
    Mgr->SetInMatinee(false, false, false, false);
    SetGUIVisible(1);
    if (CI_ZkSceneMgr* Scenes = Mgr->m_CI_ZkSceneMgr)
    {
        Scenes->HideMatineePlayer();
        Scenes->HideMatineeNPC();
    }
    if (Mgr->m_FZkDeviceMgr)
        Mgr->m_FZkDeviceMgr->SceneEnded();
    Mgr->MatineeShowAll();
    if (Mgr->m_CI_ZkSceneMgr)
        Mgr->m_CI_ZkSceneMgr->ExecuteMatineeEndProc(this);
    if (Has(*this, ZKSCENE_RestoreMusic))
        RestoreMapMusic(*Mgr);
    // The stand-in engine has no camera steps of its own at the end.
    ViewOwnPawn(*this, *Mgr);
    unguard;
}
