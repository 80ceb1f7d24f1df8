// The records the scene manager reads beside its scene table: the NPC map
// hints of "EventMark.dat" (its index entries and hint records, packed as
// the file stores them) and the map-jump records of the event data's
// map-area blocks, from which the world map's transfer points come.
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

// A map-jump record of an event map-area block.
struct FZkMapJumpRecord
{
    BYTE Unread0[13];
    BYTE Kind; // 2, 3 and 5 are transfer points
    WORD TextID;
    WORD X1, Y1, X2, Y2; // the grid rectangle
    WORD Region;
    BYTE Unread26[3];
};
#pragma pack(pop)

static_assert(sizeof(_ZK_NPCMapHintIndex) == 6);
static_assert(sizeof(FZkNPCMapHintRecord) == 23);
static_assert(offsetof(FZkNPCMapHintRecord, Kind) == 9);
static_assert(offsetof(FZkNPCMapHintRecord, ListMode) == 15);
static_assert(offsetof(FZkNPCMapHintRecord, bUnlisted) == 20);
static_assert(sizeof(FZkMapJumpRecord) == 29);
static_assert(offsetof(FZkMapJumpRecord, X1) == 16);
static_assert(offsetof(FZkMapJumpRecord, Region) == 24);

// A hint in memory: the record, then the name's width in pixels (0 = not
// measured yet) and the name shown.
struct _ZK_NPCMapHint
{
    FZkNPCMapHintRecord Data;
    INT NameWidth;
    TCHAR Name[28];
};

// An event map-area block: a scene and its map-jump records, used from
// slot 1 to Count.
struct FZkEventBlock
{
    enum
    {
        MAX_RECORDS = 256
    };
    WORD SceneNo;
    BYTE Count;
    FZkMapJumpRecord Records[MAX_RECORDS + 1];
};
