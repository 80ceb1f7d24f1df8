// The records that the guild and the alliance share (the numbered counters
// and the static flag rule), and the own sect's information. The guild's
// own records are in GuildRecords.h, the alliance's in AllyRecords.h.
// Flag n (1 to 320) of the static flags is bit (n mod 8) of byte (n - 1) / 8.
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

// One role of the own sect's circle (role ID 0: the place is empty).
struct FXQ_SectMemberInfo
{
    DWORD RoleID;
    TCHAR Name[12];
    WORD ServerLine; // 0 while offline
    BYTE Respect;
};
static_assert(sizeof(FXQ_SectMemberInfo) == 31);

// The own sect's information; the role manager fills its boss NPC's name.
// The circle: the master, the fellow disciple and two pupils, in this order.
struct FXQ_SectInfo
{
    enum
    {
        BOSS_LEN = 16,
        MASTER = 0,
        FELLOW = 1,
        PUPIL1 = 2,
        PUPIL2 = 3,
    };
    BYTE Head[5];
    TCHAR BossName[BOSS_LEN];
    BYTE Unused;
    BYTE ValueA; // compared by the event conditions about the master
    BYTE ValueB;
    FXQ_SectMemberInfo Circle[4];
};

// The relation of a role to the player in the own sect.
enum ESectionRank : BYTE
{
    SECTION_None = 0,
    SECTION_Pupil = 1,
    SECTION_Master = 2,
    SECTION_Fellow = 3,
};
#pragma pack(pop)

// Whether static flag n of a record's 40 flag bytes is set (none outside 1 to 320).
inline bool IsSocietyStaticFlagSet(const BYTE (&Flags)[40], WORD Flag)
{
    if (Flag < 1 || Flag > 320)
        return false;
    return (Flags[(Flag - 1) / 8] >> (Flag % 8)) & 1;
}

// Sets or clears static flag n (nothing outside 1 to 320).
inline void SetSocietyStaticFlag(BYTE (&Flags)[40], WORD Flag, BYTE bOn)
{
    if (Flag < 1 || Flag > 320)
        return;
    const BYTE Bit = static_cast<BYTE>(1u << (Flag % 8));
    BYTE& Byte = Flags[(Flag - 1) / 8];
    Byte = bOn ? static_cast<BYTE>(Byte | Bit) : static_cast<BYTE>(Byte & ~Bit);
}
