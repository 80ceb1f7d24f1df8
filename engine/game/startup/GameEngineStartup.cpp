// The game's steps of the engine object's start-up and shut-down: the
// network object, the receive object, the root game manager and the GUI
// controller are made in a fixed order and taken down again.
#include "GameEngine.h"

#include "Client.h"
#include "Controller.h"
#include "Interaction.h"
#include "Level.h"
#include "NetDriver.h"
#include "RenderDevice.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/login/StartMatinee.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"

#include <new>

namespace
{
// Reads an integer of [ZKGameSetting] of the main ini; a missing key is
// written back with the current value and the ini flushed at once.
void ReadMainIniSetting(const TCHAR* Key, INT& Value)
{
    if (!GConfig->GetInt(TEXT("ZKGameSetting"), Key, Value))
    {
        GConfig->SetInt(TEXT("ZKGameSetting"), Key, Value);
        GConfig->Flush(0, TEXT("Main"));
    }
}

// The pixel-shader version that light bloom needs (2.0).
const INT BloomPixelShaderVersion = 20;
} // namespace

UGameEngine::FGameConstruct::FGameConstruct()
{
    GZK_GlobalData.BlockWorldInput = 0;
}

void UGameEngine::GameInitSettings()
{
    guard(UGameEngine::GameInitSettings);
    if (!GConfig)
        return;
    ReadMainIniSetting(TEXT("SpeechCullDist"), SpeechCullDist);
    ReadMainIniSetting(TEXT("UseDayNightEffect"), UseDayNightEffect);
    unguard;
}

void UGameEngine::GameInitClientObjects()
{
    guard(UGameEngine::GameInitClientObjects);
    // A server (the engine's "SERVER" switch) makes none of the game's
    // objects; the client is the only use of this program.
    if (!GIsClient)
        return;
    _GameSetting UserSetting{};
    _GameSetting DefaultSetting{};
    f_InitUserSetting(UserSetting);
    f_InitDefaultSetting(DefaultSetting);

    // The window and render drivers are fixed; the ini's choice is not read.
    UClass* ClientClass =
        StaticLoadClass(UClient::StaticClass(), nullptr, TEXT("WinDrv.WindowsClient"), nullptr, LOAD_NoFail);
    Client = static_cast<UClient*>(StaticConstructObject(ClientClass, this));
    Client->Init(this);
    UClass* RenDevClass = StaticLoadClass(URenderDevice::StaticClass(), nullptr,
                                          TEXT("D3D9Drv.D3D9RenderDevice"), nullptr, LOAD_NoFail);
    GRenDev = static_cast<URenderDevice*>(StaticConstructObject(RenDevClass, this));
    GRenDev->Init();

    if (UserSetting.BumpMapping && (!GRenDev || !GRenDev->SupportsBumpMapping))
    {
        UserSetting.BumpMapping = 0;
        GConfig->SetBool(TEXT("ZKGameSetting"), TEXT("BumpMapping"), 0, TEXT("UserSetting"));
        GConfig->Flush(0, TEXT("UserSetting"));
    }

    UClass* NetDriverClass =
        StaticLoadClass(UNetDriver::StaticClass(), nullptr, TEXT("IpDrv.TcpNetDriver"), nullptr, LOAD_NoFail);
    TcpNetDriver = StaticConstructObject(NetDriverClass);
    // Nothing else references the two objects, so the root set keeps them
    // from the collections of level loads until the engine goes.
    TcpNetDriver->AddToRoot();

    UClass* NetClass = LoadClass<UZKNet>(nullptr, TEXT("ZKNethandle.ZKNetwork"), nullptr, LOAD_NoFail);
    ZKNet = ConstructObject<UZKNet>(NetClass, GetTransientPackage());
    if (ZKNet)
    {
        ZKNet->AddToRoot();
        ZKNet->Init();
    }

    CheckRes();
    GGameEngine = this;

    if (!NetRcv)
        NetRcv = new (std::nothrow) FZKNetRcv();
    if (!GameMgr)
    {
        GameMgr = new (std::nothrow) FZkGameMgr();
        GZkGameMgr = GameMgr;
        if (GameMgr)
        {
            GameMgr->UserSetting = UserSetting;
            GameMgr->DefaultSetting = DefaultSetting;
            GameMgr->f_InitGameSetting();
        }
    }
    unguard;
}

void UGameEngine::GameInitEntryController()
{
    guard(UGameEngine::GameInitEntryController);
    if (!EntryController && GEntry)
        EntryController = static_cast<APlayerController*>(GEntry->SpawnActor(
            APlayerController::StaticClass(), NAME_None, FVector(0, 0, 0), FRotator(0, 0, 0)));
    unguard;
}

void UGameEngine::GameInitGUIController()
{
    guard(UGameEngine::GameInitGUIController);
    if (!Client || !Client->Viewports.Num())
        return;
    UViewport* Viewport = Client->Viewports.Last();
    UInteraction* Interaction =
        Client->InteractionMaster->AddInteraction(TEXT("ZKGUI.ZK_GUIController"), Viewport);
    // An interaction that is no GUI controller could not serve the game's
    // pages either: it fails like a missing one.
    UBaseGUIController* Controller = Cast<UBaseGUIController>(Interaction);
    if (!Controller)
        appErrorf(TEXT("Could not spawn a GUI Controller!"));
    Controller->ViewportOwner = Viewport;
    Controller->eventInitializeController();
    Viewport->GUIController = Controller;
    Client->InteractionMaster->SetBaseMenu(Controller);
    GGUIController = Controller;
    GGUIController->MoveRoleSave();
    unguard;
}

void UGameEngine::GameInitStart()
{
    guard(UGameEngine::GameInitStart);
    // Without the game manager (a server) there is nothing to start.
    if (!GameMgr)
        return;
    GameMgr->m_FZkRoleLobby->GoToServerSelectGUI();
    GameMgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    GameMgr->m_CI_ZkSceneMgr->ExecuteMatinee(TEXT("StartMat"), &StartMatineeDone);

    _GameSetting& Setting = GameMgr->UserSetting;
    const FRenderCaps* Caps =
        GGameEngine && GGameEngine->GRenDev ? GGameEngine->GRenDev->GetRenderCaps() : nullptr;
    const bool bBloom = Setting.LightBloom && Caps && Caps->PixelShaderVersion >= BloomPixelShaderVersion;
    GameMgr->bLightBloomActive = bBloom ? 1 : 0;
    if (!bBloom)
        Setting.LightBloom = 0;

    if (GGUIController)
    {
        GGUIController->CameraDistance = Setting.CameraDist + 1.0f;
        GGUIController->CameraSpeed = Setting.CameraSpeed * 10.0f + 1.0f;
    }
    unguard;
}

void UGameEngine::GameDestroy()
{
    guard(UGameEngine::GameDestroy);
    delete NetRcv;
    NetRcv = nullptr;
    // The original leaves both pointers at the freed manager.
    const bool bPublished = GZkGameMgr == GameMgr;
    delete GameMgr;
    GameMgr = nullptr;
    if (bPublished)
        GZkGameMgr = nullptr;
    delete MapDataManager;
    MapDataManager = nullptr;
    // The object system collects the network objects from here on.
    if (ZKNet)
        ZKNet->RemoveFromRoot();
    if (TcpNetDriver)
        TcpNetDriver->RemoveFromRoot();
    unguard;
}
