// The information card of another player that "ZKGUI.JQ_CardInfo" shows:
// 732 bytes, zeroed before each fill; the numbers' meaning is the page's.
#pragma once

#include "CoreTypes.h"

#include "game/manager/RoleItemRecords.h"

#include <cstddef>

#pragma pack(push, 1)
struct FZkInfoCard
{
    enum
    {
        ITEMS = 16,
    };
    char Name[15]; // zero-terminated Big5
    char Text[21]; // zero-terminated Big5
    WORD W1;
    WORD W2;
    BYTE B1;
    BYTE Spare1;
    WORD W3;
    WORD W4;
    WORD W5;
    _ZK_ObjType Items[ITEMS];
    // Only the item ID and the next two bytes (both 250) are filled.
    _ZK_ObjType Looks[ITEMS];
    BYTE C[7];
    BYTE Spare2;
    DWORD D1;
    WORD D2;
    WORD D3;
    WORD D4;
    BYTE D5;
    BYTE Spare3;
    DWORD D6;
    BYTE Tail[20];
};
static_assert(sizeof(FZkInfoCard) == 732);
static_assert(offsetof(FZkInfoCard, Items) == 48);
static_assert(offsetof(FZkInfoCard, Looks) == 368);
static_assert(offsetof(FZkInfoCard, D1) == 696);
static_assert(offsetof(FZkInfoCard, Tail) == 712);
#pragma pack(pop)
