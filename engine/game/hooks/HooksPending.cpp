// Placeholders for the role code's services (see HooksPending.h and
// LevelHooksOffline.h): each does the least, and the role code's own
// definitions replace them.
#include "game/hooks/HooksPending.h"
#include "game/hooks/LevelHooksOffline.h"

__attribute__((weak)) BYTE ZkRoleSexOf(FZkPlayer&)
{
    return 0;
}

__attribute__((weak)) _ZK_RoleLookData* ZkNewOfflineLook(WORD, WORD)
{
    return nullptr;
}

__attribute__((weak)) void ZkFreeOfflineLook(_ZK_RoleLookData*) {}
