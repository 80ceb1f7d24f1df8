// A status value of "StatusValue.dat" as stored there, packed;
// StatusValueTable of FZkFightMgr reads them. Columns follow the fields.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct StatusValueRecord
{
    WORD ID;              // 0, column 1
    WORD Desc3;           // 2, column 3
    WORD Amount;          // 4, column 4: the item-delay reduction
    WORD TimeFactor;      // 6, column 5: formula of the status's active time
    WORD Desc6And7[2];    // 8, columns 6-7
    BYTE EffectKinds[3];  // 12, columns 8-10: attribute kinds
    WORD EffectValues[3]; // 15, columns 11-13
};
#pragma pack(pop)

static_assert(sizeof(StatusValueRecord) == 21);
