// Services the hooks need from the role code that has not come yet; the
// weak definitions of HooksPending.cpp stand in until it does.
#pragma once

#include "Core.h"

class FZkPlayer;

// The player's sex byte (0 or 1).
ENGINE_API BYTE ZkRoleSexOf(FZkPlayer& Player);
