// Small records about the own player that the game manager keeps for the
// network handlers and the GUI package: the partner's record, team member
// positions, the positioner item's saved places and the two data files
// read at start. Their layouts are the server's and the
// files', so they are packed.
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// The own partner's record, filled by the marriage messages and the own
// attribute messages and read whole by the GUI package and the event
// conditions. What values 1 to 7 and the flag mean is theirs to know.
struct FI_MateData
{
    enum
    {
        NAME_UNITS = 15, // 14 characters and the terminator
    };
    DWORD MateRoleID; // 0: no partner
    TCHAR MateName[NAME_UNITS];
    WORD MateValue1;
    DWORD MateValue2;
    BYTE MateValue3[5];
    BYTE MateValue4[18];
    BYTE IntimacyLevel;
    WORD MateValue5;
    WORD MateValue6;
    BYTE MateValue7;
    BYTE MateFlag;
    // Not written by the client; kept as they are.
    BYTE Reserved[50];
};
static_assert(sizeof(FI_MateData) == 120);
static_assert(offsetof(FI_MateData, MateName) == 4);
static_assert(offsetof(FI_MateData, MateValue1) == 34);
static_assert(offsetof(FI_MateData, MateValue2) == 36);
static_assert(offsetof(FI_MateData, MateValue3) == 40);
static_assert(offsetof(FI_MateData, MateValue4) == 45);
static_assert(offsetof(FI_MateData, IntimacyLevel) == 63);
static_assert(offsetof(FI_MateData, MateValue5) == 64);
static_assert(offsetof(FI_MateData, MateValue6) == 66);
static_assert(offsetof(FI_MateData, MateValue7) == 68);
static_assert(offsetof(FI_MateData, MateFlag) == 69);
static_assert(offsetof(FI_MateData, Reserved) == 70);

// A team member's position on the map as the server reported it.
struct FI_TeamerPosByServer
{
    WORD X;
    WORD Y;
    BYTE bValid;
    BYTE Spare;
};
static_assert(sizeof(FI_TeamerPosByServer) == 6);

// A saved teleport position of the positioner item: three values kept as
// the server sent them, for the positioner page (read by the GUI package).
struct FI_Positioner
{
    WORD Values[3];
};
static_assert(sizeof(FI_Positioner) == 6);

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
