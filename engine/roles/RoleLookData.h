// The look records of a role: the seven look bytes of a player, the role's
// look as the area message carries it (its 80 bytes and its statuses), and
// the load queue's record of a role that waits to be built.
#pragma once

#include <cstddef>

#include "Core.h"

#include "roles/RoleBaseLook.h"
#include "roles/status/FZkStatusArray.h"

#pragma pack(push, 1)
// A role's look in the wire layout of the area message, copied unchanged
// from the payload. Positions are grid offsets from the map's origin.
struct FZkRoleLookBytes
{
    enum
    {
        EQUIP_SLOTS = 16,
    };
    // Action states of the State byte.
    enum
    {
        STATE_Seated = 4,
        STATE_Meditating = 25,
        STATE_Dead = 44,
        STATE_Flying = 45,
        STATE_MountTransformed = 46,
    };
    DWORD RoleID;
    WORD X;
    WORD Y;
    BYTE Floor; // 0 terrain, else the floor of the map data
    _ZK_RoleBaseLook BaseLook;
    WORD Equip[EQUIP_SLOTS];
    WORD WeaponWDValue;
    WORD SecondWeaponWDValue;
    BYTE EquipAuraClass;
    BYTE EquipAuraLevel;
    BYTE Unused54;
    BYTE State;
    BYTE WeaponDrawn; // 0: the weapon is put away
    BYTE RobotItem;
    WORD MountItem; // 0: not riding
    BYTE Camp;
    WORD DisplayFlags;
    BYTE School;
    BYTE KungfuStatusLv;
    BYTE PKColorIndex;
    BYTE Unused66;
    BYTE AllyFlagMode;
    WORD PetNpcID;
    BYTE PKStatus;
    DWORD CoMountDriverID;
    WORD TitleID;
    BYTE FightingPoint;
    BYTE PartyIconStyle;
    BYTE BattleAuraClass;
};
static_assert(sizeof(FZkRoleLookBytes) == 80);
static_assert(offsetof(FZkRoleLookBytes, Equip) == 16);
static_assert(offsetof(FZkRoleLookBytes, State) == 55);
static_assert(offsetof(FZkRoleLookBytes, DisplayFlags) == 61);
static_assert(offsetof(FZkRoleLookBytes, CoMountDriverID) == 71);
static_assert(offsetof(FZkRoleLookBytes, BattleAuraClass) == 79);
#pragma pack(pop)

// The look of a role as the receive handler builds it: the 80 bytes, then
// the role's statuses (IDs only: times and parameters 0).
struct _ZK_RoleLookData : FZkRoleLookBytes
{
    FZkStatusArray Statuses;
};

// A role in the load queue: its look, and where it walks while it waits.
struct _ZK_RoleLoadQueData
{
    _ZK_RoleLookData Look;
    BYTE SpeedIndex; // 0 standing, else walking at this speed index
    WORD TargetX;
    WORD TargetY;
    FLOAT VelX; // grid units a second
    FLOAT VelY;
    // The exact grid position of a walking role (Look's X and Y are it,
    // rounded), so that short frames still move it.
    FLOAT PosX;
    FLOAT PosY;
};
