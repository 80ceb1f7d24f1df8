// The totems of the scene: made, replaced and removed as the server says,
// bound to their master player while that player is present, ticked and
// deleted once their fade-out has ended.
#pragma once

#include "Core.h"

class AActor;
class FTotem;
class FZkPlayer;
struct ZkInnerKungfuTargetData;

class ENGINE_API FTotemMgr
{
public:
    FTotemMgr();
    ~FTotemMgr();
    FTotemMgr(const FTotemMgr&) = delete;
    FTotemMgr& operator=(const FTotemMgr&) = delete;

    // Ticks every totem and deletes those whose fade-out has ended.
    void Tick(FLOAT DeltaSeconds);
    // Adds a totem that is already built; the manager owns it.
    void AddTotem(FTotem* Totem);
    // A totem of that type at the grid point; one of the same ID goes at
    // once. A totem that cannot be built is dropped.
    void InsertTotem(DWORD MasterID, WORD TotemID, WORD Type, WORD GridX, WORD GridY, BYTE Floor);
    // Unbinds the totem and fades it out; it goes when the fade has ended.
    void RemoveTotem(DWORD MasterID, WORD TotemID);
    void TotemAttackTarget(WORD TotemID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind);
    void BombCountDown(WORD TotemID, BYTE Count);
    // A cast of the totem; the list and its records are freed either way.
    void TotemCastMove(WORD TotemID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE HitKind,
                       WORD EffectSize, TArray<ZkInnerKungfuTargetData*>* List, BYTE CastKind);
    void ResetAutoSelected();
    // Totems waiting for this master bind to it.
    void CheckMasterAppear(DWORD MasterID, FZkPlayer* Master);
    // The totems of the player whose pawn is purged wait for it again.
    void CheckPurgedMaster(AActor* MasterPawn);
    // Deletes every totem.
    void ClearTotems();
    // Hides or shows every totem of that master.
    void SetMasterTotemsHidden(DWORD MasterID, bool bHidden);
    // The totem of that ID, or null.
    FTotem* GetTotemByID(WORD TotemID);
    // The first totem of that master, or null.
    FTotem* GetTotemByMasterID(DWORD MasterID);

    // Every totem, owned.
    TArray<FTotem*> Totems;
    // The totems of Totems whose master is not present (not owned twice).
    TArray<FTotem*> Orphans;

private:
    // Takes the totem out of both lists and deletes it.
    void DeleteTotem(FTotem* Totem);
};
