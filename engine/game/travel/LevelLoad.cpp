// The game's steps inside the engine's level load, each at its place in the
// engine's LoadMap: the expected length of the load, the clearing of the old
// map's game state, the game's loading screen and progress, the default game
// class, the numbering of the floor surfaces, the scene's brightness, the
// day/night clock, and at the end the game's arrival (PostLoadMap).
#include "game/travel/SceneTravel.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "items/FZkItemMgr.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/effects/RibbonEffectMgr.h"

#include "Client.h"
#include "RenderDevice.h"

namespace
{
const TCHAR* const LoadingSection = TEXT("LevelLoadingData");

void Paint(UGameEngine* Engine, FLOAT Progress)
{
    Engine->PaintProgress(Engine->ProgressVignette, Progress);
}

// The scene's terrain values as the level's content gives them.
void ImportTerrain(UObject* Object, const FContentEntry& Entry)
{
    auto* Terrain = static_cast<ATerrainInfo*>(Object);
    Terrain->SceneNo = Entry.GetInt(TEXT("SceneNo"));
    Terrain->ZkPawnBrightness = Entry.GetFloat(TEXT("Brightness"));
    Terrain->ZkBloom[0] = Entry.GetFloat(TEXT("Bloom1"));
    Terrain->ZkBloom[1] = Entry.GetFloat(TEXT("Bloom2"));
}
const bool TerrainImporter =
    (FContentCatalogue::RegisterImporter(ATerrainInfo::StaticClass(), &ImportTerrain), true);

// Step 4 of the level load: the game's per-map state of the old map.
void ClearGameMapState(FZkGameMgr& Mgr)
{
    Mgr.HeldVoice = nullptr;
    for (auto& Voice : Mgr.VoiceQueue)
        Voice[0] = 0;
    Mgr.bVoiceFinished = 0;
    Mgr.MapSongs.Empty();
    if (Mgr.m_FZkChaseMgr)
        Mgr.m_FZkChaseMgr->Reset();
    if (Mgr.m_FZkPhantomMgr)
        Mgr.m_FZkPhantomMgr->Reset();
    if (Mgr.m_FTotemMgr)
        Mgr.m_FTotemMgr->ClearTotems();
    if (Mgr.m_FTzPetMgr)
        Mgr.m_FTzPetMgr->ClearPets();
    if (Mgr.m_RibbonEffectMgr)
        Mgr.m_RibbonEffectMgr->Reset();
    if (Mgr.m_FZkFightMgr)
        Mgr.m_FZkFightMgr->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    if (Mgr.m_FZkRoleMgr)
        Mgr.m_FZkRoleMgr->RemoveAllPlayer();
    if (Mgr.m_FZkNpcMgr)
        Mgr.m_FZkNpcMgr->RemoveAllNpc();
    if (Mgr.m_FZkDeviceMgr)
        Mgr.m_FZkDeviceMgr->RemoveAllDevice();
    if (Mgr.m_FZkItemMgr)
        Mgr.m_FZkItemMgr->RemoveAllGrndObj();
    Mgr.MyPlayer = nullptr;
    Mgr.MyPawn = nullptr;
    if (Mgr.NearlookNpc)
    {
        delete Mgr.NearlookNpc;
        Mgr.NearlookNpc = nullptr;
    }
    Mgr.ClearShowedPawn();
}

// The map name cut at its first ".", in a zero-filled buffer of 256.
void CutMapName(const FURL& URL, TCHAR (&Name)[256])
{
    for (TCHAR& C : Name)
        C = 0;
    appStrncpy(Name, *URL.Map, 256);
    for (TCHAR* C = Name; *C; C++)
        if (*C == '.')
        {
            *C = 0;
            break;
        }
}
} // namespace

// The objects the engine object owns stay through a collection; the loading
// screen so stays drawable (with the level it stands in) until the load ends.
void UGameEngine::GameSerialize(FArchive& Ar)
{
    SerializeRef(Ar, TcpNetDriver);
    SerializeRef(Ar, ZKNet);
    SerializeRef(Ar, EntryController);
    SerializeRef(Ar, ProgressVignette);
}

void UGameEngine::GameLoadMapBegin(const FURL& URL)
{
    ProgressTotal = 0;
    if (GConfig)
        GConfig->GetInt(LoadingSection, *URL.Map, ProgressTotal);
    ProgressDone = 0;
    if (GZkGameMgr)
        GZkGameMgr->SetInMatinee(false, false, false, false);
}

void UGameEngine::GameLoadMapClear(const FURL&)
{
    if (GZkGameMgr)
        ClearGameMapState(*GZkGameMgr);
    if (!GLevel)
        return;
    // The actors that the managers let go of are unreferenced now; the
    // collection takes them (and what only they held).
    UObject::CollectGarbage(RF_Native);
}

void UGameEngine::GameLoadingScreen(const FURL& URL)
{
    if (ProgressVignette)
    {
        if (ProgressVignette->XLevel)
            ProgressVignette->XLevel->DestroyActor(ProgressVignette);
        ProgressVignette = nullptr;
    }
    if (URL.Map.Left(4) != TEXT("Menu"))
    {
        UClass* LoadingClass = StaticLoadClass(AVignette::StaticClass(), nullptr,
                                               TEXT("ZKGUI.ZK_LevelLoading"), nullptr, LOAD_NoFail);
        ProgressVignette = Cast<AVignette>(GLevel->SpawnActor(LoadingClass));
        if (ProgressVignette)
        {
            ProgressVignette->MapName = URL.Map;
            if (const TCHAR* Game = URL.GetOption(TEXT("Game="), TEXT("")); *Game)
                ProgressVignette->GameClass =
                    StaticLoadClass(AGameInfo::StaticClass(), nullptr, Game, nullptr, LOAD_NoWarn);
            ProgressVignette->ProcessEvent(FName(TEXT("Init")), nullptr);
        }
    }
    Paint(this, 0.f);
}

void UGameEngine::GameLevelLoaded(const FURL& URL)
{
    if (ProgressDone != ProgressTotal && GConfig)
    {
        GConfig->SetInt(LoadingSection, *URL.Map, ProgressDone);
        GConfig->Flush(0);
    }
    Paint(this, 0.9f);
}

void UGameEngine::GameClassesVerified(const FURL&)
{
    // The engine's class checks run in four groups; the bar moves after each.
    for (FLOAT Progress : {0.91f, 0.92f, 0.93f, 0.94f})
        Paint(this, Progress);
}

void UGameEngine::GameLevelSetUp(const FURL&)
{
    if (GZkGameMgr)
        GZkGameMgr->PreCacheResource();
    Paint(this, 0.95f);
}

UClass* UGameEngine::GameChooseGameClass(const FURL& URL, UClass* EngineChoice)
{
    UClass* Chosen = EngineChoice;
    if (!Chosen && URL.Map != TEXT("Entry"))
        Chosen = StaticLoadClass(AGameInfo::StaticClass(), nullptr, TEXT("ZkGame.ZkGameInfo"), nullptr,
                                 LOAD_NoWarn);
    const FString GameName = Chosen ? FString(Chosen->GetName()) : FString(TEXT("GameInfo"));
    GZK_GlobalData.bKeyMoveGame = GameName.Caps() == TEXT("ZKGAMEINFOASWD") ? 1 : 0;
    return Chosen;
}

void UGameEngine::GameBegunPlay(const FURL&)
{
    Paint(this, 0.96f);
}

void UGameEngine::GameActorsSorted(const FURL&)
{
    static const FName NAME_InitStaticMeshFSHeight(TEXT("InitStaticMeshFSHeight"));
    BYTE Counter = 1;
    for (INT i = GLevel->iFirstDynamicActor; i < GLevel->Actors.Num(); i++)
    {
        AActor* Actor = GLevel->Actors(i);
        if (!Actor)
            continue;
        if (Actor->IsAStaticMeshFSActor())
        {
            BYTE Number = Counter++;
            Actor->ProcessEvent(NAME_InitStaticMeshFSHeight, &Number);
        }
        else if (auto* Fluid = Cast<AFluidSurfaceInfo>(Actor))
            Fluid->SetFluidSurfaceFlag(Counter++);
    }
}

void UGameEngine::GameBeforeMatchViewports(const FURL&)
{
    if (!GZkGameMgr)
        return;
    FZkGameMgr& Mgr = *GZkGameMgr;
    Mgr.UpdateDecoSetting(true, Mgr.UserSetting.SceneDetail, Mgr.UserSetting.DetailRange);
    Mgr.PawnBrightness = 0.f;
    for (AActor* Actor : GLevel->Actors)
    {
        auto* Terrain = Cast<ATerrainInfo>(Actor);
        if (!Terrain || Terrain->SceneNo != Mgr.m_LoadSceneNo)
            continue;
        Mgr.PawnBrightness = Terrain->ZkPawnBrightness;
        UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
        if (URenderDevice* Device = Viewport ? Viewport->GetRenDev() : nullptr)
            Device->SetBloomParameter(Terrain->ZkBloom[0], Terrain->ZkBloom[1]);
        break;
    }
}

void UGameEngine::GameViewportsMatched(const FURL&)
{
    Paint(this, 0.97f);
}

void UGameEngine::GameLoadMapEnd(const FURL& URL)
{
    GZK_GlobalData.MapAngles = GetMapPrimitiveCount(GLevel);
    TCHAR MapName[256];
    CutMapName(URL, MapName);
    bUseStaticMeshBatching = 0;
    if (!UseDayNightEffect)
    {
        bAltLightData = 0;
        ClockHour = 6;
    }
    else if (appStrcmp(MapName, TEXT("698_map")) == 0)
    {
        bAltLightData = 1;
        ClockHour = 6;
    }
    else
    {
        bAltLightData = 0;
        ClockHour = 0;
    }
    ClockMinute = 0;
    ClockMillis = 0;
    if (GZkGameMgr)
        GZkGameMgr->PostLoadMap(MapName);
    Paint(this, 0.98f);
}

void UGameEngine::GameLoadMapFailed(const FURL& URL)
{
    appDebugMessagef(TEXT("Load JQ Map %s Fail !"), *URL.Map);
}
