// The NPCs of the scene by ID, and the spawn records that wait for their
// turn to be made.
#pragma once

#include "Core.h"

class FZkNpc;

class ENGINE_API FZkNpcMgr
{
public:
    FZkNpcMgr();
    ~FZkNpcMgr();
    FZkNpcMgr(const FZkNpcMgr&) = delete;
    FZkNpcMgr& operator=(const FZkNpcMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);

    FZkNpc* GetNpcbyID(DWORD NpcID);
    TMap<DWORD, FZkNpc*>& GetZkNpcHash() { return NpcHash; }
    // Adds an NPC under its ID; the manager owns it.
    void AddNpc(FZkNpc* Npc);
    void ResetAutoSelected();
    // Deletes the NPC at the start of a later tick.
    void EnqueueNpcDeath(DWORD NpcID);
    // Hides (shows) the pawn, the actor it holds and the extra actor of
    // every NPC that has a pawn.
    void HideAllNpc();
    void ShowAllNpc();
    // Frees the queued spawn records, then every NPC with its pawn.
    void RemoveAllNpc();
    void StopAllNpc();
    // Start and end of the preparation of the NPC speech images during the
    // engine's precaching pass.
    void Speech_Precaching();
    void Speech_PrecacheEnd();

    // The NPCs in the order they came; the manager owns them.
    TMap<DWORD, FZkNpc*> NpcHash;
    // Spawn records waiting to be made, allocated with malloc by the NPC
    // receive code (their layout comes with it).
    TArray<void*> SpawnQueue;
    bool bSpeechPrecaching{};
    TArray<DWORD> NpcDeathQue;

private:
    void SetAllHidden(bool bHidden);
};
