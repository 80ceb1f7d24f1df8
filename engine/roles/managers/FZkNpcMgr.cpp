#include "roles/managers/FZkNpcMgr.h"

#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/npc/FZkNpc.h"

#include <cstdlib>

FZkNpcMgr::FZkNpcMgr() {}

FZkNpcMgr::~FZkNpcMgr()
{
    guard(FZkNpcMgr::~FZkNpcMgr);
    RemoveAllNpc();
    unguard;
}

void FZkNpcMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkNpcMgr::Tick);
    // The NPCs that ended themselves go first, never inside their own code.
    for (DWORD ID : NpcDeathQue)
        if (FZkNpc* Npc = GetNpcbyID(ID))
        {
            NpcHash.Remove(ID);
            delete Npc;
        }
    NpcDeathQue.Empty();
    // The NPCs' movement, speech and spawn queue come with the NPC code.
    for (auto& Pair : NpcHash)
        Pair.Value->Tick(DeltaSeconds);
    unguard;
}

void FZkNpcMgr::EnqueueNpcDeath(DWORD NpcID)
{
    if (!NpcDeathQue.ContainsItem(NpcID))
        NpcDeathQue.AddItem(NpcID);
}

FZkNpc* FZkNpcMgr::GetNpcbyID(DWORD NpcID)
{
    return NpcHash.FindRef(NpcID);
}

void FZkNpcMgr::AddNpc(FZkNpc* Npc)
{
    if (!Npc)
        return;
    if (FZkNpc* Old = GetNpcbyID(Npc->RoleID); Old && Old != Npc)
    {
        ZkDestroyActor(Old->Pawn);
        delete Old;
    }
    NpcHash.Set(Npc->RoleID, Npc);
}

void FZkNpcMgr::ResetAutoSelected()
{
    for (auto& Pair : NpcHash)
        Pair.Value->bAutoSelected = 0;
}

void FZkNpcMgr::SetAllHidden(bool bHidden)
{
    for (auto& Pair : NpcHash)
    {
        FZkNpc* Npc = Pair.Value;
        if (!Npc->Pawn)
            continue;
        Npc->Pawn->bHidden = bHidden;
        if (Npc->HeldActor)
            Npc->HeldActor->bHidden = bHidden;
        if (Npc->ExtraActor)
            Npc->ExtraActor->bHidden = bHidden;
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

void FZkNpcMgr::RemoveAllNpc()
{
    guard(FZkNpcMgr::RemoveAllNpc);
    for (void* Record : SpawnQueue)
        std::free(Record);
    SpawnQueue.Empty();
    TMap<DWORD, FZkNpc*> Gone = NpcHash;
    NpcHash.Empty();
    for (auto& Pair : Gone)
    {
        ZkDestroyActor(Pair.Value->Pawn);
        delete Pair.Value;
    }
    unguard;
}

void FZkNpcMgr::StopAllNpc()
{
    for (auto& Pair : NpcHash)
        Pair.Value->StopMove();
}

void FZkNpcMgr::Speech_Precaching()
{
    bSpeechPrecaching = true;
}

void FZkNpcMgr::Speech_PrecacheEnd()
{
    bSpeechPrecaching = false;
}
