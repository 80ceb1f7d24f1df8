// The society manager's records of the player's circle (friends, enemies,
// the blacklist, fated ones, a trace request), of the MQ word table and of
// the alliance contests. Records laid out in wire or file fields are packed.
#pragma once

#include "Core.h"

// One friend; both relation flags are 1 while the list is clear.
struct FXQ_FriendDatum
{
    DWORD RoleID{};
    FString Name;
    BYTE Status{}; // 1 online, 0 offline, other values from the server
    WORD StatusValue{};
    BYTE Relation1{};
    BYTE Relation2{};
    WORD Level{};
    BYTE WeaponKind{};
};

struct FXQ_EnemyDatum
{
    DWORD RoleID{};
    FString Name;
    BYTE Status{};
    WORD StatusValue{};
};

struct FXQ_BlackDatum
{
    DWORD RoleID{};
    FString Name;
};

struct FXQ_FateDatum
{
    DWORD RoleID{};
    FString Name;
    WORD FatePoints{};
    WORD Value{};
    BYTE Value2{};
    BYTE bOnline{};
};

#pragma pack(push, 1)
// The trace-teleport request in progress (all zero when none).
struct FXQ_TraceDatum
{
    DWORD Target; // a role ID, or a small number for destination kinds
    BYTE Mode;    // 0 = none
    DWORD BagIndex;
    BYTE PayKind; // 0 items, 1 gold leaf
    DWORD ItemID1;
    DWORD ItemID2;
};

// One record of the MQ word file, as the file holds it.
struct FXQ_MQRecord
{
    BYTE Value1;
    BYTE Bytes[9];
    BYTE Value2;
    BYTE Value3;
    WORD Value4;
    WORD Value5;
    char Word[121]; // stored scrambled in the file
};
static_assert(sizeof(FXQ_MQRecord) == 137);

// A row of the king-alliance score board.
struct KingAllyScore
{
    WORD AllyID;
    TCHAR Name[15];
    WORD Score;
};
static_assert(sizeof(KingAllyScore) == 34);

// One participant's three values of the alliance challenge.
struct AllyCha_Evaluate
{
    DWORD RoleID;
    WORD Value1;
    WORD Value2;
    WORD Value3;
};
static_assert(sizeof(AllyCha_Evaluate) == 10);
#pragma pack(pop)
