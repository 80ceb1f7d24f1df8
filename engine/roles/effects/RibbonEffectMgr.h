// The ribbon trails of weapons and statuses: the manager spawns trail
// emitters into the roles' and pets' handles, lets them fade out, ticks
// every registered handle and clears them all on a scene change.
#pragma once

#include "Core.h"

class AActor;
class APawn;
class RibbonHandle;

// Kinds of trail owners, each of which can be switched off; every trail of
// the game is of kind 0.
enum ERibbonOwnerType : INT
{
    ROT_Role = 0,
    ROT_Count = 4,
};

class ENGINE_API RibbonEffectMgr
{
public:
    RibbonEffectMgr();
    ~RibbonEffectMgr();
    RibbonEffectMgr(const RibbonEffectMgr&) = delete;
    RibbonEffectMgr& operator=(const RibbonEffectMgr&) = delete;

    // Spawns the trail class ClassName of PackageName as ULevel::SpawnActor
    // does with these arguments and, when its first particle emitter is a
    // ribbon, spans it from StartBone to EndBone.
    void AddRibbonEffect(RibbonHandle* Handle, ERibbonOwnerType Kind, const TCHAR* ClassName,
                         const TCHAR* PackageName, FName InName, FVector Location, FRotator Rotation,
                         AActor* Template, INT bNoCollisionFail, INT bRemoteOwned, AActor* Owner,
                         FName StartBone, FName EndBone, APawn* Instigator, INT bNoFail);
    void SetRibbonDying(RibbonHandle* Handle);
    void ClearRibbon(RibbonHandle* Handle);
    // Every handle is emptied; all stay registered.
    void ClearAllRibbon();
    void Reset() { ClearAllRibbon(); }
    void Tick(FLOAT DeltaTime);

    void AddRibbonHandle(RibbonHandle* Handle);
    void RemoveRibbonHandle(RibbonHandle* Handle);
    void EnableRibbonEffect(ERibbonOwnerType Kind);
    void DisableRibbonEffect(ERibbonOwnerType Kind);
    INT GetRibbonHandleNum() const { return Handles.Num(); }
    INT GetRibbonNum();

    BYTE bOwnerTypeEnabled[ROT_Count];
    // Not owned: each handle belongs to its role or pet.
    TArray<RibbonHandle*> Handles;

private:
    // Drops the null entries of Handles.
    void DropNullHandles();
};
