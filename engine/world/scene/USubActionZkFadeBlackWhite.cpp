/*
 * Runs one update of the fade in a fixed order. The script event gets its chance to supply the
 * effect, the viewer is given the effect once, and the amount is moved on. On the ending update
 * the effect is taken off the viewer and the pointer dropped.
 */
#include "world/scene/USubActionZkFadeBlackWhite.h"

#include "Controller.h"
#include "InfoActors.h"
#include "SceneManager.h"
#include "game/hooks/EngineEventNames.h"
#include "world/scene/SubActionSteps.h"

INT USubActionZkFadeBlackWhite::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    // Must come before the CameraEffect test below, because the event may be what fills it.
    if (GetClass()->FindEvent(ENGINE_CheckFadeBlackWhite))
        ProcessEvent(ENGINE_CheckFadeBlackWhite, nullptr);
    APlayerController* Viewer = Scene && Scene->Viewer ? Scene->Viewer->GetTopPlayerController() : nullptr;
    if (!Viewer || !CameraEffect)
        return 1;
    if (bAddOnNextUpdate)
    {
        FAddCameraEffectParms Parms{CameraEffect, 1};
        Viewer->CallEvent(FName(TEXT("AddCameraEffect")), &Parms);
        bAddOnNextUpdate = 0;
    }
    const FLOAT Now = Scene->Level ? Scene->Level->TimeSeconds : 0.f;
    // The pace follows level seconds, not ScenePct: from 0 to 1 over 2 seconds, an update 0.5
    // seconds after the last adds 0.25.
    CameraEffect->FadeAmount =
        ZkFadeBlackWhiteValue(LastUpdateTime, Now, CameraEffect->FadeAmount, FadeSeconds, FadeStart, FadeEnd);
    if (Status == SASTATUS_Ending)
    {
        FRemoveCameraEffectParms Parms{CameraEffect};
        Viewer->CallEvent(FName(TEXT("RemoveCameraEffect")), &Parms);
        CameraEffect = nullptr;
    }
    return 1;
}
