// Effects a player controller draws over its view (the script side keeps
// the controller's list; AddCameraEffect and RemoveCameraEffect are its
// events). The motion blur mixes the last frames in by BlurAlpha.
#pragma once

#include "Core.h"

class ENGINE_API UCameraEffect : public UObject
{
    DECLARE_CLASS(UCameraEffect, UObject, Engine)
public:
    FLOAT Alpha = 1.f;
    UBOOL FinalEffect = 0;
};

class ENGINE_API UMotionBlur : public UCameraEffect
{
    DECLARE_CLASS(UMotionBlur, UCameraEffect, Engine)
public:
    BYTE BlurAlpha = 128;
};

// The parameter blocks of the controller's camera-effect events.
struct FAddCameraEffectParms
{
    UCameraEffect* NewEffect;
    UBOOL RemoveExisting;
};
struct FRemoveCameraEffectParms
{
    UCameraEffect* ExEffect;
};
