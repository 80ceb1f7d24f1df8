/*
 * Passes the bounce settings and the target to the mover in a single update, then ends.
 */
#include "world/scene/USubActionZkMover.h"

INT USubActionZkMover::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning() || !Mover)
        return 1;
    // Written in both cases, so a bounce left on by an earlier command is switched off.
    Mover->bBounce = bUseExtraSettings ? 1 : 0;
    if (bUseExtraSettings)
    {
        Mover->BounceOffset = ExtraVector1;
        Mover->BounceStep = ExtraVector2;
        Mover->BounceTime = ExtraValue;
    }
    // Carries no bounce values, so those fields are set first.
    Mover->eventZkInterpolateTo(TargetLocation, TargetRotation, Time);
    Status = SASTATUS_Ending;
    return 1;
}
