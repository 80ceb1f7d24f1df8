// A record of "MartialTree.dat" as stored there, packed; MartialTreeTable of
// FZkFightMgr reads them. Bytes 20 to 25 are work fields: whatever the file
// holds there is overwritten when the tree is linked and marked.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct MartialTreeRecord
{
    WORD ID;               // 0: consecutive in file order
    BYTE Layer;            // 2: 1 tab, 2 group, 3 sub-group, 4 art, 5 follow-up art
    BYTE Presentation[13]; // 3: the martial-art window's own data
    WORD WogonID;          // 16: the art of a layer-4 or layer-5 node
    BYTE Unused[2];        // 18
    WORD NextID;           // 20: the next node of the same layer under the same parent; 0 last
    BYTE ChildCount;       // 22: layer 4: its layer-5 nodes
    WORD LearnMark;    // 23: layers 4, 5: 1 learnable; layers 2, 3: learnable arts below not at full level
    BYTE HasLearnable; // 25: layers 2, 3: some art below is learnable
};
#pragma pack(pop)

static_assert(sizeof(MartialTreeRecord) == 26);
static_assert(offsetof(MartialTreeRecord, WogonID) == 16);
static_assert(offsetof(MartialTreeRecord, NextID) == 20);
static_assert(offsetof(MartialTreeRecord, LearnMark) == 23);
