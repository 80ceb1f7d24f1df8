// The GUI controller's state flags, which the script side sets: bit 2 (4) is
// the chase camera, bit 3 (8) keeps the mouse captured between clicks. Held
// beside the controller until its class carries the word.
#pragma once

#include "Core.h"

enum EGUIStateFlag : DWORD
{
    GUISTATE_ChaseCamera = 0x4,
    GUISTATE_KeepMouse = 0x8,
};

extern ENGINE_API DWORD GGUIStateFlags;
