// Small records that the game manager holds by value: the titles, the click
// path turns, the destination flags, the anti-addiction times, and the two
// records of the own role that it allocates (the role record in
// RoleDataRecord.h; the bank record a sized byte area whose fields come with
// the storage code).
#pragma once

#include "Core.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"

// A title the player can wear: read from "Pim_Title.dat"; the title map owns
// the records.
struct VORN_Title
{
    enum
    {
        NAME_LEN = 8,
        DESC_LEN = 60,
        TEXT1_LEN = 4,
        ICON_LEN = 15,
        ICON_RAISED = 109, // IconOffset of a title whose icon flag is 4
    };
    BYTE Reputation; // the reputation the title gives
    TCHAR Name[NAME_LEN + 1];
    FColor Color; // alpha 255
    BYTE Value;   // only the GUI package reads it
    TCHAR Desc[DESC_LEN + 1];
    TCHAR Text1[TEXT1_LEN + 1];
    TCHAR IconPackage[ICON_LEN + 1]; // package and name of the icon material
    TCHAR IconName[ICON_LEN + 1];
    BYTE IconOffset; // half of it raises the icon above the name plate
};

// One step of the title effects ("Pim_TitleEffect.dat"): both attribute pairs
// apply while the role's title value / 10 is at least Threshold.
struct VORN_TitleEffect
{
    WORD Threshold;
    BYTE Kind1;
    WORD Value1;
    BYTE Kind2;
    WORD Value2;
};

#pragma pack(push, 1)
// A point of a path on the map, as it travels to the server: grid X and Y,
// the floor and the contact value.
struct FI_PathTurn
{
    WORD X;
    WORD Y;
    WORD FloorID;
    WORD Contact;
};
static_assert(sizeof(FI_PathTurn) == 8);
#pragma pack(pop)

// A destination flag on the map (own and team).
struct _FZkDestFlag
{
    INT bSet;
    INT Unused0[3];
    INT X;
    INT Y;
    INT Unused1;
};

// A play time of the anti-addiction rules.
struct FI_AntiAddictionTime
{
    BYTE Minutes;
    INT Hours;
};

// The friendship record of the own role; its fields come with the friends code.
struct _ZK_FriendShipData
{
    BYTE Reserved;
};

#pragma pack(push, 1)
// The own bank record.
struct _ZK_BankType
{
    BYTE Bytes[4179];
};
static_assert(sizeof(_ZK_BankType) == 4179);
#pragma pack(pop)
