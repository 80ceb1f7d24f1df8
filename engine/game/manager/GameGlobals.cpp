// Globals shared by the launcher and the engine module.
#include "game/manager/GameGlobals.h"

_ZK_GlobalData GZK_GlobalData{};
UGameEngine* GGameEngine = nullptr;
