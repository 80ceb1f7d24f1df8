// A record of "ScenePath.dat" as stored there, packed: for the scene of the
// record, the exit point towards each scene path ID, as an offset from the
// scene's start corner; (0, 0) where no way is known.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ScenePathExit
{
    SWORD X;
    SWORD Y;
};

struct ScenePathRecord
{
    enum
    {
        MAX_PATH_ID = 83,
    };
    WORD ID;                          // the scene path ID of the record's scene
    ScenePathExit Exits[MAX_PATH_ID]; // Exits[c - 1]: towards scene path ID c
};
#pragma pack(pop)

static_assert(sizeof(ScenePathExit) == 4);
static_assert(sizeof(ScenePathRecord) == 334);
