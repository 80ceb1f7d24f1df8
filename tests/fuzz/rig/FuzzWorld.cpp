#include "FuzzWorld.h"

#include "../../platform/packages/StandInFixture.h"
#include "MapPackBuilder.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvLoginParts.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"

#include <cstring>
#include <string>

namespace ZkFuzz
{
FFuzzWorld::FFuzzWorld(EStage Stage)
{
    SetUp();
    AddNet();
    GUI = AddGUI<URecordingGUI>();
    AddClientViewport();
    EnterScene(Stage);
}

FFuzzWorld::~FFuzzWorld()
{
    if (Mgr)
        Mgr->SetMyPlayer(nullptr);
    TearDown();
}

// The client's first viewport, whose controller is the game's own script
// controller (the package stand-in's), as in the client: the game raises its
// events on it.
void FFuzzWorld::AddClientViewport()
{
    static UClass* const ControllerClass = ZkTest::LoadStandInClass(
        "ZkGame", TEXT("ZkGame.ZkPlayerController"), APlayerController::StaticClass());
    Client = ConstructObject<UClient>();
    Engine->Client = Client;
    Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
    Client->Viewports.AddItem(Viewport);
    Controller = Cast<APlayerController>(
        Level->SpawnActor(ControllerClass, NAME_None, FVector(0, 0, 0), FRotator(0, 0, 0), nullptr, 1));
    Viewport->Actor = Controller;
}

void FFuzzWorld::EnterScene(EStage Stage)
{
    // A flat scene of 32 x 32 free cells from the origin.
    const auto Flat = ZkTest::FMapSceneSpec::Grid(0.f, 0.f, 32, 32, [](int, int) { return 0; });
    ZkTest::RemovePacks();
    ZkTest::WritePack("CLI_ZKMAP.cli",
                      ZkTest::BuildPack({{std::to_string(SceneNo), ZkTest::BuildSceneEntry(Flat)}}));
    Engine->MapDataManager = new CI_ZKGameMapDataManager();
    Engine->MapDataManager->Load(SceneNo);

    AddMgr();
    Engine->GameMgr = Mgr;
    SetUpStage(Stage);
}

void FFuzzWorld::SetUpStage(EStage Stage)
{
    Mgr->m_eZkGameStage = Stage == InLobby ? FZkGameMgr::STAGE_RoleLobby : FZkGameMgr::STAGE_InWorld;
    Scene.ID = SceneNo;
    Scene.RealSceneNo = SceneNo;
    Mgr->m_SceneAttr = &Scene;
    Mgr->m_SceneNo = Mgr->m_LoadSceneNo = SceneNo;
    std::memcpy(Mgr->GetMyRoleData()->Bytes + 1, &OwnRoleID, sizeof(OwnRoleID));
    if (Stage == InLobby)
        return;

    Own = new FZkPlayer();
    Own->RoleID = OwnRoleID;
    Own->Pawn = Spawn<AZkBasePawn>(FVector(160, 160, 0));
    Cast<AZkBasePawn>(Own->Pawn)->OwnerRole = Own;
    Mgr->m_FZkRoleMgr->AddPlayer(Own);
    Mgr->SetMyPlayer(Own);
    Mgr->SetMyPawn(Own->Pawn);
}

void FFuzzWorld::Reset(EStage Stage)
{
    Mgr->m_FZkRoleMgr->RemoveAllPlayer();
    Own = nullptr;
    Mgr->SetMyPlayer(nullptr);
    Mgr->SetMyPawn(nullptr);
    Mgr->m_FZkNpcMgr->RemoveAllNpc();
    Mgr->m_FZkItemMgr->RemoveAllGrndObj();
    *Mgr->GetMyRoleData() = _ZK_RoleDataType{};
    ZkWorldEntryReset(*Mgr);
    // The removed actors' places go, as the client's level tick takes them
    // every frame: otherwise every spawn, move and touch walks the places of
    // all the actors the inputs since the last new world made.
    Level->CompactActors();
    GUI->Forget();
    Net->Calls.clear();
    Net->ConnectState = 0;
    if (!Engine->MapDataManager || Engine->MapDataManager->GetSceneNo() != SceneNo)
    {
        delete Engine->MapDataManager;
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        Engine->MapDataManager->Load(SceneNo);
    }
    SetUpStage(Stage);
}
} // namespace ZkFuzz
