// The UI settings record the script GUI package shares with the client: it
// takes the record's address and writes its fields by index, so the layout
// is fixed byte by byte (words unaligned at odd offsets, little-endian).
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
struct _XQUISetting
{
    BYTE Option[42]; // indexes 0 to 41
    BYTE Unused42[3];
    WORD Word44;
    WORD Word45;
    WORD Word46;
    BYTE Byte47;
    BYTE Unused52;
    BYTE PetStatusValue; // index 49: passed with the pet page's refresh
    BYTE Byte50;
    WORD Word51;
    BYTE Byte52;
    BYTE Byte53;
    BYTE Byte54;
    WORD RoleLevel; // index 55
    BYTE Byte56;
    BYTE Byte57;      // 1 from the model's construction
    BYTE AuctionFlag; // index 58: cleared by the auction's data reset
    BYTE Byte59;
    BYTE Byte60;
    BYTE Byte61;
};
#pragma pack(pop)
static_assert(sizeof(_XQUISetting) == 68);
static_assert(offsetof(_XQUISetting, Word44) == 45);
static_assert(offsetof(_XQUISetting, Byte47) == 51);
static_assert(offsetof(_XQUISetting, PetStatusValue) == 53);
static_assert(offsetof(_XQUISetting, Word51) == 55);
static_assert(offsetof(_XQUISetting, RoleLevel) == 60);
static_assert(offsetof(_XQUISetting, Byte56) == 62);
