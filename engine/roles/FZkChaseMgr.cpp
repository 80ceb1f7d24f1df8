/*
 * Keeps two lists of owned objects, flying chases and fireworks, and drives both from Tick. The
 * Add methods append new entries; later Ticks advance them and free those that have finished.
 * CheckPurgedChaseTarget and Reset end entries early, and the destructor relies on Reset. Removal
 * goes through FreeAt, so a list entry and its object end together.
 */
#include "roles/FZkChaseMgr.h"

#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// Takes the element out of the list and frees it.
template <class T> void FreeAt(TArray<T*>& List, INT Index)
{
    // The entry leaves the list before the delete, so the list never holds a pointer to a freed
    // object, even while its destructor runs.
    T* Element = List(Index);
    List.Remove(Index);
    delete Element;
}

template <class T> void FreeAll(TArray<T*>& List)
{
    // Going from the last entry down, no remaining entry has to move.
    for (INT i = List.Num() - 1; i >= 0; i--)
        FreeAt(List, i);
    List.Empty();
}
} // namespace

FZkChaseMgr::FZkChaseMgr() {}

FZkChaseMgr::~FZkChaseMgr()
{
    guard(FZkChaseMgr::~FZkChaseMgr);
    Reset();
    unguard;
}

void FZkChaseMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkChaseMgr::Tick);
    // An arrived chase stays one frame at its target before it goes.
    for (INT i = Chases.Num() - 1; i >= 0; i--)
        if (Chases(i)->Duration > Chases(i)->Elapsed)
            Chases(i)->Tick(DeltaSeconds);
        else
            FreeAt(Chases, i);
    // Walking down, a removal at i only shifts entries already handled. A firework made with no
    // shots is freed here without a Tick.
    for (INT i = Fireworks.Num() - 1; i >= 0; i--)
        if (Fireworks(i)->ShotsLeft > 0)
            Fireworks(i)->Tick(DeltaSeconds);
        else
            FreeAt(Fireworks, i);
    unguard;
}

void FZkChaseMgr::AddChase(const TCHAR* EmitterName, FVector Start, AActor* Target, FLOAT Duration,
                           ChaseType Type, FLOAT Scale, FVector TargetPoint, WORD SideYaw)
{
    guard(FZkChaseMgr::AddChase);
    Chases.AddItem(new FZkChase(EmitterName, Start, Target, Duration, Type, Scale, TargetPoint, SideYaw));
    unguard;
}

void FZkChaseMgr::AddChase(char* MeshName, char* MeshFile, FVector Start, AActor* Target, FLOAT Duration,
                           ChaseType Type, FLOAT Scale, FVector TargetPoint, WORD SideYaw)
{
    guard(FZkChaseMgr::AddChase);
    Chases.AddItem(
        new FZkChase(MeshName, MeshFile, Start, Target, Duration, Type, Scale, TargetPoint, SideYaw));
    unguard;
}

FZkPlayer* FZkChaseMgr::SearchPlayer(DWORD ID)
{
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
}

FZkNpc* FZkChaseMgr::SearchNpc(DWORD ID)
{
    return ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(ID) : nullptr;
}

void FZkChaseMgr::AddFirework(BYTE RoleKind, DWORD RoleID, WORD ItemID)
{
    guard(FZkChaseMgr::AddFirework);
    FZkBaseRole* Role = RoleKind == FIREWORK_OfPlayer ? static_cast<FZkBaseRole*>(SearchPlayer(RoleID))
                                                      : static_cast<FZkBaseRole*>(SearchNpc(RoleID));
    // A role whose pawn is not made (yet) has no feet to start from.
    if (!Role || !Role->Pawn)
        return;
    // Location is the middle of the collision cylinder and CollisionHeight half its height: a pawn
    // at Z 100 with height 40 has its feet at Z 60.
    const FVector Feet = Role->Pawn->Location - FVector(0, 0, Role->Pawn->CollisionHeight);
    Fireworks.AddItem(new FZkFirework(ItemID, Feet.X, Feet.Y, Feet.Z));
    unguard;
}

void FZkChaseMgr::CheckPurgedChaseTarget(AActor* Actor)
{
    guard(FZkChaseMgr::CheckPurgedChaseTarget);
    // Only the pointers are compared; Actor itself is not read. Fireworks hold a place instead of
    // a target, so they stay.
    for (INT i = Chases.Num() - 1; i >= 0; i--)
        if (Chases(i)->Target == Actor)
            FreeAt(Chases, i);
    unguard;
}

void FZkChaseMgr::Reset()
{
    guard(FZkChaseMgr::Reset);
    FreeAll(Chases);
    FreeAll(Fireworks);
    unguard;
}
