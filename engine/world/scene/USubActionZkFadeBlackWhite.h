// A scene's black-and-white fade of the viewer, moving the effect's amount
// from a start to an end value over a time in seconds; the script side
// ("CheckFadeBlackWhite") creates the effect object.
#pragma once

#include "MatSubAction.h"
#include "render/UBlackWhite.h"

class ENGINE_API USubActionZkFadeBlackWhite : public UMatSubAction
{
    DECLARE_CLASS(USubActionZkFadeBlackWhite, UMatSubAction, Engine)
public:
    UFadeBlackWhite* CameraEffect = nullptr;
    UBOOL bAddOnNextUpdate = 0;
    FLOAT LastUpdateTime = 0.f; // run-time
    FLOAT FadeSeconds = 0.f;
    FLOAT FadeStart = 0.f;
    FLOAT FadeEnd = 0.f;

    INT Update(FLOAT ScenePct, ASceneManager* Scene) override;
    FString GetStatString() override { return UMatSubAction::GetStatString(); }
};
