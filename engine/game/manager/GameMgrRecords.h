// Small records that the game manager holds by value: the titles, the click
// path turns, the destination flags, the anti-addiction times, and the two
// records of the own role that it allocates (the role record in
// RoleDataRecord.h; the bank record).
#pragma once

#include "Core.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"

#include <cstddef>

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

// The friendship record the game manager holds for the own role. Nothing
// reads its fields: the friend, enemy and blacklist lists are the society
// manager's.
struct _ZK_FriendShipData
{
    BYTE Reserved;
};

#pragma pack(push, 1)
// The own bank record: the money and the two item areas the server keeps for
// the role, the role bank of 40 slots and the rented bank of up to 160, of
// which the rented slots open five at a time.
struct _ZK_BankType
{
    enum
    {
        ROLE_SLOTS = 40,
        RENTED_SLOTS = 160,
    };
    BYTE Reserved[7];
    DWORD Money;
    WORD RentedItemCount; // items listed for the rented area
    WORD RoleItemCount;   // items in the role bank, at most 40
    BYTE RentedArea;      // as the full list brings it; nothing reads it
    WORD OpenRentedSlots; // at most 160
    _ZK_ObjType RoleBank[ROLE_SLOTS];
    _ZK_ObjType RentedBank[RENTED_SLOTS];
    BYTE RentedOpen[RENTED_SLOTS]; // 1 while rented slot i + 1 is open
    BYTE Mode;                     // which items the bank takes now
};
static_assert(sizeof(_ZK_BankType) == 4179);
static_assert(offsetof(_ZK_BankType, Money) == 7);
static_assert(offsetof(_ZK_BankType, RentedItemCount) == 11);
static_assert(offsetof(_ZK_BankType, RoleItemCount) == 13);
static_assert(offsetof(_ZK_BankType, RentedArea) == 15);
static_assert(offsetof(_ZK_BankType, OpenRentedSlots) == 16);
static_assert(offsetof(_ZK_BankType, RoleBank) == 18);
static_assert(offsetof(_ZK_BankType, RentedBank) == 818);
static_assert(offsetof(_ZK_BankType, RentedOpen) == 4018);
static_assert(offsetof(_ZK_BankType, Mode) == 4178);
#pragma pack(pop)

// The codes of the system messages whose state the game manager keeps: the
// anti-addiction times' show byte, the item shop's availability and the
// missing game points.
namespace ZkSystemNotice
{
// The anti-addiction times are also shown on the page.
constexpr BYTE AntiAddictionShown = 1;

// The item shop is open (any other value closes it).
constexpr BYTE ItemShopOpen = 1;

// No game points left: at the login, in the game.
constexpr BYTE NoPointsAtLogin = 1;
constexpr BYTE NoPointsInGame = 2;
} // namespace ZkSystemNotice
