// A totem of "Totem.dat" as stored there, packed; TotemTable of FZkFightMgr
// reads them. Columns (the designers' numbers) follow the fields; fields
// named Desc... are read only as formula IDs by the description texts.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TotemRecord
{
    WORD ID;             // 0, column 1
    BYTE Look;           // 2, column 3: chooses the totem's mesh
    BYTE Desc4;          // 3, column 4
    WORD Desc5To8[4];    // 4, columns 5-8
    WORD StatusID;       // 12, column 9: applied by the totem
    WORD StatusValueID;  // 14, column 10
    WORD Desc11;         // 16, column 11
    WORD Value12;        // 18, column 12
    WORD Emitters[2];    // 20, columns 13-14: "L%03db"
    WORD Desc15;         // 24, column 15
    WORD HitValue;       // 26, column 16: passed with each hit
    WORD FurtherEmitter; // 28, column 17
};
#pragma pack(pop)

static_assert(sizeof(TotemRecord) == 30);
