// The player's own guild and alliance records as the society manager keeps
// them, each all zero while the player has none. Flag n (1 to 320) of the
// static flags is bit (n mod 8) of byte (n - 1) / 8. The parts after the
// names come with the guild and alliance code.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
// A numbered counter of a guild or an alliance (flag ID 0: a free slot).
struct FXQ_GADynamicFlag
{
    WORD FlagID;
    BYTE Value;
    BYTE Value2;
    DWORD Value3;
};
static_assert(sizeof(FXQ_GADynamicFlag) == 8);

struct FXQ_RoleGuildDatum
{
    enum
    {
        DYNAMIC_FLAGS = 30,
    };
    BYTE StaticFlag[40];
    FXQ_GADynamicFlag DynamicFlag[DYNAMIC_FLAGS];
    WORD GuildID; // 0 = no guild
    WORD AllyID;
    BYTE DataValue;
    BYTE Level; // 1 to 10
    TCHAR Name[15];
};

struct FXQ_RoleAllyDatum
{
    enum
    {
        DYNAMIC_FLAGS = 100,
    };
    BYTE Unused[401];
    BYTE StaticFlag[40];
    FXQ_GADynamicFlag DynamicFlag[DYNAMIC_FLAGS];
    WORD AllyID; // 0 = no alliance
    BYTE Level;  // 1 to 10
    TCHAR Name[15];
};

// The own sect's information; the role manager fills its boss NPC's name.
struct FXQ_SectInfo
{
    enum
    {
        BOSS_LEN = 16,
    };
    BYTE Head[5];
    TCHAR BossName[BOSS_LEN];
};
#pragma pack(pop)

// Whether static flag n of a record's 40 flag bytes is set (none outside 1 to 320).
inline bool IsSocietyStaticFlagSet(const BYTE (&Flags)[40], WORD Flag)
{
    if (Flag < 1 || Flag > 320)
        return false;
    return (Flags[(Flag - 1) / 8] >> (Flag % 8)) & 1;
}
