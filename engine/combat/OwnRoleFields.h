// The fields of the own role record (_ZK_RoleDataType) that the fight code
// reads. The record's parts are named (RoleDataRecord.h); the record bytes
// below stay for code and tests that address the record by byte.
#pragma once

#include "game/manager/GameMgrRecords.h"

#include <cstddef>
#include <cstring>

namespace ZkOwnRole
{
enum : INT
{
    LevelByte = 41,       // 16-bit
    LevelValueByte = 43,  // 32-bit, the maximum HP; the value after the level
    MaxMPByte = 47,       // 16-bit
    HPByte = 215,         // 32-bit
    MPByte = 219,         // 16-bit
    FatePointsByte = 221, // 16-bit (KD)
    RageByte = 225,       // 8-bit (SP)
    EquipmentByte = 310,  // 32 item slots of 20 bytes
    EquipmentSlotBytes = 20,
    LearnedByte = 7169, // entry e (1-255) at 7169 + 5 e: 16-bit art ID, then 3 bytes
    LearnedEntryBytes = 5,
    LearnedEntries = 256, // entry 0 is never used
};
static_assert(offsetof(_ZK_RoleDataType, Lobby.Level) == LevelByte);
static_assert(offsetof(_ZK_RoleDataType, Lobby.MaxHP) == LevelValueByte);
static_assert(offsetof(_ZK_RoleDataType, Lobby.MaxMP) == MaxMPByte);
static_assert(offsetof(_ZK_RoleDataType, Attrib.HP) == HPByte);
static_assert(offsetof(_ZK_RoleDataType, Attrib.MP) == MPByte);
static_assert(offsetof(_ZK_RoleDataType, Attrib.FatePoints) == FatePointsByte);
static_assert(offsetof(_ZK_RoleDataType, Attrib.Rage) == RageByte);
static_assert(offsetof(_ZK_RoleDataType, Equipment) == EquipmentByte);
static_assert(sizeof(_ZK_ObjType) == EquipmentSlotBytes);
static_assert(offsetof(_ZK_RoleDataType, Learned) == LearnedByte);
static_assert(sizeof(_ZK_LearnedWogon) == LearnedEntryBytes);
static_assert(INT(_ZK_RoleDataType::LEARNED_ENTRIES) == INT(LearnedEntries));

// A value of Width sizeof(T) at a record byte; little-endian, unaligned.
template <class T> T Read(const _ZK_RoleDataType& Role, INT Byte)
{
    T Value;
    std::memcpy(&Value, Role.Bytes + Byte, sizeof(T));
    return Value;
}

inline WORD Level(const _ZK_RoleDataType& Role)
{
    return Role.Lobby.Level;
}
inline DWORD LevelValue(const _ZK_RoleDataType& Role)
{
    return Role.Lobby.MaxHP;
}
inline DWORD HP(const _ZK_RoleDataType& Role)
{
    return Role.Attrib.HP;
}
inline WORD MP(const _ZK_RoleDataType& Role)
{
    return Role.Attrib.MP;
}
inline BYTE Rage(const _ZK_RoleDataType& Role)
{
    return Role.Attrib.Rage;
}
inline WORD FatePoints(const _ZK_RoleDataType& Role)
{
    return Role.Attrib.FatePoints;
}
// The item slot of equipment slot Slot (0 main weapon, 1 off-hand, 15 gem),
// as its bytes.
inline const BYTE* Equipment(const _ZK_RoleDataType& Role, INT Slot)
{
    return reinterpret_cast<const BYTE*>(&Role.Equipment[Slot]);
}
// The learned-list entry e (1-255), as its bytes.
inline const BYTE* Learned(const _ZK_RoleDataType& Role, INT Entry)
{
    return reinterpret_cast<const BYTE*>(&Role.Learned[Entry]);
}
// The martial art of learned-list entry e (1-255); 0 for an empty entry.
inline WORD LearnedWogonID(const _ZK_RoleDataType& Role, INT Entry)
{
    return Role.Learned[Entry].WogonID;
}
} // namespace ZkOwnRole
