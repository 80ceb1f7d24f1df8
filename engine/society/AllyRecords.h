// The alliance records the society manager keeps: the player's own alliance
// in full (its member guilds and their members), a brief record of every
// alliance on the server, the applications to join, and the fixed table of
// alliance levels. Slot 0 of the guild and member arrays is never used, so
// slot numbers are the 1-based numbers the server sends.
#pragma once

#include "CoreTypes.h"

#include "society/SocietyOwnRecords.h"

#pragma pack(push, 1)
// One member of a member guild (role ID 0: a free slot). Values A to D are
// carried by the alliance messages and shown by the society page.
struct FXQ_AllyMemberDatum
{
    enum
    {
        NAME_LEN = 15,  // 14 characters
        TITLE_LEN = 11, // 10 characters
    };
    DWORD RoleID;
    TCHAR Name[NAME_LEN];
    TCHAR Title[TITLE_LEN]; // conferred by the alliance
    BYTE ValueA;
    DWORD GuildRank; // EGuildRank in his own guild; 1 is the guild master
    WORD ValueB;     // the low half of a 32-bit wire field
    WORD Donate1;
    WORD Donate2;
    WORD Donate3;
    WORD ValueC;
    BYTE Unused;
    BYTE ValueD;
};
static_assert(sizeof(FXQ_AllyMemberDatum) == 73);

// One member guild (guild ID 0: a free slot).
struct FXQ_AllyGuildDatum
{
    enum
    {
        NAME_LEN = 11, // 10 characters
        MEMBERS = 34,  // slots 1 to 33
    };
    WORD GuildID;
    TCHAR GuildName[NAME_LEN];
    FXQ_AllyMemberDatum Member[MEMBERS];
    DWORD Reputation; // the guild's share of the alliance reputation
    DWORD DonateSum1; // sums of the members' donation counters, on request
    DWORD DonateSum2;
    DWORD DonateSum3;
    DWORD AllyRank; // EAllyRank held by this guild's master
};
static_assert(sizeof(FXQ_AllyGuildDatum) == 2526);

// The player's own alliance, all zero while his guild is in none.
struct FXQ_RoleAllyDatum
{
    enum
    {
        DYNAMIC_FLAGS = 100,
        NAME_LEN = 15,      // 14 characters
        BULLETIN_LEN = 401, // 400 characters
        GUILDS = 11,        // slots 1 to 10
    };
    BYTE Unused[401];
    BYTE StaticFlag[40]; // flags 1 to 320
    FXQ_GADynamicFlag DynamicFlag[DYNAMIC_FLAGS];
    WORD AllyID; // 0 = no alliance
    BYTE Level;  // 1 to 10
    TCHAR Name[NAME_LEN];
    TCHAR Bulletin[BULLETIN_LEN];
    DWORD LeaderID; // the leader's role ID
    WORD LeaderGuildID;
    BYTE Unused2[24];
    FXQ_AllyGuildDatum Guild[GUILDS];
    DWORD Money; // the warehouse money as last sent
    WORD ValueW1;
    BYTE ValueB1;
    DWORD Reputation; // computed from the guilds' shares, never sent
    DWORD ValueD1;
    BYTE ValueB2;
    BYTE ValueB3;
    BYTE ValueB4;
    WORD ValueW2;
};
static_assert(sizeof(FXQ_RoleAllyDatum) == 29912);

// A guild applying to join the player's alliance (guild ID 0: free).
struct FXQ_AllyApplyDatum
{
    WORD GuildID;
    BYTE Unused[2];
    TCHAR GuildName[15];
    BYTE Value[3]; // shown by the society page
};
static_assert(sizeof(FXQ_AllyApplyDatum) == 37);

// One row of the alliance level table; the interface gives the columns
// their meaning.
struct FXQ_AllyLevelInfo
{
    BYTE Value1;
    DWORD Value2;
    DWORD Value3;
    DWORD Value4;
    DWORD Value5;
    DWORD Value6;
    BYTE Value7;
};
static_assert(sizeof(FXQ_AllyLevelInfo) == 22);

// A row of an alliance ranking, ordered by its sort key.
struct JQ_AllySort
{
    DWORD Value1;
    DWORD Value2;
    WORD Value3;
    DWORD SortKey;
};
static_assert(sizeof(JQ_AllySort) == 14);
#pragma pack(pop)

// Where an alliance's flag image stands against the version known of it.
enum EXQ_ALLYFLAG_UPDATE_TYPE : DWORD
{
    XQ_ALLYFLAG_Current = 0, // the image held (or none) is the version's
    XQ_ALLYFLAG_NewVer = 1,  // a newer version is known
    XQ_ALLYFLAG_Asked = 2,   // the cache held an older one; the server is asked
};

// The brief record of one alliance on the server. It holds the flag
// texture's address, so its size follows the pointer's.
struct FXQ_AllyBriefDatum
{
    TCHAR Name[15]{}; // 14 characters
    BYTE ForceID{};
    DWORD FlagVer{};
    class UTexture* FlagTex{};
    BYTE bFlagLoadTried{};
    DWORD FlagUpdateState{};
    WORD Score{};
    BYTE bValid{}; // 1 for a stored alliance
    BYTE ValueE{};
};

// The limits of the alliance records.
enum
{
    ALLY_MAX_ID = 1000,    // alliance IDs 0 to 1,000
    ALLY_MAX_GUILDS = 10,  // guild slots 1 to 10
    ALLY_MAX_MEMBERS = 33, // member slots 1 to 33
    ALLY_MAX_LEVEL = 10,   // levels 1 to 10
    ALLY_MAX_APPLIES = 10, // applications
    ALLY_WAREHOUSE_SLOTS = 120,
    ALLY_WH_POWERS = 21, // warehouse rights; slot 20 is the leader's
};
