// The NPCs of the current scene: the NPC types and names read from the NPC
// data files, the NPCs the server announced that wait to be built (the load
// queue, one built a frame or at once when asked for), and the built NPCs
// by ID, with their network moves, stops and attribute changes.
#pragma once

#include "Core.h"

#include "roles/managers/NpcRecords.h"

class AActor;
class FZkNpc;

class ENGINE_API FZkNpcMgr
{
public:
    // Builds the containers and reads the NPC data files.
    FZkNpcMgr();
    // Frees the queued records and every NPC.
    ~FZkNpcMgr();
    FZkNpcMgr(const FZkNpcMgr&) = delete;
    FZkNpcMgr& operator=(const FZkNpcMgr&) = delete;

    // --- The data files (NpcDataFiles.cpp) ---
    // Reads "NPC_CLIENT.DAT" and "NPC_NAME_Clinet.DAT"; false when the first
    // is missing.
    bool ReadNpcData();
    // The record of an NPC type, null from MAX_NPC_TYPES on.
    _ZK_NpcClientDataType* GetClientData(INT NpcType);
    // The name of a name ID ("" when it has none).
    FString GetNameByID(WORD NameID) const;
    // The name of an NPC type's record ("" when it has none).
    FString GetNpcTypeName(INT NpcType) const;

    // --- The load queue (NpcLoadQueue.cpp) ---
    // Takes an announced NPC into the load queue (a copy of the record).
    void PutNpctoQue(_ZK_NpcAttribData* Data);
    // Builds one NPC at once; null when it could not be built.
    FZkNpc* InsertNpc(DWORD NpcID, WORD LayoutIndex, WORD LayoutMember, FVector Location, FRotator Rotation,
                      WORD NpcType, FZkStatusArray* Status);
    // Builds one queued NPC (that one, or the next when NpcID is 0) and
    // walks the queued walking NPCs on.
    void CheckLoad(FLOAT DeltaTime, DWORD NpcID);
    // The NPC of that ID; a queued one is built first.
    FZkNpc* GetNpcbyID(DWORD NpcID);
    // Whether a record with that ID waits in the queue.
    bool IsQueued(DWORD NpcID) const { return QueuedIDs.Find(NpcID) != nullptr; }
    // The first queued record of that ID, or null.
    _ZK_NpcAttribData* FindQueued(DWORD NpcID);

    // --- Removal and the frame (FZkNpcMgr.cpp) ---
    // A queued record or a built NPC of that ID is removed; false when
    // neither was there.
    bool RemoveNpc(DWORD NpcID);
    void RemoveAllNpc();
    // Deletes the NPC at the start of the next tick.
    void EnqueueNpcDeath(DWORD NpcID);
    void Tick(FLOAT DeltaTime);
    // Puts a built NPC under its ID (the role's ID); one there before is
    // deleted. For NPCs built outside the queue.
    void AddNpc(FZkNpc* Npc);

    // --- Moves and changes (NpcMoves.cpp) ---
    // NpcSetMove's move kinds beyond the plain walk: a knock-back, and a
    // forced move that shows its body effect.
    static constexpr BYTE MOVE_KnockBack = 1;
    static constexpr BYTE MOVE_Forced = 2;
    bool NpcSetMove(DWORD NpcID, BYTE SpeedClass, WORD DestX, WORD DestY, WORD CurX, WORD CurY,
                    BYTE MoveKind);
    bool NpcSetStop(DWORD NpcID, WORD X, WORD Y);
    void ChangeFloorID(DWORD NpcID, BYTE FloorID);
    void ChangeNpcAttackMode(DWORD NpcID, BYTE Mode);
    void ChangeNpcParty(DWORD NpcID, BYTE Party);
    void NpcShowEmitter(DWORD NpcID, WORD EmitterNo);

    // --- Every NPC at once (FZkNpcMgr.cpp) ---
    // The mission hints of the NPC modes that carry one, then the maps.
    void CheckMissionHint();
    void HideAllNpc();
    void ShowAllNpc();
    void StopAllNpc();
    void Speech_Precaching();
    void Speech_PrecacheEnd();
    void ResetAutoSelected();

    // --- Previews of the user interface (NpcSpinnyAvatar.cpp) ---
    void CreateSpinnyAvatar(AActor* Actor, INT NpcType);
    void DestroySpinnyAvatar(AActor* Actor);

    // The velocity, in grid units a second, of a record walking with its
    // speed class towards its destination.
    static void SetQueuedVelocity(_ZK_NpcAttribData& Data);
    // The speed class as the speed table holds it (60 and more move as 59).
    static BYTE SpeedClassOf(BYTE SpeedClass)
    {
        return SpeedClass > LAST_SPEED_CLASS ? LAST_SPEED_CLASS : SpeedClass;
    }

    // The NPC types by type number and the names in file order, with the
    // name ID's position (0xFFFF: none).
    TArray<_ZK_NpcClientDataType> NpcClientData;
    TArray<_ZK_NpcNameDataType> NpcNameData;
    TArray<WORD> NpcNameIndex;
    // The announced NPCs not built yet, oldest first; owned.
    TArray<_ZK_NpcAttribData*> LoadQueue;
    // The built NPCs by ID, in the order they came; owned.
    TMap<DWORD, FZkNpc*> NpcMap;
    TArray<DWORD> DeathQueue;

private:
    // Takes the queue entry out (and out of the ID count) and frees it.
    void FreeQueued(INT Index);
    _ZK_NpcAttribData* TakeQueued(INT Index);
    // The queue entry to build next: that ID's, or the first whose attack
    // mode is not 5 (else the first); INDEX_NONE when there is none.
    INT ChooseQueued(DWORD NpcID) const;
    // Builds the record's NPC and finishes it as the queue does.
    void BuildQueued(_ZK_NpcAttribData* Data);
    void WalkQueued();
    void DeleteNpc(FZkNpc* Npc);
    void SetAllHidden(bool bHidden);

    // How many queued records carry each ID: a built NPC's lookup then
    // skips the queue.
    TMap<DWORD, INT> QueuedIDs;
    FLOAT LoadElapsed{};
};
