/*
 * Works out the blur for the current place in the scene on every running update and writes it to
 * the effect. The same value and the status then decide whether the viewer is given the effect or
 * loses it. The effect object itself is kept, so a later update can add it again.
 */
#include "world/scene/USubActionZkMotionBlur.h"

#include "Controller.h"
#include "SceneManager.h"
#include "game/hooks/EngineEventNames.h"
#include "world/scene/SubActionSteps.h"

#include <algorithm>

INT USubActionZkMotionBlur::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    // The script side prepares the effect; without one this runs on what is set.
    if (GetClass()->FindEvent(ENGINE_CheckMotionBlur))
        ProcessEvent(ENGINE_CheckMotionBlur, nullptr);
    APlayerController* Viewer = Scene && Scene->Viewer ? Scene->Viewer->GetTopPlayerController() : nullptr;
    if (!Viewer || !CameraEffect)
        return 1;
    const FLOAT Blur = ZkMotionBlurAmount(ScenePct, PctStarting, PctDuration, BlurStart, BlurEnd);
    // Clamped before the cast, as a BYTE holds only 0 to 255. The test below uses the unclamped
    // value: a blur of 0.5 gives alpha 0, yet the effect stays.
    CameraEffect->BlurAlpha = static_cast<BYTE>(std::clamp(Blur, 0.f, 255.f));
    if (ZkMotionBlurStays(Blur, Status))
    {
        FAddCameraEffectParms Parms{CameraEffect, 1};
        Viewer->CallEvent(FName(TEXT("AddCameraEffect")), &Parms);
    }
    else
    {
        FRemoveCameraEffectParms Parms{CameraEffect};
        Viewer->CallEvent(FName(TEXT("RemoveCameraEffect")), &Parms);
    }
    return 1;
}
