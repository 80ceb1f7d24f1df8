#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "Level.h"
#include "SceneManager.h"
#include "WorldActors.h"
#include "game/GameGlobals.h"

namespace
{
ULevel* CurrentLevel()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}

// The script side of "ZKTrigger" starts the scene; without the script
// package it is answered here.
void OnZKTrigger(UObject* Self, void*)
{
    static_cast<ASceneManager*>(Self)->Trigger();
}

// The one scene manager of the client: a matinee that ends after it is gone
// calls nothing back.
CI_ZkSceneMgr* GSceneMgr = nullptr;

// Hands the end of a matinee to the scene manager.
void OnMatineeEnded(ASceneManager* Scene, void*)
{
    if (GSceneMgr)
        GSceneMgr->ExecuteMatineeEndProc(Scene);
}

// Parameters of the mover's script event "ZkInterpolateTo".
struct FZkInterpolateToParms
{
    FVector Location;
    FRotator Rotation;
    FLOAT Time;
};
} // namespace

CI_ZkSceneMgr::CI_ZkSceneMgr()
{
    guard(CI_ZkSceneMgr::CI_ZkSceneMgr);
    if (!ASceneManager::StaticClass()->FindEvent(FName(TEXT("ZKTrigger"))))
        ASceneManager::StaticClass()->AddEvent(FName(TEXT("ZKTrigger")), &OnZKTrigger);
    Clear();
    m_SceneAttrTable = new SceneAttrTable("SceneAttr.dat", DataFolder);
    GSceneMgr = this;
    unguard;
}

CI_ZkSceneMgr::~CI_ZkSceneMgr()
{
    guard(CI_ZkSceneMgr::~CI_ZkSceneMgr);
    if (GSceneMgr == this)
        GSceneMgr = nullptr;
    delete m_SceneAttrTable;
    m_SceneAttrTable = nullptr;
    Clear();
    unguard;
}

void CI_ZkSceneMgr::Clear()
{
    TransferPoints.Empty();
    TeleportPoints.Empty();
    OrgTowers.Empty();
    for (TCHAR& C : NowMapFileName)
        C = 0;
}

void CI_ZkSceneMgr::PostLoadMap(TCHAR* MapName)
{
    guard(CI_ZkSceneMgr::PostLoadMap);
    Clear();
    if (MapName)
        appStrncpy(NowMapFileName, MapName, MAP_NAME_LEN);
    unguard;
}

const SceneAttrRecord* CI_ZkSceneMgr::GetSceneAttr(INT SceneNo) const
{
    if (!m_SceneAttrTable || SceneNo < 0 || SceneNo > 0xFFFF)
        return nullptr;
    return m_SceneAttrTable->GetRecordByID(static_cast<WORD>(SceneNo));
}

bool CI_ZkSceneMgr::GetMapFilename(INT SceneNo, TCHAR* Out)
{
    guard(CI_ZkSceneMgr::GetMapFilename);
    if (!Out)
        return false;
    Out[0] = 0;
    const SceneAttrRecord* Record = GetSceneAttr(SceneNo);
    if (!Record)
        return false;
    // The name is read within its field, terminated or not.
    const FString Name = appBig5ToString(Record->MapFile, sizeof(Record->MapFile));
    appStrncpy(Out, *Name, MAP_NAME_LEN);
    return true;
    unguard;
}

void CI_ZkSceneMgr::ExecuteMatinee(const TCHAR* MatineeName, FEndProc EndProc)
{
    guard(CI_ZkSceneMgr::ExecuteMatinee);
    ASceneManager* Scene = MatineeName ? ASceneManager::FindByName(CurrentLevel(), MatineeName) : nullptr;
    if (!Scene)
        return;
    MatineeEndProc = EndProc;
    MatineeEndScene = EndProc ? Scene : nullptr;
    if (EndProc)
    {
        Scene->EndCallback = &OnMatineeEnded;
        Scene->EndCallbackData = nullptr;
    }
    Scene->CallEvent(FName(TEXT("ZKTrigger")));
    unguard;
}

void CI_ZkSceneMgr::ExecuteMatineeEndProc(ASceneManager* Scene)
{
    guard(CI_ZkSceneMgr::ExecuteMatineeEndProc);
    if (!MatineeEndProc || Scene != MatineeEndScene)
        return;
    const FEndProc Proc = MatineeEndProc;
    MatineeEndProc = nullptr;
    MatineeEndScene = nullptr;
    Proc();
    unguard;
}

void CI_ZkSceneMgr::InterruptMatinee()
{
    // Skipping needs the matinees' skippable switch, which comes with the
    // matinee flags of the scene managers.
}

void CI_ZkSceneMgr::MovingMover(const TCHAR* MoverTag, FVector Location, FRotator Rotation)
{
    guard(CI_ZkSceneMgr::MovingMover);
    ULevel* Level = CurrentLevel();
    if (!Level || !MoverTag)
        return;
    const FName Tag(MoverTag);
    for (AActor* Actor : Level->Actors)
        if (AMover* Mover = Cast<AMover>(Actor); Mover && Mover->Tag == Tag)
        {
            FZkInterpolateToParms Parms{Location, Rotation, 0.f};
            Mover->CallEvent(FName(TEXT("ZkInterpolateTo")), &Parms);
        }
    unguard;
}

void CI_ZkSceneMgr::LoadMapNpcHints(INT)
{
    // The NPC map hints come from the event data ("EventMark.dat").
}

void CI_ZkSceneMgr::LoadTransferPoints(INT)
{
    // The transfer points come from the event data's map jumps.
}

void CI_ZkSceneMgr::SetSightRange(ZkViewRange Range)
{
    switch (Range)
    {
    case ZVR_Nearest:
        SightRangeCoeff = 0.5f;
        break;
    case ZVR_Near:
        SightRangeCoeff = 0.75f;
        break;
    case ZVR_Far:
        SightRangeCoeff = 1.5f;
        break;
    case ZVR_Farthest:
        SightRangeCoeff = 2.0f;
        break;
    default:
        SightRangeCoeff = 1.f;
        break;
    }
}
