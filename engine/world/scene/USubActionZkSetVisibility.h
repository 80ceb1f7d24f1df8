// A scene's one-shot switch that hides or shows the level's static meshes
// of a tag.
#pragma once

#include "MatSubAction.h"

class ENGINE_API USubActionZkSetVisibility : public UMatSubAction
{
    DECLARE_CLASS(USubActionZkSetVisibility, UMatSubAction, Engine)
public:
    FString Tag;
    BYTE bHide = 0;          // 1 hides, 0 shows
    BYTE ShowFlagSwitch = 0; // see Update

    INT Update(FLOAT ScenePct, ASceneManager* Scene) override;
    FString GetStatString() override { return UMatSubAction::GetStatString(); }
};
