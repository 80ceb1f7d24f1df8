#include "render/URibbonEmitterEx.h"

// Until the B trail is built: it fades like A and samples nothing.
INT URibbonEmitterEx_B::UpdateParticles(FLOAT DeltaTime)
{
    LastDeltaTime = DeltaTime;
    if (bDying)
        FadeOwnColour(DeltaTime);
    return 0;
}
