/*
 * Owns the built NPCs and the records still waiting to be built, and takes both down again.
 * Removal by ID looks in the load queue first and then in the map. An NPC that ends itself only
 * leaves its ID in the death queue, which the next tick empties before it ticks the remaining NPCs
 * and lets the queue build. The calls on every NPC walk the map alone, so queued records are not
 * touched by them.
 */
#include "roles/managers/FZkNpcMgr.h"

#include "Engine.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/npc/FZkNpc.h"
#include "ui/PageParts.h"

namespace
{
// The NPC modes whose NPCs carry mission hints.
const BYTE HintModes[] = {4, 6, 9, 10, 11, 23, 24, 30, 31, 32, 33, 38, 55};

bool CarriesHint(BYTE Mode)
{
    for (BYTE M : HintModes)
        if (M == Mode)
            return true;
    return false;
}
} // namespace

FZkNpcMgr::FZkNpcMgr()
{
    ReadNpcData();
}

FZkNpcMgr::~FZkNpcMgr()
{
    guard(FZkNpcMgr::~FZkNpcMgr);
    for (_ZK_NpcAttribData* Data : LoadQueue)
        delete Data;
    LoadQueue.Empty();
    QueuedIDs.Empty();
    FZkNpc::DestructorFlag = true;
    while (NpcMap.Num())
    {
        // The entry leaves the map before its NPC is deleted, so a lookup by ID from the
        // destructor no longer finds it. Each pass starts again at begin(), so no iterator
        // outlives a removal.
        FZkNpc* Npc = NpcMap.begin()->Value;
        NpcMap.Remove(NpcMap.begin()->Key);
        delete Npc;
    }
    unguard;
}

void FZkNpcMgr::DeleteNpc(FZkNpc* Npc)
{
    delete Npc;
}

bool FZkNpcMgr::RemoveNpc(DWORD NpcID)
{
    guard(FZkNpcMgr::RemoveNpc);
    // The ID count spares a built NPC the scan. One call frees one record: with two queued under
    // the same ID, the second stays, and so does a built NPC of that ID.
    for (INT i = 0; IsQueued(NpcID) && i < LoadQueue.Num(); i++)
        if (LoadQueue(i)->NpcID == NpcID)
        {
            FreeQueued(i);
            return true;
        }
    if (FZkNpc* Npc = NpcMap.FindRef(NpcID))
    {
        NpcMap.Remove(NpcID);
        DeleteNpc(Npc);
        return true;
    }
    return false;
    unguard;
}

void FZkNpcMgr::RemoveAllNpc()
{
    guard(FZkNpcMgr::RemoveAllNpc);
    for (_ZK_NpcAttribData* Data : LoadQueue)
        delete Data;
    LoadQueue.Empty();
    QueuedIDs.Empty();
    FZkNpc::DestructorFlag = true;
    while (NpcMap.Num())
    {
        FZkNpc* Npc = NpcMap.begin()->Value;
        NpcMap.Remove(NpcMap.begin()->Key);
        DeleteNpc(Npc);
    }
    FZkNpc::DestructorFlag = false;
    unguard;
}

void FZkNpcMgr::EnqueueNpcDeath(DWORD NpcID)
{
    DeathQueue.AddItem(NpcID);
}

void FZkNpcMgr::Tick(FLOAT DeltaTime)
{
    guard(FZkNpcMgr::Tick);
    // The NPCs that ended themselves go first, never inside their own code.
    while (DeathQueue.Num())
    {
        // The ID is popped before the removal, newest first. An ID queued twice does no harm, as
        // RemoveNpc returns false when it finds nothing.
        const DWORD ID = DeathQueue.Last();
        DeathQueue.Remove(DeathQueue.Num() - 1);
        RemoveNpc(ID);
    }
    for (auto& Pair : NpcMap)
        Pair.Value->Tick(DeltaTime);
    // Building adds to the map, so it waits until the walk above is over.
    CheckLoad(DeltaTime, 0);
    unguard;
}

void FZkNpcMgr::AddNpc(FZkNpc* Npc)
{
    if (!Npc)
        return;
    // Adding an NPC that is already listed must not delete it, hence the second test.
    if (FZkNpc* Old = NpcMap.FindRef(Npc->RoleID); Old && Old != Npc)
        DeleteNpc(Old);
    NpcMap.Set(Npc->RoleID, Npc);
}

void FZkNpcMgr::CheckMissionHint()
{
    guard(FZkNpcMgr::CheckMissionHint);
    FZkEventMgr* Events = ZkGame::Events();
    for (auto& Pair : NpcMap)
        if (CarriesHint(Pair.Value->NpcMode) && Events)
            Pair.Value->SetMissionHint(Events->MyMissionHint(Pair.Value->LayoutIndex));
    if (ZkUi::Present())
    {
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.ZK_MediumMap")), 1);
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.ZK_NewSmallMap")), ZkSmallMapPage::MissionHints);
    }
    unguard;
}

void FZkNpcMgr::SetAllHidden(bool bHidden)
{
    for (auto& Pair : NpcMap)
    {
        FZkNpc* Npc = Pair.Value;
        if (Npc->Pawn)
        {
            Npc->Pawn->bHidden = bHidden;
            if (Npc->Pawn->AllyFlagActor)
                Npc->Pawn->AllyFlagActor->bHidden = bHidden;
        }
        if (AActor* Hint = Npc->GetHintActor())
            Hint->bHidden = bHidden;
    }
}

void FZkNpcMgr::HideAllNpc()
{
    SetAllHidden(true);
}

void FZkNpcMgr::ShowAllNpc()
{
    SetAllHidden(false);
}

void FZkNpcMgr::StopAllNpc()
{
    for (auto& Pair : NpcMap)
        if (APawn* Pawn = Pair.Value->Pawn)
        {
            Pawn->ZkAnimSpeed = 0.f;
            Pawn->GroundSpeed = 0.f;
            Pair.Value->StopMove();
        }
}

void FZkNpcMgr::Speech_Precaching()
{
    for (auto& Pair : NpcMap)
        Pair.Value->Speech_Precaching();
}

void FZkNpcMgr::Speech_PrecacheEnd()
{
    for (auto& Pair : NpcMap)
        Pair.Value->Speech_PrecacheEnd();
}

void FZkNpcMgr::ResetAutoSelected()
{
    for (auto& Pair : NpcMap)
        Pair.Value->bAutoSelected = 0;
}

void FZkNpcMgr::NpcShowEmitter(DWORD NpcID, WORD EmitterNo)
{
    // The lookup builds a queued NPC first, so the emitter also reaches one that was still
    // waiting.
    if (FZkNpc* Npc = GetNpcbyID(NpcID))
        Npc->ShowEmitter(EmitterNo);
}
