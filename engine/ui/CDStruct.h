// The cooldown records of the UI data model: the common groups that block a
// whole class of actions and the entries of the per-item and per-art list.
#pragma once

#include "Core.h"

// The common cooldown groups. Groups 2, 3 and 5 are started with
// milliseconds, the others with seconds; nothing starts 0 and 1.
enum ECOMMONCDTIME_KIND : INT
{
    ECCD_Group0 = 0,
    ECCD_Group1 = 1,
    ECCD_Wugon = 2,       // a martial art's common delay
    ECCD_PetWugon = 3,    // a pet martial art's common delay
    ECCD_ItemAction = 4,  // an item action (always 80 seconds)
    ECCD_PetMedicine = 5, // a pet medicine's delay
    ECCD_MAX = 6,
};

// What a cooldown list entry stands for.
enum CDTIME_KIND : INT
{
    CDTIME_None = 0,
    CDTIME_Item = 1,  // by item ID
    CDTIME_Wugon = 2, // by martial-art ID
};

#pragma pack(push, 1)
// One running cooldown of the list.
struct CDStruct
{
    CDTIME_KIND Kind;
    WORD ID;
    BYTE TexIndex; // picture 0 (just started) to 59 (almost over); 59 when added
    FLOAT Total;   // seconds
    FLOAT Remaining;
};
#pragma pack(pop)
static_assert(sizeof(CDStruct) == 15);
