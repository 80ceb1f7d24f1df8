// Parameter records of the cut scene's camera natives (SceneCameraNatives.cpp).
#pragma once

#include "Core.h"

// PrepareFadeBlackWhite, PrepareMotionBlur: the script side of a scene's
// "CheckFadeBlackWhite" and "CheckMotionBlur": the sub-action whose camera
// effect is made when it has none; with the fade, the talking camera shows
// the event sentence CaptionID under the picture while the fade runs.
struct FGUINativeSceneCamera
{
    UObject* SubAction = nullptr;
    INT CaptionID = 0;
};

// GetSceneCamera: the camera effects on the viewer now: the grey fade's
// amount and the caption the talking camera writes.
struct FGUINativeSceneCameraView
{
    UBOOL bFading = 0;
    FLOAT FadeAmount = 0.f;
    UBOOL bBlurring = 0;
    UBOOL bCaption = 0;
    FString Caption;
};
