// The bits of a scene manager's flag word: the engine's "do not trigger the
// following scene" and the game's switches after it.
#pragma once

#include "Core.h"

enum EZkSceneFlags : DWORD
{
    ZKSCENE_NoNextScene = 0x01,
    ZKSCENE_HideInterface = 0x02,
    ZKSCENE_HidePlayers = 0x04,
    ZKSCENE_HideNpcs = 0x08,
    ZKSCENE_Skippable = 0x10,
    ZKSCENE_RestoreMusic = 0x40,
};
