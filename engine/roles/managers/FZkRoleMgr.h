// The player roles of the scene, the own player among them, by role ID; the
// load queue of roles that came into sight but are not built yet; the online
// records of the roles the server reports; and the relays through which the
// receive messages reach the players.
#pragma once

#include "Core.h"

#include "society/SocietyRanks.h"

class AActor;
class APawn;
class FZkPlayer;
struct _ZK_RoleBaseLook;
struct _ZK_RoleLookData;
enum SkeletalAvatarType : INT;
enum AvatarPartType : INT;
struct _ZK_RoleLoadQueData;
struct _ZK_RoleOnlineData;

// The user's hide mode for other players (the game manager's
// ShowPlayerMode): whom CheckNeedHideBySysSet hides. Team mates stay shown
// by modes 1, 3 and 4.
enum class EShowPlayerMode : BYTE
{
    HideEveryone = 0,
    ShowTeamOnly = 1,
    ShowEveryone = 2,
    HideOwnGuild = 3,
    HideOwnAlliance = 4,
    HideOwnCamp = 5,
};

class ENGINE_API FZkRoleMgr
{
public:
    // Without a request the queue builds at most one role in this time.
    static constexpr FLOAT LoadInterval = 0.6f;
    // The scene whose players all wear the shadow suit.
    static constexpr WORD ShadowSuitScene = 1008;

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
    // The first player in map order with that name (Big5, byte for byte);
    // 0 when none.
    DWORD GetNearRoleIDbyName(const TCHAR* Name);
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

    // --- Relays of the server's updates (false: no such role) ---
    // The role (queued or built) walks towards the grid point / stops at it.
    bool PlayerSetMove(DWORD RoleID, BYTE Speed, WORD X, WORD Y);
    bool PlayerSetStop(DWORD RoleID, WORD X, WORD Y, BYTE Floor, bool bForce);
    // Item 0 takes the part off; a weapon part takes its enchant value.
    bool PlayerUseItem(DWORD RoleID, BYTE Part, WORD ItemID, WORD WDValue);
    bool PutOnEquipment(DWORD RoleID, WORD ItemID, INT Part);
    bool TakeOffEquipment(DWORD RoleID, INT Part);
    bool PlayerPlayEmotion(DWORD RoleID, BYTE Emotion);
    // 1 sit, 2 stand up, 3 meditate.
    bool PlayerSetSitStatus(DWORD RoleID, BYTE Posture);
    bool PlayerSheathe(DWORD RoleID, BYTE Value);
    void PlayerReborn(DWORD RoleID);
    // The passenger gets onto / off the driver's mount.
    void PlayerCoMount(DWORD PassengerID, DWORD DriverID);
    void PlayerDisCoMount(DWORD PassengerID, DWORD DriverID, WORD X, WORD Y, BYTE Floor);

    // --- The own player's requests, checked before they are sent ---
    void TriggerEmotion(BYTE Emotion);
    void TriggerSheathe();
    // Another player invites the own player onto its mount: a yes/no box,
    // or a refusal at once when a box is open already.
    void CoMountRequest(DWORD InviterID);
    static void CoMountRequestYes();
    static void CoMountRequestNo();

    void ResetAutoSelected();

    // --- The filter of the user's settings that hides other players ---
    // Hides every player, the own one too (cut-scenes).
    void HideAllPlayer();
    // Shows every player the filter lets through.
    void ShowAllPlayer();
    // The commands of HideOtherPlayers: both apply the filter to every
    // player; callers that map the user's hide mode send the second for
    // "hide everyone" and the first for the modes that keep the team shown.
    enum : BYTE
    {
        REFILTER_TeamShown = 1,
        REFILTER_HideEveryone = 2,
    };
    // Commands 1 and 2 apply the filter to every player; others do nothing.
    void HideOtherPlayers(BYTE Command);
    // Whether the user's settings keep this player hidden.
    bool CheckNeedHideBySysSet(FZkPlayer* Player);
    // The filter again for every other player (gathering states changed).
    void CheckNeedHideMinerStone();

    // --- The roles the server reports as online, in sight or not ---
    // Takes the record, or refuses it (false) when the role is listed
    // already: the caller then frees it.
    bool InsertOnline(_ZK_RoleOnlineData* Record);
    // Both always answer false.
    bool RemoveOnline(DWORD RoleID);
    bool RemoveAllOnline();
    bool IsPlayerOnline(DWORD RoleID);
    // The online role's Big5 name; an empty text for a role not listed.
    const char* GetNamebyRoleID(DWORD RoleID);
    // The first listed role with that name (Big5, byte for byte); 0 when none.
    DWORD GetRoleIDbyName(const TCHAR* Name);
    void SetOnlinePlayerPostCard(DWORD RoleID, BYTE Value);
    INT GetOnlinePlayerPostCard(DWORD RoleID);
    // A role's changes reach its record and, when in sight, its player.
    void SetOnlinePlayerParty(DWORD RoleID, BYTE School);
    void SetOnlinePlayerGuildID(DWORD RoleID, WORD GuildID);
    // A rank change drops the title until the next title message.
    void SetOnlinePlayerGuildRank(DWORD RoleID, EGuildRank Rank);
    void SetOnlinePlayerAllyRank(DWORD RoleID, EAllyRank Rank);
    // A Big5 title; null changes nothing.
    void SetOnlinePlayerTitle(DWORD RoleID, const char* Title);
    // The players of a dropped guild re-read its alliance (gone now).
    void GuildDeleted(WORD GuildID);

    // --- Alliances of the players in sight ---
    void UpdatePlayerAllyFlag(WORD Relation);
    void UpdateGuildPlayerAllyFlag(WORD GuildID);
    void SetPlayerAllyFlagVisible(bool bVisible);
    bool IsExistAllyPlayer(WORD Relation);
    void SetPlayerAllyID(WORD GuildID, WORD AllyID);
    void UpdatePlayerAllyInfo();

    // The aura class and level (Out[0], Out[1]) that the 15 equipment
    // entries and their enchant values earn.
    void CalcuItemAddDefForEquipEmitters(WORD* ItemIDs, WORD* WDValues, BYTE* Out);

    TMap<DWORD, FZkPlayer*>* GetZkPlayerHash() { return &PlayerHash; }
    TMap<DWORD, _ZK_RoleOnlineData*>* GetZkOnlinePlayerHash() { return &OnlinePlayerHash; }
    TArray<_ZK_RoleLoadQueData*>& GetZkRoleLoadQue() { return RoleLoadQue; }

    // The players in the order they came; the manager owns them.
    TMap<DWORD, FZkPlayer*> PlayerHash;

    // The user interface's preview of a role on Actor: the look and fifteen
    // items (weapons, skinned parts, skin variant items, mount), with the
    // weapons' enchants and the aura (two codes, or null) when bEnchant.
    void CreateSpinnyAvatar(AActor* Actor, _ZK_RoleBaseLook& Look, WORD* EquipIDs, bool bEnchant,
                            WORD WeaponID, WORD SecondWeaponID, WORD WeaponAddValue,
                            WORD SecondWeaponAddValue, BYTE* AuraCodes);
    // Strips a preview: its attached actors, mesh, skins and parts.
    void DestroySpinnyAvatar(AActor* Actor);

private:
    // Frees one player with its pawn; the game manager forgets it when it
    // was the own player.
    void FreePlayer(FZkPlayer* Player);
    // Deletes the players one by one from the front; the own player is kept
    // (under the ID 0) when bKeepOwn is set.
    void FreePlayers(bool bKeepOwn);
    // The index of the first queued record of that ID, or INDEX_NONE.
    INT FindQueued(DWORD RoleID) const;
    void FreeQueue();
    // The record that a periodic pass builds next.
    INT NextToLoad() const;
    bool MayLoad(DWORD RoleID) const;
    void LoadQueued(INT Index);
    void WalkQueued(FLOAT Seconds);
    // The preview's pieces.
    bool SpawnSpinnySkeletalAvatarPawn(AActor* Actor, _ZK_RoleBaseLook& Look, char* Variants);
    bool SpawnSpinnySkeletalAvatarPart(AActor* Actor, WORD ItemID, SkeletalAvatarType Slot,
                                       _ZK_RoleBaseLook& Look, char* Variants);
    bool SpawnSpinnyAttachedAvatarPart(AActor* Actor, WORD ItemID, AvatarPartType Part,
                                       _ZK_RoleBaseLook& Look, BYTE Level, BYTE EnchantPoints);
    BYTE SpawnSpinnyAvatarMount(AActor* Actor, WORD MountID, _ZK_RoleBaseLook Look, char* Variants,
                                AActor*& Rider);
    void SpawnSpinnyWeaponEnchantEmitter(AActor* Weapon, BYTE Level, BYTE EnchantPoints, BYTE WeaponKind,
                                         BYTE Gender);
    void SpawnSpinnyEquipEnchantEmitter(AActor* Actor, BYTE* AuraCodes, BYTE Gender);
    // The queue's ends, keeping the count of records of each ID.
    void Enqueue(_ZK_RoleLoadQueData* Record);
    _ZK_RoleLoadQueData* Dequeue(INT Index);
    // Stops the own player's path mover at the stop point.
    void StopOwnPath(FZkPlayer& Player, const FVector& Stop, BYTE Floor, bool bForce);
    // Sets the record's guild and its player's guild and alliance.
    void SetOnlinePlayerGuildID(_ZK_RoleOnlineData* Record, WORD GuildID);

    // Oldest first; the manager owns the records.
    TArray<_ZK_RoleLoadQueData*> RoleLoadQue;
    // How many queued records each role ID has, so that a lookup of a role
    // that is not queued does not scan the queue.
    TMap<DWORD, INT> QueuedIDs;
    TArray<DWORD> PlayerDeathQue;
    // The online records by role ID; the manager owns them.
    TMap<DWORD, _ZK_RoleOnlineData*> OnlinePlayerHash;
    // Seconds since the queue last built a role, and seconds the walking
    // queued roles have not moved yet.
    FLOAT LoadClock = 0.f;
    FLOAT QueueWalkClock = 0.f;
};
