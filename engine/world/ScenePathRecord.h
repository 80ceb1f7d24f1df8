// A record of "ScenePath.dat" as stored there, packed; ScenePathTable of VORN_ScenePathMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ScenePathRecord
{
    WORD ID;
    BYTE Data[332];
};
#pragma pack(pop)

static_assert(sizeof(ScenePathRecord) == 334);
