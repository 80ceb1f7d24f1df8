// An ultra attack of "UltraAttack.dat" as stored there, packed;
// UltraAttackTable of FZkFightMgr reads them. Columns follow the fields.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct UltraAttackStep
{
    BYTE Flag;
    char Anim[11]; // zero-terminated
};

struct UltraAttackRecord
{
    BYTE ID;                   // 0, column 1
    WORD Desc3;                // 1, column 3
    BYTE LastStep;             // 3, column 4
    WORD StepMillis;           // 4, column 5
    WORD Desc6;                // 6, column 6
    WORD CastEmitter;          // 8, column 7: 0 none
    BYTE CastParam;            // 10, column 8
    WORD HitEffects[4];        // 11, columns 9-12
    UltraAttackStep Steps[20]; // 19: step k at byte 7 + 12 k
};
#pragma pack(pop)

static_assert(sizeof(UltraAttackRecord) == 259);
