// The records the scene manager reads beside its scene table: the NPC map
// hints of "EventMark.dat" (its index entries and hint records, packed as
// the file stores them). The transfer points come from the event data's
// map blocks (events/FZkEventBlock.h).
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// One scene's run of hints in "EventMark.dat".
struct _ZK_NPCMapHintIndex
{
    WORD SceneNo;
    WORD First; // the scene's first hint
    WORD Count; // 0: the entry is skipped
};

// A hint record of "EventMark.dat". Bytes named Unread are not used.
struct FZkNPCMapHintRecord
{
    BYTE Unread0[5];
    WORD X; // on the world-map page
    WORD Y;
    BYTE Kind; // the icon; 55 is listed only with the server's flag
    WORD NpcID;
    WORD Region; // tested like every region mark of the data
    BYTE Unread14;
    BYTE ListMode; // 2: never listed
    BYTE Unread16[4];
    BYTE bUnlisted; // non-zero: never listed
    BYTE Unread21[2];
};
#pragma pack(pop)

static_assert(sizeof(_ZK_NPCMapHintIndex) == 6);
static_assert(sizeof(FZkNPCMapHintRecord) == 23);
static_assert(offsetof(FZkNPCMapHintRecord, Kind) == 9);
static_assert(offsetof(FZkNPCMapHintRecord, ListMode) == 15);
static_assert(offsetof(FZkNPCMapHintRecord, bUnlisted) == 20);

// A hint in memory: the record, then the name's width in pixels (0 = not
// measured yet) and the name shown.
struct _ZK_NPCMapHint
{
    FZkNPCMapHintRecord Data;
    INT NameWidth;
    TCHAR Name[28];
};
