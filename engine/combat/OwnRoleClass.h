// The own role record's fields that the skill gate and the learning
// requirements read besides those of OwnRoleFields.h.
#pragma once

#include "combat/OwnRoleFields.h"

namespace ZkOwnRole
{
enum : INT
{
    RoleIDByte = 1,         // 32-bit
    ClassByte = 99,         // 8-bit, 1 to 10 (the body type of the lobby record)
    MartialPointsByte = 248 // 32-bit
};
static_assert(offsetof(_ZK_RoleDataType, Lobby.RoleID) == RoleIDByte);
static_assert(offsetof(_ZK_RoleDataType, Lobby.BaseLook) + 2 == ClassByte);
static_assert(offsetof(_ZK_RoleDataType, Attrib.MartialPoints) == MartialPointsByte);

inline DWORD RoleID(const _ZK_RoleDataType& Role)
{
    return Role.Lobby.RoleID;
}
// The third byte of the lobby record's base look.
inline BYTE Class(const _ZK_RoleDataType& Role)
{
    return BYTE(Role.Lobby.BaseLook >> 16);
}
inline DWORD MartialPoints(const _ZK_RoleDataType& Role)
{
    return Role.Attrib.MartialPoints;
}
} // namespace ZkOwnRole
