// The travel request of the server: the same scene again moves the own pawn
// in place, another scene of the loaded map clears its actors and places the
// pawn, another map clears the old map's state and starts the engine's
// client travel (at once, or when the travel cut-scene ends).
#include "game/travel/SceneTravel.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"

// Carries out a travel request in one of three ways, chosen by PreTravelMap after it has stored
// the target cell and raised bTravelling. TravelInPlace and TravelWithinMap move the pawn through
// PlaceMyPawn and report to the server themselves. TravelToMap drops the pointers into the old
// level and leaves that report to the arrival code. GTravelMapName must hold the target map before
// PreTravelMap runs, and must keep it until the engine travel starts, which a cut-scene can delay.
TCHAR GTravelMapName[32] = {};
AActor* GCameraActor = nullptr;

namespace
{
enum : WORD
{
    SCENE_Prison = 9119,
};

// The engine's client travel of the first viewport to GTravelMapName.
void StartClientTravel()
{
    if (!GGameEngine)
        return;
    UViewport* Viewport = ZkTravel::FirstViewport();
    GGameEngine->SetClientTravel(Viewport, GTravelMapName, 0, TRAVEL_Absolute);
}

// The first player start of the current level, or null.
AActor* FirstPlayerStart()
{
    ULevel* Level = GGameEngine ? GGameEngine->GLevel : nullptr;
    if (!Level)
        return nullptr;
    for (AActor* Actor : Level->Actors)
        if (Actor && Actor->IsA(APlayerStart::StaticClass()))
            return Actor;
    return nullptr;
}

// Goes through INT because converting a float straight to an unsigned 16-bit type is undefined
// outside its range. The fraction is cut off, not rounded: 1234.9 gives 1234.
WORD ScenePart(FLOAT Value)
{
    return static_cast<WORD>(static_cast<INT>(Value));
}
} // namespace

void FZkGameMgr::PreTravelMap(WORD SceneNo, WORD X, WORD Y, WORD FloorID, WORD MatineeNo)
{
    guard(FZkGameMgr::PreTravelMap);
    if (m_FZkRoleLobby)
        m_FZkRoleLobby->PreTravelMap();
    // The remaining prison time survives only a travel to the prison scene itself.
    if (SceneNo != SCENE_Prison)
        RestImprisonedTime = 0.f;
    // Read before the reset below, so the comparison uses the scene held when the request came in.
    const WORD Prev = m_SceneNo;
    if (MatineeNo)
        CheckMountWhilePreTravelMap(MatineeNo);
    ResetAllZkGameActors(SceneNo);
    m_TargetX = X;
    m_TargetY = Y;
    bTravelling = 1;
    TravelStartTime = static_cast<FLOAT>(appSeconds());

    // Scene 0 never counts as the same scene, even if the previous number was 0 as well.
    if (SceneNo && SceneNo == Prev)
        return TravelInPlace(X, Y, FloorID);
    ClearTeamerPosByServer();
    // m_MapName is the map of the last full travel, copied in TravelToMap. Equal names are not
    // enough: without a loaded scene or an own pawn there is nothing to move, and the full travel
    // is taken.
    if (appStrcmp(GTravelMapName, m_MapName) == 0 && m_LoadSceneNo && MyPawn)
        return TravelWithinMap(SceneNo, FloorID);
    TravelToMap(Prev, MatineeNo);
    unguard;
}

void FZkGameMgr::TravelInPlace(WORD X, WORD Y, WORD FloorID)
{
    UpdateLClickMark(nullptr, 0);
    TargetActor = nullptr;
    UZKNet* Net = ZkTravel::Net();
    // With no live connection no server reply can end the travel, so the flag is dropped here.
    if (!Net || Net->GetConnectState() != UZKNet::CONNECT_Connected)
        bTravelling = 0;
    // Only 0,0 together stands for "no cell given"; X 0 with Y 40 is used as it is. The start's
    // position is taken relative to the map origin: a start at 5300 with the origin at 5000 gives
    // 300.
    if (X == 0 && Y == 0)
        if (AActor* Start = FirstPlayerStart())
        {
            FVector Origin, End;
            // GGameEngine needs no test here, since FirstPlayerStart returns an actor only when
            // the engine exists.
            if (CI_ZKGameMapDataManager* Map = GGameEngine->GetZKMapDataManager())
                Map->GetStartEnd(Origin, End);
            X = ScenePart(Start->Location.X - Origin.X);
            Y = ScenePart(Start->Location.Y - Origin.Y);
        }
    if (MyPawn)
        PlaceMyPawn(X, Y, FloorID, true);
    if (Net)
        Net->Send_MapLoadDone();
    ReopenSmallMap(false);
    OpenAutoPlayPage();
    if (bRebornPending && m_FZkRoleMgr && MyRoleData)
        m_FZkRoleMgr->PlayerReborn(MyRoleData->Lobby.RoleID);
    OpenSystemAskPage();
    OpenTravelChallengePages(m_SceneNo);
    RestoreVisibility();
}

void FZkGameMgr::TravelWithinMap(WORD SceneNo, WORD FloorID)
{
    SetEvtBlock(m_EvtBlockNo, false);
    PlaceMyPawn(m_TargetX, m_TargetY, FloorID, false);
    if (UAudioSubsystem* Audio = ZkTravel::Audio())
    {
        Audio->ZkStopAllMusic(0.f);
        if (const TCHAR* Music = GetNowMapMusic())
            Audio->PlayMusic(Music, 1.f, 1);
        // Uses the scene number of the request, not the member.
        Audio->PlayEnvironMusic(SceneNo, 3.f);
    }
    ReopenSmallMap(true);
    if (UZKNet* Net = ZkTravel::Net())
        Net->Send_MapLoadDone();
    OpenAutoPlayPage();
    OpenSystemAskPage();
    RestoreVisibility();
}

void FZkGameMgr::TravelToMap(WORD Prev, WORD MatineeNo)
{
    UpdateLClickMark(nullptr, 0);
    APlayerController* PC = ZkTravel::FirstController();
    // Has to be read before NearLookPawn is cleared just below; the saved view distance depends on
    // it.
    const bool bHadNearLook = PC && PC->NearLookPawn;
    if (PC)
        PC->NearLookPawn = nullptr;
    // From here on, pointers to actors of the old level are dropped, because those actors go away
    // with it. ReSpawnZkGameObjs fills the marks and emitters again after the load.
    GCameraActor = nullptr;
    HitActor = nullptr;
    HitActorType = 0;
    TargetActor = nullptr;
    TargetActorType = 0;
    SpellEmitterLow = SpellEmitterHigh = nullptr;
    RangeMark = SpellMark = SelectMark = DestMark = nullptr;
    DestActor = nullptr;
    if (NearlookNpc)
    {
        // This object is owned by the manager, so it is deleted and not just forgotten like the
        // actors above.
        delete NearlookNpc;
        NearlookNpc = nullptr;
    }
    NearlookModel = 0;
    appStrncpy(m_MapName, GTravelMapName, 32);
    // With a cut-scene the rest of this function is skipped: FollowPreTravelMap starts the engine
    // travel when the scene ends.
    if (MatineeNo)
    {
        IsNeedTravelMatinee(MatineeNo);
        return;
    }
    if (PC)
    {
        if (PC->ViewChange == 0.f)
        {
            // The tiny value makes ViewChange non-zero, so a second pass before the arrival does
            // not enter this block again.
            if (PC->ViewChangeMove.X == 0.f && PC->ViewChangeMove.Y == 0.f && PC->ViewChangeMove.Z == 0.f)
                PC->ViewChange = 0.0001f;
            if (GGUIController)
                GGUIController->eventSetVisible(0);
        }
        if (PC->Pawn && Prev)
        {
            // Saves the distance between pawn and controller, so an offset of 300, 0, 400 is
            // stored as 500. A close-up view would give a misleading distance, so 200 is stored
            // instead.
            const INT Distance =
                bHadNearLook ? 200 : static_cast<INT>((PC->Pawn->Location - PC->Location).Size());
            if (GConfig)
            {
                GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("ZkViewDist"), Distance);
                GConfig->Flush(0);
            }
        }
    }
    if (UAudioSubsystem* Audio = ZkTravel::Audio())
        Audio->ZkStopAllMusic(0.f);
    bMapMusicReady = 0;
    ZkTravel::ClosePage(TEXT("ZKGUI.ZK_MainMenu"));
    if (m_LoadSceneNo)
        StartClientTravel();
    RestoreVisibility();
}

void FZkGameMgr::PlaceMyPawn(WORD X, WORD Y, WORD FloorID, bool bInPlace)
{
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    if (!MyPawn || !Map)
        return;
    const FVector Pos = Map->GetZKWorldPos(X, Y, MyPawn, 0);
    // The path follower steers to the move destination: it must not walk
    // the pawn back to where it stood before.
    MyPawn->Location = Pos;
    // Must change together with Location, or the path follower would steer back to the old target.
    MyPawn->ZkMoveTarget = Pos;
    if (bInPlace)
    {
        MyPawn->Velocity = FVector(0, 0, 0);
        MyPawn->bZkMoving = 0;
    }
    if (m_FZkEventMgr)
        MyPawn->DesiredRotation.Yaw = m_FZkEventMgr->StartValue;
    // Sets the facing at once, so the pawn does not turn visibly after it appears.
    MyPawn->Rotation = MyPawn->DesiredRotation;
    MyPawn->bHidden = 0;
    if (MyPawn->XLevel)
        MyPawn->XLevel->FarMoveActor(MyPawn, Pos, 0, 0, 0);
    ZkMap::FI_PathTurn Turn;
    // Floor 0 means the terrain; other numbers look up that floor. If neither finds a cell, the
    // path follower is left unchanged.
    const bool bTurn =
        FloorID == 0 ? Map->GetTerrainPathTurn(Pos, Turn) : Map->GetFloorPathTurn(Pos, FloorID, Turn, false);
    // The own player's path follower stands on the cell.
    if (bTurn && MyPlayer && MyPlayer->Pawn)
        MyPlayer->PathMove.SetMovePath(&Turn, 1);
}

void FZkGameMgr::ReopenSmallMap(bool bCloseFirst)
{
    static const TCHAR* Page = TEXT("ZKGUI.ZK_NewSmallMap");
    // With bCloseFirst an open page is closed and then opened afresh by the test below; without
    // it, an open page is left alone. In both cases a closed page gets opened.
    if (bCloseFirst && ZkUi::PageOpen(Page))
        ZkTravel::ClosePage(Page);
    if (!ZkUi::PageOpen(Page))
        ZkTravel::OpenPage(Page, bItemShopOpened ? TEXT("Mall") : TEXT(""));
}

void FZkGameMgr::OpenAutoPlayPage()
{
    if (!m_FZkGUIDataMgr)
        return;
    if (m_FZkGUIDataMgr->SimulatorMode == 1)
        ZkTravel::OpenPage(TEXT("ZKGUI.ZK_Simulator"));
    else if (m_FZkGUIDataMgr->SimulatorMode == 2)
        ZkTravel::OpenPage(TEXT("ZKGUI.ZK_SimMini"));
}

void FZkGameMgr::OpenSystemAskPage()
{
    if (!m_FZkGUIDataMgr)
        return;
    // The jail time page is considered only while no system question is waiting.
    if (!m_FZkGUIDataMgr->bSystemAskIdle)
        ZkTravel::OpenPage(TEXT("ZKGUI.XQ_SystemAsk"));
    else if (m_FZkGUIDataMgr->JailTime > 0.0)
        ZkTravel::OpenPage(TEXT("ZKGUI.XQ_SystemAskTimeInJail"));
}

void FZkGameMgr::OpenTravelChallengePages(WORD SceneNo)
{
    static const TCHAR* Info = TEXT("ZKGUI.JQ_GuildChallenge_BattleInfo");
    static const TCHAR* Icon = TEXT("ZKGUI.XQ_GuildChallenge_BattleInfoIcon");
    if (SceneNo >= 7004 && SceneNo <= 7063)
    {
        ZkTravel::OpenPage(Info, TEXT("1"), ServerDayIs(6) ? TEXT("2") : TEXT("1"));
        ZkTravel::OpenPage(Icon, TEXT("1"));
    }
    else if (SceneNo >= 7075 && SceneNo <= 7104)
    {
        ZkTravel::OpenPage(Icon, TEXT("1"));
        ZkTravel::OpenPage(Info, TEXT("1"), TEXT("3"));
    }
    // Tested separately from the chain above, but the ranges are disjoint, so one scene never
    // opens both sets.
    if (SceneNo >= 6038 && SceneNo <= 6041)
    {
        ZkTravel::OpenPage(Info, TEXT("2"), TEXT("1"));
        ZkTravel::OpenPage(Icon, TEXT("2"));
    }
}

void FZkGameMgr::RestoreVisibility()
{
    if (GGUIController && m_FZkGUIDataMgr && m_FZkGUIDataMgr->bRestoreVisibility)
    {
        // Cleared before the event, so a nested call finds nothing left to do.
        m_FZkGUIDataMgr->bRestoreVisibility = 0;
        GGUIController->eventVisibleAll(1);
    }
}

bool FZkGameMgr::IsNeedTravelMatinee(WORD MatineeNo)
{
    guard(FZkGameMgr::IsNeedTravelMatinee);
    TCHAR Name[32];
    // Matinee 1300 gives the name 1300_MAT. Five digits, the suffix and the terminator need 10
    // characters, well within the buffer.
    appSprintf(Name, TEXT("%d_MAT"), static_cast<INT>(MatineeNo));
    if (m_CI_ZkSceneMgr)
        m_CI_ZkSceneMgr->ExecuteMatinee(Name, &FollowPreTravelMap);
    return true;
    unguard;
}

void FollowPreTravelMap()
{
    guard(FollowPreTravelMap);
    if (GZkGameMgr)
    {
        // Both belong to the level that is about to be left, so they are cleared before the engine
        // travel begins.
        GZkGameMgr->MyPawn = nullptr;
        GZkGameMgr->MyPlayer = nullptr;
    }
    StartClientTravel();
    unguard;
}

void FZkGameMgr::CheckMountWhilePreTravelMap(WORD MatineeNo)
{
    guard(FZkGameMgr::CheckMountWhilePreTravelMap);
    // The Part requires the own player; a travel without one mounts nothing.
    if (!MyPlayer)
        return;
    // Dismounting comes first, so a new mount starts from an unmounted player. Cut-scenes other
    // than 1300, 1400 and 1600 leave the player on foot.
    if (MyPlayer->IsMounting())
        MyPlayer->Dismount();
    if (MatineeNo == 1300 || MatineeNo == 1400)
        MyPlayer->Mount(49006);
    else if (MatineeNo == 1600)
        MyPlayer->Mount(49004);
    unguard;
}
