// A record of "PetMartialTree.dat" as stored there, packed;
// PetMartialTreeTable of FZkFightMgr reads them. Bytes 56 to 60 are work
// fields, overwritten when the tree is linked and marked.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct PetMartialTreeRecord
{
    WORD ID;               // 0: consecutive in file order
    BYTE Layer;            // 2: 1 to 5 as in the role's tree
    BYTE Presentation[47]; // 3: the pet martial-art window's own data
    WORD WogonID;          // 50: the art of a layer-4 or layer-5 node
    BYTE Unused[4];        // 52
    WORD NextID;           // 56: the next node of the same layer under the same parent; 0 last
    BYTE DescendantCount;  // 58: nodes between this one and its next sibling (or the end)
    WORD LearnMark;        // 59: layers 4, 5: 1 learned by the current pet; layers 2, 3: learned arts below
    BYTE Unused2;          // 61
};
#pragma pack(pop)

static_assert(sizeof(PetMartialTreeRecord) == 62);
static_assert(offsetof(PetMartialTreeRecord, WogonID) == 50);
static_assert(offsetof(PetMartialTreeRecord, NextID) == 56);
static_assert(offsetof(PetMartialTreeRecord, LearnMark) == 59);
