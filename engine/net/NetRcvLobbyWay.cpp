// The login's way to the lobby: the level checks, the travel to the lobby's
// map, the login matinee with its end, and the fresh start of a session's
// managers.
#include "net/NetRcvLobbyWay.h"

#include "Engine.h"
#include "SceneManager.h"
#include "combat/FZkFightMgr.h"
#include "events/FZkEventMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/login/LoginConnection.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FWTreasureMgr.h"
#include "items/FXqExtractMgr.h"
#include "pets/FTzPetMgr.h"
#include "society/games/CZkSlotMgr.h"
#include "society/games/FXqConGameMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/VORN_ScenePathMgr.h"

#include <cctype>
#include <string>

namespace
{
// The end of the login matinee: on to the lobby's map, unless the last
// disconnect (reasons 22 and 50) keeps the player on the login scene, whose
// matinees are wound on to the login loop.
void OnLoginMatineeEnd()
{
    FZkGameMgr* Mgr = ZkGame::Root();
    if (!Mgr)
        return;
    if (Mgr->DisconnectReason != ZkDisconnect::Final && Mgr->DisconnectReason != ZkDisconnect::KeepLoginScene)
        return ZkTravelTo(TEXT("Lobby_Map"));
    if (!GGameEngine || !GGameEngine->GLevel)
        return;
    for (AActor* Actor : GGameEngine->GLevel->Actors)
        if (ASceneManager* Scene = Cast<ASceneManager>(Actor))
        {
            Scene->CurrentTime = Scene->TotalSceneTime;
            Scene->NextSceneTag = TEXT("1001_mat");
            Scene->SceneFlags |= 1;
        }
}

} // namespace

bool ZkLevelURLContains(const char* Upper)
{
    if (!GGameEngine || !GGameEngine->GLevel)
        return false;
    std::string Map = appToAnsi(*GGameEngine->GLevel->URL.Map);
    for (char& C : Map)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Map.find(Upper) != std::string::npos;
}

void ZkTravelTo(const TCHAR* Map)
{
    if (!GGameEngine)
        return;
    UPlayer* Viewport = GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0
                            ? GGameEngine->Client->Viewports(0)
                            : nullptr;
    GGameEngine->SetClientTravel(Viewport, Map, 0, TRAVEL_Absolute);
}

void ZkStartLoginMatinee(FZkRoleLobby& Lobby)
{
    Lobby.bWaitLoginMatinee = 1;
    if (ZkGame::Scene())
        ZkGame::Scene()->ExecuteMatinee(TEXT("login_mat"), &OnLoginMatineeEnd);
}

// Whether the current level is the opening map of the login scene.
bool ZkOnOpeningMap(const FZkGameMgr& Mgr)
{
    std::string Upper = appToAnsi(ZkLoginSceneMap(Mgr.OpeningType));
    for (char& C : Upper)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return ZkLevelURLContains(Upper.c_str());
}

// A role list that takes the player from the login scene to the lobby's map
// starts the managers of a new session afresh.
void ZkFreshStartForLobby(FZkGameMgr& Mgr)
{
    if (ZkGame::Fight())
        ZkGame::Fight()->Reset();
    if (ZkGame::Extract())
        ZkGame::Extract()->Reset(0);
    if (ZkGame::ConGame())
        ZkGame::ConGame()->Reset(0);
    Mgr.InitUpdateRipple();
    if (ZkGame::Pets())
        ZkGame::Pets()->Reset();
    if (ZkGame::Slots())
        ZkGame::Slots()->Reset();
    if (ZkGame::Treasure())
        ZkGame::Treasure()->SetbFirstOpenTreasure(true);
    if (ZkGame::ScenePaths())
        ZkGame::ScenePaths()->Reset();
    if (GGameEngine && !GGameEngine->MapDataManager)
        GGameEngine->MapDataManager = new CI_ZKGameMapDataManager();
    if (FZkEventMgr* Events = ZkGame::Events())
    {
        Events->bInEvent = 0;
        Events->bTriggerPending = 0;
    }
    // The GUI controller's two flags of this reset are the GUI package's.
}
