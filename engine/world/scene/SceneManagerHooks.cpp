// The game's part of a cut scene's start and end: the game manager learns
// that a scene plays and what it hides, the real crowd makes way for the
// scene's pawns, and at the end everything comes back, with the end callback
// and, when the scene asks for it, the map's music.
#include "SceneManager.h"

#include "Audio.h"
#include "Controller.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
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
    ZkUi::SetVisible(bVisible);
}

// The map's music again, with the scene's environment sounds.
void RestoreMapMusic()
{
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    if (!Audio)
        return;
    Audio->ZkStopAllMusic(1.f);
    const TCHAR* Music = ZkGame::NowMapMusic();
    Audio->PlayMusic(FString(Music ? Music : TEXT("")), 2.f, 1);
    Audio->PlayEnvironMusic(ZkGame::SceneNo(), 3.f);
}

// The camera goes back to the own pawn.
void ViewOwnPawn(ASceneManager& Scene)
{
    APlayerController* Controller = Scene.Viewer ? Scene.Viewer->GetAPlayerController() : nullptr;
    if (Controller && ZkGame::MyPawn())
        Controller->SetViewTarget(ZkGame::MyPawn());
}
} // namespace

void ASceneManager::GameSceneStarted()
{
    guard(ASceneManager::SceneStarted);
    bIsRunning = 1;
    if (!ZkGame::Root())
        return;
    const bool bHideGUI = Has(*this, ZKSCENE_HideInterface);
    const bool bHidePlayers = Has(*this, ZKSCENE_HidePlayers);
    const bool bHideNpcs = Has(*this, ZKSCENE_HideNpcs);
    ZkGame::SetInMatinee(true, bHideGUI, bHidePlayers, bHideNpcs);
    if (bHideGUI)
        SetGUIVisible(0);
    if (CI_ZkSceneMgr* Scenes = ZkGame::Scene())
    {
        Scenes->ShowMatineePlayer(this);
        Scenes->ShowMatineeNPC(this);
    }
    if (ZkGame::Devices())
        ZkGame::Devices()->SceneStarted(this);
    if (bHidePlayers && ZkGame::Roles())
        ZkGame::Roles()->HideAllPlayer();
    if (bHideNpcs && ZkGame::Npcs())
        ZkGame::Npcs()->HideAllNpc();
    if (ZkGame::Items())
        ZkGame::Items()->HideAllPickUp();
    ZkGame::UpdateLClickMark(nullptr, 0);
    unguard;
}

void ASceneManager::GameSceneEnded()
{
    guard(ASceneManager::SceneEnded);
    if (!ZkGame::Root())
        return;
    ZkGame::SetInMatinee(false, false, false, false);
    SetGUIVisible(1);
    if (CI_ZkSceneMgr* Scenes = ZkGame::Scene())
    {
        Scenes->HideMatineePlayer();
        Scenes->HideMatineeNPC();
    }
    if (ZkGame::Devices())
        ZkGame::Devices()->SceneEnded();
    ZkGame::MatineeShowAll();
    if (ZkGame::Scene())
        ZkGame::Scene()->ExecuteMatineeEndProc(this);
    if (Has(*this, ZKSCENE_RestoreMusic))
        RestoreMapMusic();
    // The stand-in engine has no camera steps of its own at the end.
    ViewOwnPawn(*this);
    unguard;
}
