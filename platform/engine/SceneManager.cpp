/*
 * Runs a matinee as a small state machine driven by Tick, with bIsRunning and bIsSceneStarted as
 * its state. Trigger only arms the scene; the next Tick calls SceneStarted, and later ones advance
 * CurrentTime and pass the elapsed fraction to the sub-actions until the scene loops or SceneEnded
 * runs. SceneEnded can trigger a following scene, found by tag. The importer fills a scene from
 * its content entry.
 */
#include "SceneManager.h"
#include "Client.h"
#include "Content.h"
#include "Engine.h"
#include "Level.h"
#include "MatSubAction.h"

IMPLEMENT_CLASS(ASceneManager)

void ASceneManager::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Viewer);
    SerializeRefs(Ar, SubActions);
}

void ASceneManager::Tick(FLOAT DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (bDeleteMe || !bIsRunning)
        return;
    // The starting tick returns early, so its DeltaSeconds is not counted and the actions get
    // their first update a tick later.
    if (!bIsSceneStarted)
    {
        SceneStarted();
        return;
    }
    CurrentTime += DeltaSeconds;
    // Capped at 1 on overshoot: 10.5 of 10 seconds gives 1. A scene without a length also gives 1,
    // so its actions are updated at their end.
    const FLOAT Pct = TotalSceneTime > 0.f ? Min(CurrentTime / TotalSceneTime, 1.f) : 1.f;
    for (UMatSubAction* Action : SubActions)
        if (Action)
            Action->Update(Pct, this);
    if (CurrentTime < TotalSceneTime)
        return;
    if (bLooping)
        CurrentTime = 0.f;
    else
        SceneEnded();
}

// On a scene already under way this restarts it from time 0 at the next tick, without SceneEnded.
void ASceneManager::Trigger()
{
    bIsRunning = 1;
    bIsSceneStarted = 0;
}

void ASceneManager::Interrupt()
{
    if (bIsRunning)
        SceneEnded();
}

void ASceneManager::SceneStarted()
{
    GameSceneStarted();
    // A scene played again runs its actions again.
    for (UMatSubAction* Action : SubActions)
        if (Action)
            Action->Status = UMatSubAction::SASTATUS_Waiting;
    // The scene is seen through the local player's view.
    if (!Viewer)
    {
        UClient* Client = GEngine ? GEngine->Client : nullptr;
        if (Client && Client->Viewports.Num() && Client->Viewports(0))
            Viewer = Client->Viewports(0)->Actor;
    }
    bIsSceneStarted = 1;
    CurrentTime = 0.f;
    SceneStartTime = Level ? Level->TimeSeconds : 0.f;
    CallEvent(FName(TEXT("SceneStarted")));
}

void ASceneManager::SceneEnded()
{
    // Cleared before the hook, event and callback, so that a Trigger from one of them is not
    // undone here.
    bIsRunning = 0;
    bIsSceneStarted = 0;
    GameSceneEnded();
    CallEvent(FName(TEXT("SceneEnded")));
    if (FEndCallback Callback = EndCallback)
    {
        // Cleared before the call, so the callback runs once and can install a new one for a later
        // ending.
        EndCallback = nullptr;
        Callback(this, EndCallbackData);
    }
    // Read after the callback, which can therefore still set the mark; clearing it limits it to
    // this ending.
    const bool bFollow = !(SceneFlags & SF_NoNextScene);
    SceneFlags &= ~DWORD(SF_NoNextScene);
    if (bFollow && !NextSceneTag.IsEmpty())
        if (ASceneManager* Next = FindByTag(XLevel, *NextSceneTag); Next && Next != this)
            Next->Trigger();
}

ASceneManager* ASceneManager::FindByName(ULevel* Level, const TCHAR* Name)
{
    if (!Level)
        return nullptr;
    for (AActor* A : Level->Actors)
        if (ASceneManager* S = Cast<ASceneManager>(A))
            if (!S->bDeleteMe && appStricmp(S->GetName(), Name) == 0)
                return S;
    return nullptr;
}

ASceneManager* ASceneManager::FindByTag(ULevel* Level, const TCHAR* Tag)
{
    if (!Level)
        return nullptr;
    // The first match in actor order wins. A tagged scene is not found here by its name.
    for (AActor* A : Level->Actors)
        if (ASceneManager* S = Cast<ASceneManager>(A))
            if (!S->bDeleteMe && appStricmp(S->Tag != NAME_None ? *S->Tag : S->GetName(), Tag) == 0)
                return S;
    return nullptr;
}

namespace
{
void OnTrigger(UObject* Self, void*)
{
    static_cast<ASceneManager*>(Self)->Trigger();
}

void ImportSceneManager(UObject* Object, const FContentEntry& Entry)
{
    ASceneManager* Scene = static_cast<ASceneManager*>(Object);
    Scene->TotalSceneTime = Entry.GetFloat(TEXT("TotalTime"), Scene->TotalSceneTime);
    Scene->bLooping = Entry.GetInt(TEXT("Loop"), Scene->bLooping);
    Scene->SceneFlags = static_cast<DWORD>(Entry.GetInt(TEXT("Flags"), static_cast<INT>(Scene->SceneFlags)));
    Scene->NextSceneTag = Entry.Get(TEXT("Next"), *Scene->NextSceneTag);
    for (const FString& Name : Entry.GetList(TEXT("SubActions")))
        if (UMatSubAction* Action =
                Cast<UMatSubAction>(FContentCatalogue::LoadObject(UMatSubAction::StaticClass(), *Name)))
            Scene->SubActions.AddItem(Action);
}

// The comma expression registers the event and importer during static initialisation; the value
// itself is just true.
const bool Registered =
    (ASceneManager::StaticClass()->AddEvent(FName(TEXT("Trigger")), &OnTrigger),
     FContentCatalogue::RegisterImporter(ASceneManager::StaticClass(), &ImportSceneManager), true);
} // namespace
