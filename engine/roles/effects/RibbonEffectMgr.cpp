/*
 * Spawns ribbon trails and drives the handles that hold them. A new trail passes the switch of its
 * owner kind, is spawned in the current level and checked to be an emitter, and is then stored in
 * the caller's handle. From there the manager works through its list of registered handles, which
 * it does not own, to tick, count and clear the trails. A handle has to be registered for its
 * trails to be ticked.
 */
#include "roles/effects/RibbonEffectMgr.h"

#include "Emitter.h"
#include "GameEngine.h"
#include "Level.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "render/RibbonEmitter.h"
#include "roles/effects/RibbonHandle.h"

namespace
{
// The trail class "Package.Class" (a class name with a package of its own
// keeps it); loaded without warnings.
UClass* LoadTrailClass(const TCHAR* ClassName, const TCHAR* PackageName)
{
    if (!ClassName || !*ClassName)
        return nullptr;
    // "Trail" with package "Fx" becomes "Fx.Trail", while "Other.Trail" is used as it is.
    const FString Path = appStrchr(ClassName, '.') || !PackageName
                             ? FString(ClassName)
                             : FString::Printf(TEXT("%s.%s"), PackageName, ClassName);
    return StaticLoadClass(AActor::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn | LOAD_Quiet);
}
} // namespace

RibbonEffectMgr::RibbonEffectMgr()
{
    // All owner kinds start switched on.
    for (BYTE& Enabled : bOwnerTypeEnabled)
        Enabled = 1;
}

RibbonEffectMgr::~RibbonEffectMgr()
{
    guard(RibbonEffectMgr::~RibbonEffectMgr);
    ClearAllRibbon();
    unguard;
}

// Gives no result to the caller: when a check fails, the handle simply gains no trail.
void RibbonEffectMgr::AddRibbonEffect(RibbonHandle* Handle, ERibbonOwnerType Kind, const TCHAR* ClassName,
                                      const TCHAR* PackageName, FName InName, FVector Location,
                                      FRotator Rotation, AActor* Template, INT bNoCollisionFail,
                                      INT bRemoteOwned, AActor* Owner, FName StartBone, FName EndBone,
                                      APawn* Instigator, INT bNoFail)
{
    guard(RibbonEffectMgr::AddRibbonEffect);
    // A kind outside the four is never enabled.
    if (!Handle || Kind < 0 || Kind >= ROT_Count || !bOwnerTypeEnabled[Kind])
        return;
    ULevel* Level = ZkGame::Level();
    UClass* Class = LoadTrailClass(ClassName, PackageName);
    if (!Level || !Class)
        return;
    AActor* Spawned = Level->SpawnActor(Class, InName, Location, Rotation, Template, bNoCollisionFail,
                                        bRemoteOwned, Owner, Instigator, bNoFail);
    // The first particle emitter must exist, because the handle later decides by it whether the
    // trail fades, goes at once or has finished.
    AEmitter* Emitter = Cast<AEmitter>(Spawned);
    if (!Emitter || Emitter->Emitters.Num() == 0 || !Emitter->Emitters(0))
    {
        // Not a trail: it is not kept in the level either.
        if (Spawned)
            Level->DestroyActor(Spawned);
        return;
    }
    // Without a start bone the ribbon keeps the bone names of its class, and EndBone is ignored.
    if (StartBone != NAME_None)
        if (URibbonEmitter* Ribbon = Cast<URibbonEmitter>(Emitter->Emitters(0)))
        {
            Ribbon->StartBoneName = StartBone;
            Ribbon->EndBoneName = EndBone;
        }
    // From here on the handle is in charge of destroying the emitter.
    Handle->AddRibbonEffect(Emitter);
    unguard;
}

void RibbonEffectMgr::SetRibbonDying(RibbonHandle* Handle)
{
    if (Handle)
        Handle->SetRibbonDying();
}

void RibbonEffectMgr::ClearRibbon(RibbonHandle* Handle)
{
    if (Handle)
        Handle->ClearRibbon();
}

void RibbonEffectMgr::DropNullHandles()
{
    // Goes from the back, so that a removal shifts only entries already looked at.
    for (INT i = Handles.Num() - 1; i >= 0; i--)
        if (!Handles(i))
            Handles.Remove(i);
}

void RibbonEffectMgr::ClearAllRibbon()
{
    guard(RibbonEffectMgr::ClearAllRibbon);
    // The loop below calls through each pointer unchecked, so null entries have to go first.
    DropNullHandles();
    for (INT i = Handles.Num() - 1; i >= 0; i--)
        Handles(i)->ClearRibbon();
    unguard;
}

void RibbonEffectMgr::Tick(FLOAT DeltaTime)
{
    guard(RibbonEffectMgr::Tick);
    DropNullHandles();
    for (INT i = Handles.Num() - 1; i >= 0; i--)
        Handles(i)->Tick(DeltaTime);
    unguard;
}

// Duplicates are not filtered: a handle added twice would be ticked and counted twice.
void RibbonEffectMgr::AddRibbonHandle(RibbonHandle* Handle)
{
    if (Handle)
        Handles.AddItem(Handle);
}

void RibbonEffectMgr::RemoveRibbonHandle(RibbonHandle* Handle)
{
    if (Handle)
        Handles.RemoveItem(Handle);
}

void RibbonEffectMgr::EnableRibbonEffect(ERibbonOwnerType Kind)
{
    if (Kind >= 0 && Kind < ROT_Count)
        bOwnerTypeEnabled[Kind] = 1;
}

// Only stops new trails in AddRibbonEffect; those already in a handle run on.
void RibbonEffectMgr::DisableRibbonEffect(ERibbonOwnerType Kind)
{
    if (Kind >= 0 && Kind < ROT_Count)
        bOwnerTypeEnabled[Kind] = 0;
}

INT RibbonEffectMgr::GetRibbonNum()
{
    // Counting also prunes the list, which is why this method is not const, unlike
    // GetRibbonHandleNum.
    DropNullHandles();
    INT Num = 0;
    for (RibbonHandle* Handle : Handles)
        Num += Handle->GetRibbonNum();
    return Num;
}
