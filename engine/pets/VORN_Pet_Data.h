// A pet slot record as the server sends it and the pet manager keeps it:
// 196 bytes, packed. Only the fields the fight and skill code read are
// named; the rest is kept as it came.
#pragma once

#include "CoreTypes.h"

#include "combat/LearnedMartialTypes.h"

#include <cstddef>

#pragma pack(push, 1)

struct VORN_Pet_Data
{
    enum
    {
        WUGONS = 18,
    };
    DWORD Serial;                 // 0
    WORD PetTypeID;               // 4: the "Pets_Val.dat" record; 0 an empty slot
    char Name[11];                // 6
    WORD LookItemID;              // 17
    WORD Level;                   // 19
    DWORD Exp;                    // 21
    WORD HP;                      // 25
    WORD MP;                      // 27
    DWORD SpiritExp;              // 29
    WORD SpiritLevel;             // 33
    WORD Value35;                 // 35
    WORD Attr[5];                 // 37
    BYTE DivineKind;              // 47: 1 a divine beast
    BYTE Bytes48To50[3];          // 48
    WORD AttrPoints;              // 51
    WORD EventMarks;              // 53
    VORN_Pet_Wugon Wugon[WUGONS]; // 55
    BYTE Equipment[3][20];        // 127
    BYTE ItemEffects[9];          // 187
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Data) == 196);
static_assert(offsetof(VORN_Pet_Data, Wugon) == 55);
static_assert(offsetof(VORN_Pet_Data, ItemEffects) == 187);
