// The record the client keeps for each role the server reports as online:
// the names, guild and ranks that messages everywhere show for a role that
// may be out of sight. The login messages build it; the role manager keeps
// it.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
struct _ZK_RoleOnlineData
{
    enum
    {
        NAME_LEN = 15, // 14 Big5 bytes and the terminator
        TITLE_LEN = 11,
    };
    DWORD RoleID;
    char Name[NAME_LEN];
    char SubName[NAME_LEN]; // the second text of the name plate
    WORD GuildID;           // 0: no guild
    INT GuildRank;
    INT AllyRank;
    TCHAR Title[TITLE_LEN];
    BYTE PostCard;
    BYTE School;
    DWORD OnlineValue;
    BYTE OnlineFlag;
};
#pragma pack(pop)
static_assert(sizeof(_ZK_RoleOnlineData) == 73);
