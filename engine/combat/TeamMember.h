// One place of the team as the team windows show it: who the member is,
// its values as the team messages give them, whether it is online and how
// it looks for the portrait.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
// A member's appearance for the team portrait, copied whole.
struct _ZK_TeamMemberLook
{
    BYTE Bytes[13];
};
#pragma pack(pop)
static_assert(sizeof(_ZK_TeamMemberLook) == 13);

// Team modes: bit 0 shares experience and martial points evenly, bit 1
// gives items at random.
enum eTeamExpMode : INT
{
    ETEM_Alone = 0,
    ETEM_ShareValues = 1,
    ETEM_RandomItems = 2,
    ETEM_ShareAll = 3,
};

struct FZkTeamMember
{
    DWORD RoleID{};
    char Name[64]{}; // Big5, up to 63 bytes and a terminator
    BYTE Party{};    // from the role's online record when it joined
    DWORD CurHP{};
    DWORD MaxHP{};
    WORD CurMP{};
    WORD MaxMP{};
    WORD Level{};
    WORD SceneID{};
    BYTE bOnline{};
    FLOAT OfflineTime{}; // seconds since it went offline; 0 while online
    _ZK_TeamMemberLook Look{};
    BYTE bLookChanged{};
};

#pragma pack(push, 1)
// The team search lists, kept as they arrive for the GUI package.
struct FZkTeamSearchEntry
{
    DWORD RoleID;
    WORD Value;
    BYTE First;
    BYTE Second;
};
struct FZkUnteamedEntry
{
    DWORD RoleID;
    WORD Value;
    BYTE First;
};
#pragma pack(pop)
static_assert(sizeof(FZkTeamSearchEntry) == 8);
static_assert(sizeof(FZkUnteamedEntry) == 7);
