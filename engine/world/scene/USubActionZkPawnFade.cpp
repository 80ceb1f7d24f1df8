/*
 * Turns the pawn fade's step for this update into actions on the pawn. ZkPawnFadeStep only
 * decides; the shadow work, the script call and the drawing change are done here. A missing pawn
 * or an unknown mode ends the sub-action.
 */
#include "world/scene/USubActionZkPawnFade.h"

#include "game/hooks/EngineEventNames.h"
#include "roles/FadeSteps.h"
#include "world/scene/SubActionSteps.h"

INT USubActionZkPawnFade::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    if (!Pawn)
    {
        Status = SASTATUS_Ending;
        return 1;
    }
    const FZkPawnFadeStep Step = ZkPawnFadeStep(FadeMode, ScenePct, PctStarting, PctDuration, Status);
    if (Step.bEnd)
    {
        Status = SASTATUS_Ending;
        return 1;
    }
    // Both shadow flags are handled before the new alpha is applied.
    if (Step.bDropShadows)
        ZkDestroyShadows(*Pawn);
    if (Step.bRestoreShadow)
        Pawn->CallEvent(ENGINE_RePlayerShadow);
    SetPawnFade(Step.bFading, Step.Alpha, Pawn);
    return 1;
}

// Tests FadePawn itself, since this method is public and can be called without Update's check of
// Pawn.
void USubActionZkPawnFade::SetPawnFade(bool Fading, BYTE Alpha, APawn* FadePawn)
{
    if (!FadePawn)
    {
        Status = SASTATUS_Ending;
        return;
    }
    ZkApplyPawnFade(*FadePawn, Fading, Alpha);
}
