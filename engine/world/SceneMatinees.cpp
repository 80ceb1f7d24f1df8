// The scene manager's matinees: started by name, with one end callback, and
// the movers that the matinees' events move.
#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "Level.h"
#include "SceneManager.h"
#include "WorldActors.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "world/scene/SceneTag.h"

namespace
{

// The script side of "ZKTrigger" starts the scene; without the script
// package it is answered here.
void OnZKTrigger(UObject* Self, void*)
{
    static_cast<ASceneManager*>(Self)->Trigger();
}

ASceneManager* FindScene(ULevel* Level, const TCHAR* MatineeName)
{
    for (AActor* Actor : Level->Actors)
        if (ASceneManager* Scene = Cast<ASceneManager>(Actor))
            if (!Scene->bDeleteMe && appStricmp(ZkSceneTag(Scene), MatineeName) == 0)
                return Scene;
    return nullptr;
}

// The one scene manager of the client: a matinee that ends after it is gone
// calls nothing back.
CI_ZkSceneMgr* GSceneMgr = nullptr;

// The engine's end callback: hands the end to the scene manager when the
// game's end steps have not (they run only with a game manager). A scene
// that its callback restarted there has not ended.
void OnMatineeEnded(ASceneManager* Scene, void*)
{
    if (GSceneMgr && !Scene->bIsRunning)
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
    ULevel* Level = ZkGame::Level();
    if (!Level || !MatineeName || !FindScene(Level, MatineeName))
        return;
    for (AActor* Actor : Level->Actors)
    {
        if (!Actor || Actor->bDeleteMe)
            continue;
        if (Actor->IsAZkMatineePlayerPawn())
        {
            AZkMatineePlayerPawn* Double = static_cast<AZkMatineePlayerPawn*>(Actor);
            if (appStricmp(*Double->MatineeSceneName, MatineeName) == 0)
                Double->SceneStarted(nullptr);
            continue;
        }
        ASceneManager* Scene = Cast<ASceneManager>(Actor);
        if (!Scene)
            continue;
        if (appStricmp(ZkSceneTag(Scene), MatineeName) != 0)
        {
            // One scene plays at a time: the others stop without their end.
            Scene->bIsRunning = 0;
            continue;
        }
        MatineeEndProc = EndProc;
        MatineeEndScene = EndProc ? Scene : nullptr;
        if (EndProc)
        {
            Scene->EndCallback = &OnMatineeEnded;
            Scene->EndCallbackData = nullptr;
        }
        Scene->CallEvent(FName(TEXT("ZKTrigger")));
    }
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
    ULevel* Level = ZkGame::Level();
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

AMover* CI_ZkSceneMgr::FindMover(const TCHAR* MoverTag)
{
    guard(CI_ZkSceneMgr::FindMover);
    ULevel* Level = ZkGame::Level();
    if (!Level || !MoverTag)
        return nullptr;
    for (AActor* Actor : Level->Actors)
        if (AMover* Mover = Cast<AMover>(Actor);
            Mover && !Mover->bDeleteMe && Mover->Tag != NAME_None && appStrcmp(*Mover->Tag, MoverTag) == 0)
            return Mover;
    return nullptr;
    unguard;
}
