// The guild records of the society manager: the player's own guild with its
// members, flags and applications, the brief record of every guild on the
// server, the convening orders, the guild board and the fixed level table.
// Records laid out in the wire's or the pages' fields are packed.
#pragma once

#include "CoreTypes.h"

#include "items/_XQ_ServerTime.h"

#include "society/SocietyOwnRecords.h"
#include "society/SocietyRanks.h"

#pragma pack(push, 1)
// One guild on the server, indexed by guild ID.
struct FXQ_GuildBriefDatum
{
    TCHAR Name[15]; // at most 14 characters
    WORD AllyID;    // 0 = none
    BYTE bValid;    // 1 stored, 0 an empty slot
    WORD Score;
    BYTE Value1, Value2, Value3; // shown by the pages
};

// One member of the player's guild (role ID 0: a free slot). The values A
// to H are shown by the society page.
struct FXQ_GuildMemberDatum
{
    DWORD RoleID;
    TCHAR Name[15];  // at most 14 characters
    TCHAR Title[11]; // at most 10 characters
    DWORD Rank;      // EGuildRank
    BYTE ValueA;
    WORD ValueB, ValueC, ValueD;
    WORD ValueE;
    WORD ValueF;
    BYTE ValueG;
    BYTE ValueH;
};
static_assert(sizeof(FXQ_GuildMemberDatum) == 73);

// One application to the player's guild (role ID 0: a free record).
struct FJQ_ApplyMember
{
    DWORD RoleID;
    TCHAR Name[15];
    WORD ValueA;
    WORD ValueB;
    BYTE ValueC;
};
static_assert(sizeof(FJQ_ApplyMember) == 39);

// The player's guild, all zero while the player has none.
struct FXQ_RoleGuildDatum
{
    enum
    {
        DYNAMIC_FLAGS = 30,
        MEMBER_SLOTS = 34, // slot 0 is never used
        APPLICATIONS = 30,
        NAME_CHARS = 15,
        BULLETIN_CHARS = 401,
        INTRO_CHARS = 101,
    };
    BYTE StaticFlag[40];
    FXQ_GADynamicFlag DynamicFlag[DYNAMIC_FLAGS];
    WORD GuildID; // 0 = no guild
    WORD AllyID;
    BYTE DataValue; // the value after the alliance ID
    BYTE Level;     // 1 to 10
    TCHAR Name[NAME_CHARS];
    TCHAR Bulletin[BULLETIN_CHARS];
    DWORD LeaderID;
    DWORD MyRank; // EGuildRank, the own rank as the member slot holds it too
    FXQ_GuildMemberDatum Member[MEMBER_SLOTS];
    DWORD Money;      // the coffer
    DWORD SOSMinutes; // convening minutes left, counted down once a minute
    DWORD Reputation;
    DWORD ReputationValue; // the value after the reputation
    _XQ_ServerTime LastRescueTime;
    FJQ_ApplyMember Apply[APPLICATIONS];
    TCHAR Intro[INTRO_CHARS];
    BYTE IntroValue;
    BYTE LastValue;
};

// A row of the fixed guild level table.
struct FXQ_GuildLevelInfo
{
    BYTE MemberLimit;
    DWORD V1;
    DWORD Reputation; // needed to reach this level
    DWORD V3;
};

// One convening order received as a call for help.
struct FXQ_GuildSOSDatum
{
    DWORD RoleID; // the convener
    TCHAR Name[15];
    WORD SceneNo;
    DWORD X;
    DWORD Y;
    FLOAT Age; // seconds since it arrived, kept by the client
};
static_assert(sizeof(FXQ_GuildSOSDatum) == 48);

// One message of the guild board (number 0: free).
struct FXQ_GuildMsgDatum
{
    BYTE Number; // 1 to 50
    WORD Sort1;
    BYTE Sort2;
    BYTE Sort3;
    char Author[15]; // Big5
    char Text[101];  // Big5, at most 100 bytes and a NUL
};
static_assert(sizeof(FXQ_GuildMsgDatum) == 121);

// An element of the guild ranking sort.
struct JQ_GuildSort
{
    DWORD GuildID;
    DWORD SortValue;
};
static_assert(sizeof(JQ_GuildSort) == 8);
#pragma pack(pop)
