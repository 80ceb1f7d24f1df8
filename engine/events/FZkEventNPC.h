// The event data's NPCs: which layouts (placed NPCs) each scene has.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// A scene's run of layouts, as "ZEV_K9.dat" stores it.
struct FZkNpcSceneRange
{
    DWORD SceneNo;
    WORD First; // the scene's first layout index
    WORD Count; // the number of its layout indices
};
#pragma pack(pop)
static_assert(sizeof(FZkNpcSceneRange) == 8);

class ENGINE_API FZkEventNPC
{
public:
    FZkEventNPC() = default;
    ~FZkEventNPC() = default;
    FZkEventNPC(const FZkEventNPC&) = delete;
    FZkEventNPC& operator=(const FZkEventNPC&) = delete;

    // The first run of the scene gives First and Count; false when the
    // table is empty or has no such scene (First and Count unchanged).
    bool GetNPCIndexRangeBySceneID(const WORD& SceneID, WORD& First, WORD& Count) const;

    // The per-scene table, filled by the event data loader.
    TArray<FZkNpcSceneRange> SceneRanges;
};
