// The card of the role the player looks at (a proposal page shows the
// proposer's looks from it): 732 bytes, of which the client fills the
// values and looks below; the rest belongs to the pages.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct FZkRoleCard
{
    enum
    {
        LOOK_SLOTS = 16,
    };
    WORD Values[5];               // the first, second ... fifth value
    BYTE Looks[6];                // the six look bytes
    WORD LookItemIDs[LOOK_SLOTS]; // the item shown in each look slot
    BYTE Rest[732 - 16 - 2 * LOOK_SLOTS];
};
static_assert(sizeof(FZkRoleCard) == 732);
#pragma pack(pop)
