// Placeholders for what the scene manager needs of the event data and the
// login reply that their owners do not offer yet; each does the least.
#include "world/SceneMgrServices.h"

// The event NPC data has no names yet.
__attribute__((weak)) FString ZkSceneNpcName(INT)
{
    return FString();
}

// The event manager holds no map-area blocks yet.
__attribute__((weak)) const TArray<FZkEventBlock>* ZkSceneMapJumpBlocks()
{
    return nullptr;
}

// The login reply's flag is not kept yet: kind 55 hints stay unlisted.
__attribute__((weak)) bool ZkSceneHintServerFlag()
{
    return false;
}
