// The scene manager's matinees: started by name, with one end callback, and
// the movers that the matinees' events move.
#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "Level.h"
#include "SceneManager.h"
#include "WorldActors.h"
#include "game/manager/GameGlobals.h"
#include "roles/pawns/AZkMatineePawns.h"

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

// Tells every player double of the scene that its scene has started.
void StartPlayerDoubles(ULevel* Level, const TCHAR* MatineeName)
{
    if (!Level)
        return;
    for (AActor* Actor : Level->Actors)
        if (AZkMatineePlayerPawn* Double = Actor && Actor->IsAZkMatineePlayerPawn()
                                               ? static_cast<AZkMatineePlayerPawn*>(Actor)
                                               : nullptr)
            if (appStricmp(*Double->MatineeSceneName, MatineeName) == 0)
                Double->SceneStarted(nullptr);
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

void CI_ZkSceneMgr::RegisterMatineeEvents()
{
    if (!ASceneManager::StaticClass()->FindEvent(FName(TEXT("ZKTrigger"))))
        ASceneManager::StaticClass()->AddEvent(FName(TEXT("ZKTrigger")), &OnZKTrigger);
    GSceneMgr = this;
}

void CI_ZkSceneMgr::UnregisterMatineeEvents()
{
    if (GSceneMgr == this)
        GSceneMgr = nullptr;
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
    StartPlayerDoubles(CurrentLevel(), MatineeName);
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
