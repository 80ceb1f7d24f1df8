// The fields of the own role record (_ZK_RoleDataType) that the fight code
// reads, by their record bytes; little-endian, read unaligned.
#pragma once

#include "game/manager/GameMgrRecords.h"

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

template <class T> T Read(const _ZK_RoleDataType& Role, INT Byte)
{
    T Value;
    std::memcpy(&Value, Role.Bytes + Byte, sizeof(T));
    return Value;
}

inline WORD Level(const _ZK_RoleDataType& Role)
{
    return Read<WORD>(Role, LevelByte);
}
inline DWORD LevelValue(const _ZK_RoleDataType& Role)
{
    return Read<DWORD>(Role, LevelValueByte);
}
inline DWORD HP(const _ZK_RoleDataType& Role)
{
    return Read<DWORD>(Role, HPByte);
}
inline WORD MP(const _ZK_RoleDataType& Role)
{
    return Read<WORD>(Role, MPByte);
}
inline BYTE Rage(const _ZK_RoleDataType& Role)
{
    return Role.Bytes[RageByte];
}
inline WORD FatePoints(const _ZK_RoleDataType& Role)
{
    return Read<WORD>(Role, FatePointsByte);
}
// The item slot of equipment slot Slot (0 main weapon, 1 off-hand, 15 gem).
inline const BYTE* Equipment(const _ZK_RoleDataType& Role, INT Slot)
{
    return Role.Bytes + EquipmentByte + EquipmentSlotBytes * Slot;
}
// The learned-list entry e (1-255).
inline const BYTE* Learned(const _ZK_RoleDataType& Role, INT Entry)
{
    return Role.Bytes + LearnedByte + LearnedEntryBytes * Entry;
}
} // namespace ZkOwnRole

static_assert(ZkOwnRole::LearnedByte + ZkOwnRole::LearnedEntryBytes * 255 + 4 == 8448);
