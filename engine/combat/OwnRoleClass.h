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

inline DWORD RoleID(const _ZK_RoleDataType& Role)
{
    return Read<DWORD>(Role, RoleIDByte);
}
inline BYTE Class(const _ZK_RoleDataType& Role)
{
    return Role.Bytes[ClassByte];
}
inline DWORD MartialPoints(const _ZK_RoleDataType& Role)
{
    return Read<DWORD>(Role, MartialPointsByte);
}
} // namespace ZkOwnRole
