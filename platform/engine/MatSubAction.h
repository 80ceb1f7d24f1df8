// A timed action of a matinee scene: it waits until the scene reaches its
// start fraction, runs until its end fraction, and passes through the
// ending state (2) to expired. The game's sub-actions derive from it.
#pragma once

#include "Core.h"

class ASceneManager;

class ENGINE_API UMatSubAction : public UObject
{
    DECLARE_CLASS(UMatSubAction, UObject, Engine)
public:
    enum ESubActionStatus : BYTE
    {
        SASTATUS_Waiting = 0,
        SASTATUS_Running = 1,
        SASTATUS_Ending = 2,
        SASTATUS_Expired = 3,
    };

    FLOAT Delay = 0.f;
    FLOAT Duration = 0.f;
    BYTE Status = SASTATUS_Waiting;
    FString Desc;
    // Start, end and length as fractions of the scene.
    FLOAT PctStarting = 0.f;
    FLOAT PctEnding = 0.f;
    FLOAT PctDuration = 0.f;

    // 0 once the sub-action has expired (it is updated no more), else 1.
    virtual INT Update(FLOAT ScenePct, ASceneManager* Scene);
    virtual FString GetStatString();
    virtual UBOOL IsRunning();
};
