// Small records about the own player that the game manager keeps for the
// network handlers and the GUI package: the partner's record, team member
// positions, the positioner item's saved places, the treasure bag and the
// two data files read at start. Their layouts are the server's and the
// files', so they are packed.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// The partner's record as the server sends it; only the role ID is read here.
struct FI_MateData
{
    DWORD MateRoleID; // 0: no partner
    BYTE Data[116];
};
static_assert(sizeof(FI_MateData) == 120);

// A team member's position on the map as the server reported it.
struct FI_TeamerPosByServer
{
    WORD X;
    WORD Y;
    BYTE bValid;
    BYTE Spare;
};
static_assert(sizeof(FI_TeamerPosByServer) == 6);

// A saved teleport position of the positioner item (read by the GUI package).
struct FI_Positioner
{
    DWORD Place;
    WORD Extra;
};
static_assert(sizeof(FI_Positioner) == 6);

// An item slot of the treasure bag (the item slot record of the bag code);
// the slot is used when ItemID is not 0.
struct FI_TreasureBagSlot
{
    WORD ItemID;
    BYTE Data[18];
};
static_assert(sizeof(FI_TreasureBagSlot) == 20);

// "MHunterC.dat": a count, three header values and the records, kept for the
// GUI package.
struct FI_MHunterData
{
    enum
    {
        MAX_RECORDS = 254,
        RECORD_SIZE = 17,
    };
    WORD Count;
    WORD Header[3];
    BYTE Records[MAX_RECORDS][RECORD_SIZE];
};
#pragma pack(pop)

// Rank of a game master's name.
enum EZKGM_RANK
{
    ZKGM_None = 0,
    ZKGM_GM = 1,
};
