// The map blocks of the event data: grid rectangles of a map's floor that
// start an event when the player walks in (or when an animation's condition
// names them) and may show a ground effect, loaded from "Block_Client.dat"
// for every map and handed out one map at a time.
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// A block of a map as the file stores it.
struct R_MapJumpClient
{
    DWORD ID;       // what the block's trigger passes on; a server trigger's key
    INT EventIndex; // position of its event in the event table; negative: none
    BYTE Floor;
    BYTE Unread9[3];
    BYTE EffectScale;     // hundredths of the ground effect's size; 0: no event
    BYTE Kind;            // 1 stops only under a mission hint, 3 repeats; the effect's kind
    WORD TextID;          // a transfer point's name (the scene manager's)
    WORD X1, Y1, X2, Y2;  // the grid rectangle's corners
    WORD Region;          // used only where the region check passes
    BYTE ConditionCode;   // 0: triggers on entering; else only through that condition
    SWORD ConditionValue; // the condition's value; 0: any
};
#pragma pack(pop)

static_assert(sizeof(R_MapJumpClient) == 29);
static_assert(offsetof(R_MapJumpClient, EffectScale) == 12);
static_assert(offsetof(R_MapJumpClient, X1) == 16);
static_assert(offsetof(R_MapJumpClient, Region) == 24);
static_assert(offsetof(R_MapJumpClient, ConditionValue) == 27);

// One map's blocks in memory: records 1 to Count (record 0 is never
// filled), so that a block is addressed by its number.
struct FZkBlockMapEntry
{
    enum
    {
        MAX_BLOCKS = 256,
    };
    WORD MapNo;
    BYTE Count;
    R_MapJumpClient Blocks[MAX_BLOCKS];
};

class ENGINE_API FZkEventBlock
{
public:
    // Loads "..\Data\EventData\Block_Client.dat".
    FZkEventBlock();
    ~FZkEventBlock() = default;
    FZkEventBlock(const FZkEventBlock&) = delete;
    FZkEventBlock& operator=(const FZkEventBlock&) = delete;

    // The blocks of the first entry of that map, in order; null (and an
    // empty list) when no entry has it. Valid until the next call.
    TArray<R_MapJumpClient*>* GetMapBlock(INT MapNo);
    // Whether block BlockNo (from 1) of the game manager's current event map
    // carries an event (an event index of 0 or more and an effect scale);
    // MapEntry is then that map's entry (from 1).
    bool BlockHasEvent(const INT& BlockNo, INT& MapEntry) const;

    // The map entries, 1 to GetMapCount().
    INT GetMapCount() const { return MapCount; }
    const FZkBlockMapEntry& GetMapEntry(INT Entry) const { return Maps(Entry); }
    // The first entry (from 1) of that map, or 0.
    INT FindMap(INT MapNo) const;

    // Loads the file again; false when it is missing or of another version
    // (no map has blocks then).
    bool Read_Blk_File();

private:
    // Entry 0 is never filled.
    TArray<FZkBlockMapEntry> Maps;
    WORD MapCount{};
    WORD Version{};
    TArray<R_MapJumpClient*> BlockList;
};
