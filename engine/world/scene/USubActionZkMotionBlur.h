// A scene's motion blur on the viewer, moving from a start to an end blur
// over the sub-action's span; the script side ("CheckMotionBlur") prepares
// the effect object.
#pragma once

#include "CameraEffect.h"
#include "MatSubAction.h"

class ENGINE_API USubActionZkMotionBlur : public UMatSubAction
{
    DECLARE_CLASS(USubActionZkMotionBlur, UMatSubAction, Engine)
public:
    UMotionBlur* CameraEffect = nullptr;
    UBOOL bKept = 0;       // script-side only
    FLOAT KeptValue = 0.f; // script-side only
    FLOAT BlurStart = 0.f;
    FLOAT BlurEnd = 0.f;

    INT Update(FLOAT ScenePct, ASceneManager* Scene) override;
    FString GetStatString() override { return UMatSubAction::GetStatString(); }
};
