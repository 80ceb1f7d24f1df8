// Society: friends, masters and pupils, guilds and alliances, as the
// receive handlers report them.
#pragma once

#include "Core.h"

#include "society/SocietyOwnRecords.h"
#include "society/SocietyRanks.h"

// A guild member's call for help.
struct FXQ_GuildSOSDatum
{
    DWORD RoleID;
    WORD SceneNo;
    WORD X;
    WORD Y;
};

// The brief record of one alliance; the scene devices read its name.
struct FXQ_AllyBriefDatum
{
    TCHAR Name[15]{};
    BYTE ForceID{};
    DWORD FlagVer{};
    class UMaterial* FlagTex{};
    BYTE bFlagLoadTried{};
    DWORD FlagUpdateState{};
    WORD Score{};
    BYTE bValid{};
    BYTE ValueE{};
};

class ENGINE_API FXqSocietyMgr
{
public:
    // The best fate among the fated partners; 0 without any.
    WORD GetMaxFate() const;
    BYTE FatePartnerCount{}; // fated partners, 0 none
    BYTE bComboRequest{};    // set before the partners are asked for a combo
    FXqSocietyMgr();
    ~FXqSocietyMgr();
    FXqSocietyMgr(const FXqSocietyMgr&) = delete;
    FXqSocietyMgr& operator=(const FXqSocietyMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Whether the king-alliance activity runs.
    bool CheckInKingAllyActivity(INT Kind);
    // The war plates' scores and the alliance's flag picture (null: none).
    INT GetGuildScore(WORD GuildID);
    INT GetAllyScore(WORD AllyID);
    class UMaterial* GetAllyFlagTex(WORD AllyID);
    // Whether the current scene is an alliance challenge's.
    bool CheckInAllyChallengeScene();
    // Scene devices: an alliance's brief record (null when not stored), the
    // alliance that holds a kingdom device and a challenge device by event
    // ID (0: none), and the plain store of a brief record.
    FXQ_AllyBriefDatum* GetAllyBriefDatum(WORD AllyID);
    WORD GetKingAllyID(DWORD EventID);
    WORD GetAllyChallengeID(DWORD EventID);
    void SetAllyBriefDatum(WORD AllyID, const FXQ_AllyBriefDatum& Datum);
    enum
    {
        MAX_ALLY_ID = 1000
    };
    TArray<FXQ_AllyBriefDatum> AllyBrief;

    DWORD PupilID{};
    DWORD MasterID{};
    WORD PupilRespect{}; // set and read as a byte
    DOUBLE MasterTeachTime{};
    TArray<FXQ_GuildSOSDatum> GuildSOS;
    BYTE bKingAllyActivity{};

    // The names of a guild, an alliance and a sect, in a shared text buffer
    // that the next such call overwrites.
    const TCHAR* GetGuildName(WORD GuildID);
    const TCHAR* GetAllyName(WORD AllyID);
    const TCHAR* GetSectName(BYTE Sect);
    // The alliance a guild belongs to, 0 when none.
    WORD GetGuildAllyRelation(WORD GuildID);
    // The names of the ranks in a guild and in an alliance (the shared
    // buffer as above).
    const TCHAR* GetGuildRankName(EGuildRank Rank);
    const TCHAR* GetAllyRankName(EAllyRank Rank);
    // The force of an alliance (IDs below 1001), else 0.
    BYTE GetForceID(WORD AllyID);
    const FXQ_RoleGuildDatum& GetRoleGuildDatum() const { return RoleGuild; }
    FXQ_RoleAllyDatum& GetRoleAllyDatum() { return RoleAlly; }
    // The own sect's information, copied out and in.
    void GetRoleSectInfo(FXQ_SectInfo& Out) const { Out = RoleSect; }
    void SetRoleSectInfo(const FXQ_SectInfo& In) { RoleSect = In; }
    // The boss NPC's name of a school.
    const TCHAR* GetSectNPCBossName(BYTE School);
    // What the chat lines read of the lists (the chat code's block): the
    // blocked roles, and the Big5 names of friends and of guild and alliance
    // members (null for a role not listed).
    bool IsInBlackList(DWORD RoleID) const;
    // The blocked roles' IDs (the blacklist file's loader fills them).
    TArray<DWORD> BlockedRoles;
    const char* GetFriendName(DWORD RoleID) const;
    const char* GetGuildMemberName(DWORD RoleID) const;
    const char* GetAllyMemberName(DWORD RoleID) const;
    FXQ_RoleGuildDatum RoleGuild{};
    FXQ_SectInfo RoleSect{};
    FXQ_RoleAllyDatum RoleAlly{};

    // --- What the item use reads and writes: the friend list (each with
    // its online byte), and the enemy list's request state (1 asked; asked
    // only below 2) with the item use that asked for it.
    struct FFriendEntry
    {
        DWORD RoleID;
        BYTE bOnline;
    };
    TArray<FFriendEntry> Friends;
    bool IsMyFriend(DWORD RoleID) const;
    // The friend-list entry of that role, or null.
    const FFriendEntry* FindFriend(DWORD RoleID) const;
    BYTE EnemyListState{};
    WORD EnemyListItemID{};
    BYTE EnemyListBagSlot{};
};
