// "AllyFlags.data", the flag pictures a role has seen, in its save folder:
// an index of one entry per alliance ID (the version held and the 1-based
// slot of its picture, 0 for none), then the pictures, each the texture's
// 4,096 bytes of texels, in ascending alliance ID.
#pragma once

#include "Core.h"

#include "society/AllyFlagImage.h"
#include "society/AllyRecords.h"

#include <cstdio>

namespace AllyFlag
{
#pragma pack(push, 1)
struct FCacheEntry
{
    DWORD Version;
    WORD Slot; // 1-based; 0: no picture
};
static_assert(sizeof(FCacheEntry) == 6);
#pragma pack(pop)

constexpr INT CacheEntries = ALLY_MAX_ID + 1; // entry 0 unused
constexpr INT IndexBytes = CacheEntries * sizeof(FCacheEntry);
static_assert(IndexBytes == 6006);

// Where picture Slot (1-based) starts in the file.
constexpr long SlotOffset(WORD Slot)
{
    return IndexBytes + static_cast<long>(MipBytes) * (static_cast<long>(Slot) - 1);
}

// Reads the index; a shorter file leaves the rest of it zero.
void ReadIndex(FILE* File, FCacheEntry (&Index)[CacheEntries]);
// Reads picture Slot into Texels (MipBytes bytes); what the file does not
// hold is left as it was. False when there is no such place in the file.
bool ReadPicture(FILE* File, WORD Slot, BYTE* Texels);
} // namespace AllyFlag
