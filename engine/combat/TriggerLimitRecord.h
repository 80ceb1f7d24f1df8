// A trigger limit of "Wogon3.dat" as stored there, packed: a condition on
// the own role that must hold before a martial art is sent.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct TriggerLimitRecord
{
    enum
    {
        TEXT_LEN = 62,
    };
    BYTE ID;
    BYTE Kind;           // the test, 1 to 6 or 8
    WORD StatusID;       // kinds 2 and 5; 0 none
    char Text[TEXT_LEN]; // the refusal, Big5; "^N" the art's name, "^S" the status's
};
#pragma pack(pop)

static_assert(sizeof(TriggerLimitRecord) == 66);
static_assert(offsetof(TriggerLimitRecord, Text) == 4);
