// The player roles of the scene, the own player among them, by role ID, and
// the load queue of roles that came into sight but are not built yet.
#pragma once

#include "Core.h"

class APawn;
class FZkPlayer;
struct _ZK_RoleLookData;
struct _ZK_RoleLoadQueData;
struct _ZK_RoleOnlineData;

class ENGINE_API FZkRoleMgr
{
public:
    // Without a request the queue builds at most one role in this time.
    static constexpr FLOAT LoadInterval = 0.6f;

    FZkRoleMgr();
    ~FZkRoleMgr();
    FZkRoleMgr(const FZkRoleMgr&) = delete;
    FZkRoleMgr& operator=(const FZkRoleMgr&) = delete;

    // Deletes the players that asked for it, then, while the own pawn
    // exists, ticks every player and builds from the load queue.
    void Tick(FLOAT DeltaSeconds);

    // The player with that role ID, built at once when it waits in the load
    // queue; or null.
    FZkPlayer* GetPlayerbyID(DWORD RoleID);
    // The built player alone (the queue is not consulted).
    FZkPlayer* GetPlayerHashbyID(DWORD RoleID);
    APawn* GetPawnbyRoleID(DWORD RoleID);
    bool IsPlayerOnline(DWORD RoleID);
    // Queues a role for building; the caller keeps its record.
    void PutRoletoQue(_ZK_RoleLookData* Look);
    // Builds the player of a look record with its pawn, standing on its
    // cell, and adds it; null when it can't be built. The caller keeps its
    // record.
    FZkPlayer* InsertPlayer(_ZK_RoleLookData* Look);
    // Adds a player made elsewhere under its role ID; the manager owns it.
    void AddPlayer(FZkPlayer* Player);
    // Drops the queued record or deletes the player (with its pawn) of that
    // ID; false when there is neither.
    bool RemovePlayer(DWORD RoleID);
    // The player is deleted at the start of the next tick (a player must
    // not be deleted inside its own code).
    void EnqueuePlayerDeath(DWORD RoleID);
    void RemoveAllPlayer();
    // Like RemoveAllPlayer, but the own player stays, under the key and role
    // ID 0 until its next area message.
    void RemoveOtherPlayer();
    // Builds a role from the queue: the one of that ID at once, or with ID
    // 0 the next one when LoadInterval has passed. Walking queued roles move
    // on meanwhile.
    void CheckLoad(FLOAT DeltaSeconds, DWORD RoleID);
    // The role (queued or built) walks towards the grid point / stops at it.
    bool PlayerSetMove(DWORD RoleID, BYTE Speed, WORD X, WORD Y);
    bool PlayerSetStop(DWORD RoleID, WORD X, WORD Y, BYTE Floor, bool bForce);
    void PlayerReborn(DWORD RoleID);
    void ResetAutoSelected();
    void HideAllPlayer();
    void ShowAllPlayer();
    // Hides the other players' pawns in the modes 1 and 2 of the
    // player-display setting.
    void HideOtherPlayers(BYTE Mode);
    // Whether the user's settings keep this player hidden.
    bool CheckNeedHideBySysSet(FZkPlayer* Player);

    // The roles the server reports as online, in sight or not. InsertOnline
    // takes the record, or refuses it (false) when the role is listed
    // already: the caller then frees it.
    bool InsertOnline(_ZK_RoleOnlineData* Record);
    bool RemoveOnline(DWORD RoleID);
    // The online role's Big5 name; an empty text for a role not listed.
    const char* GetNamebyRoleID(DWORD RoleID);

    TMap<DWORD, FZkPlayer*>* GetZkPlayerHash() { return &Players; }
    TArray<_ZK_RoleLoadQueData*>& GetZkRoleLoadQue() { return RoleLoadQue; }

    // The players in the order they came; the manager owns them.
    TMap<DWORD, FZkPlayer*> Players;

private:
    // Frees one player with its pawn; the game manager forgets it when it
    // was the own player.
    void FreePlayer(FZkPlayer* Player);
    // The index of the first queued record of that ID, or INDEX_NONE.
    INT FindQueued(DWORD RoleID) const;
    void FreeQueue();
    // The record that a periodic pass builds next.
    INT NextToLoad() const;
    bool MayLoad(DWORD RoleID) const;
    void LoadQueued(INT Index);
    void WalkQueued(FLOAT Seconds);
    // Stops the own player's path mover at the stop point.
    void StopOwnPath(FZkPlayer& Player, const FVector& Stop, BYTE Floor, bool bForce);

    // Oldest first; the manager owns the records.
    TArray<_ZK_RoleLoadQueData*> RoleLoadQue;
    TArray<DWORD> PlayerDeathQue;
    // Seconds since the queue last built a role, and seconds the walking
    // queued roles have not moved yet.
    FLOAT LoadClock = 0.f;
    FLOAT QueueWalkClock = 0.f;
};
