// One role of the account as the lobby keeps it: the 207-byte record that the
// server sends in the role list, with its texts made zero-terminated in place;
// also the leading part of the own role's full record.
#pragma once

#include "CoreTypes.h"
#include "roles/RoleBaseLook.h"

#include <cstddef>

#pragma pack(push, 1)
struct _ZK_RoleLobbyData
{
    enum
    {
        SIZE = 207,
        NAME_LEN = 15,     // 14 Big5 bytes and the terminator
        SUB_NAME_LEN = 21, // 20 Big5 bytes and the terminator
        EQUIP_NUM = 14,
        EQUIP_VALUE_NUM = 15,
    };
    BYTE Slot;                  // 0: 1..3, 0 for an empty entry
    DWORD RoleID;               // 1
    char Name[NAME_LEN];        // 5: zero-terminated Big5
    char SubName[SUB_NAME_LEN]; // 20: the nickname, zero-terminated
    WORD Level;                 // 41
    DWORD MaxHP;                // 43: the first blood bar's limit
    WORD MaxMP;                 // 47: the second bar's limit
    WORD GuildID;               // 49: 0 = none; copied into the role shown
    union
    {
        BYTE GuildRank;  // 51 of the own role's record
        char Text51[15]; // 51 of a lobby record: a lobby text, cut to 14
    };
    WORD AllianceID; // 66: 0 = none
    union
    {
        BYTE AllianceRank; // 68 of the own role's record
        char Text68[15];   // 68 of a lobby record: a lobby text, cut to 14
    };
    BYTE Unknown83[3];
    char Text86[11];       // 86: a lobby text, cut to 10
    _ZK_RoleBaseLook Look; // 97: one look choice a byte; the gender first, the body type third
    WORD EquipIDs[EQUIP_NUM];
    WORD EquipValues[EQUIP_VALUE_NUM][2];
    BYTE Unknown192[4];
    BYTE EventStartKnown; // 196: 0 lets the faction choose the event start value
    BYTE Faction;         // 197: 0..5, the role's party
    WORD CostumeFlags;    // 198
    WORD Year;            // 200: the creation date
    BYTE Month;
    BYTE Day;
    BYTE Unknown204[2];
    BYTE Restriction; // 206: matched by the achievements' role restriction

    BYTE Gender() const { return Look.Gender; }
    // The body type that the skills and the NPCs built in the role's look read.
    BYTE BodyType() const { return Look.FaceStyle; }
};
static_assert(sizeof(_ZK_RoleLobbyData) == _ZK_RoleLobbyData::SIZE);
static_assert(offsetof(_ZK_RoleLobbyData, SubName) == 20);
static_assert(offsetof(_ZK_RoleLobbyData, Level) == 41);
static_assert(offsetof(_ZK_RoleLobbyData, MaxHP) == 43);
static_assert(offsetof(_ZK_RoleLobbyData, MaxMP) == 47);
static_assert(offsetof(_ZK_RoleLobbyData, RoleID) == 1);
static_assert(offsetof(_ZK_RoleLobbyData, GuildID) == 49);
static_assert(offsetof(_ZK_RoleLobbyData, GuildRank) == 51);
static_assert(offsetof(_ZK_RoleLobbyData, AllianceID) == 66);
static_assert(offsetof(_ZK_RoleLobbyData, AllianceRank) == 68);
static_assert(offsetof(_ZK_RoleLobbyData, Text86) == 86);
static_assert(offsetof(_ZK_RoleLobbyData, Look) == 97);
static_assert(offsetof(_ZK_RoleLobbyData, Look.FaceStyle) == 99);
static_assert(offsetof(_ZK_RoleLobbyData, EquipIDs) == 104);
static_assert(offsetof(_ZK_RoleLobbyData, EquipValues) == 132);
static_assert(offsetof(_ZK_RoleLobbyData, EventStartKnown) == 196);
static_assert(offsetof(_ZK_RoleLobbyData, Faction) == 197);
static_assert(offsetof(_ZK_RoleLobbyData, Year) == 200);
static_assert(offsetof(_ZK_RoleLobbyData, Restriction) == 206);
#pragma pack(pop)
