// What the activity and guild action messages keep for the activity pages:
// the boat race's table, the guild battles' points, street battle values,
// camps and players. The pages give the values their meaning; they are
// kept as the server sends them, in the orders the messages store them.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// A boat of the boat race, found by its key.
struct FBoatRaceEntry
{
    DWORD Key;
    WORD Value1;
    WORD Value2;
};
// A player of the guild battle's list: a Big5 name of at most 14 bytes and
// a zero, a value and one byte the list does not use.
struct FGuildActionPlayer
{
    ANSICHAR Name[15];
    WORD Value;
    BYTE Unused;
};
#pragma pack(pop)
static_assert(sizeof(FBoatRaceEntry) == 8);
static_assert(sizeof(FGuildActionPlayer) == 18);

// A city point of the capture battle's list.
struct FGuildActionPoint
{
    FString Name;
    WORD Value{};
    BYTE Flag{};
};

struct FGuildActionState
{
    enum
    {
        PointCount = 6,
        ListSize = 10,
    };
    FGuildActionPoint PointList[ListSize];
    BYTE StreetBattleBlock[24]{};
    // 18 bytes, then the three sides' 9-byte blocks.
    BYTE StreetBattleInfo[45]{};
    BYTE StreetBattleHead[4]{};
    WORD TeamValues[3]{};
    BYTE StreetBattleMarks[4]{};
    BYTE StreetBattlePhase{};
    INT MassacreValues[2]{};
    // The owner of points 1 to 6 (0: none yet).
    BYTE PointOwners[PointCount]{};
    BYTE DragonState{};
    FGuildActionPlayer PlayerList[ListSize]{};
};
