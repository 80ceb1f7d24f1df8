// The role look record of the offline entry's own player: a zeroed record at
// the given map cell. The record belongs to the role code; until it comes,
// the pending definitions make none (and the role manager makes no player).
#pragma once

#include "Core.h"

struct _ZK_RoleLookData;

ENGINE_API _ZK_RoleLookData* ZkNewOfflineLook(WORD CellX, WORD CellY);
ENGINE_API void ZkFreeOfflineLook(_ZK_RoleLookData* Look);
