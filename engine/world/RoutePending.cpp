// Placeholders until their owners carry them; the owners' definitions
// replace these.
#include "world/FPetPathMove.h"
#include "world/RouteStraightMode.h"

// The fight code's martial-art record does not carry its straight-approach
// byte yet: terrain legs are searched as usual.
__attribute__((weak)) bool ZkWaitingKungfuWalksStraight()
{
    return false;
}

// The own summoned pet comes with the pet code: none yet.
__attribute__((weak)) APawn* ZkOwnPetPawn()
{
    return nullptr;
}
