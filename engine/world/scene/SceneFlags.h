// The bits of a scene manager's flag word: the game's switches and the
// engine's "do not trigger the following scene". Bit 0 is the one the
// login scene's end raises as it hands over to "1001_mat".
#pragma once

#include "SceneManager.h"

enum EZkSceneFlags : DWORD
{
    ZKSCENE_NoNextScene = ASceneManager::SF_NoNextScene,
    ZKSCENE_HideInterface = 0x02,
    ZKSCENE_HidePlayers = 0x04,
    ZKSCENE_HideNpcs = 0x08,
    ZKSCENE_Skippable = 0x10,
    ZKSCENE_RestoreMusic = 0x40,
};
