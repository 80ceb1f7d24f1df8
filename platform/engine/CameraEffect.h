// Effects a player controller draws over its view (the script side keeps
// the controller's list; AddCameraEffect and RemoveCameraEffect are its
// events). The motion blur mixes the last frames in by BlurAlpha.
#pragma once

#include "Core.h"
#include "Material.h"

class FRenderInterface;
class UViewport;

// The frame's render calls each effect's PreRender before the scene and its
// PostRender after it.
class ENGINE_API UCameraEffect : public UObject
{
    DECLARE_CLASS(UCameraEffect, UObject, Engine)
public:
    FLOAT Alpha = 1.f;
    UBOOL FinalEffect = 0;

    virtual void PreRender(UViewport* /*Viewport*/, FRenderInterface* /*RI*/) {}
    virtual void PostRender(UViewport* /*Viewport*/, FRenderInterface* /*RI*/) {}
};

// A material stretched over the view in a colour; X, Y, width and height at
// most 1 are fractions of the viewport, larger ones pixels.
class ENGINE_API UCameraOverlay : public UCameraEffect
{
    DECLARE_CLASS(UCameraOverlay, UCameraEffect, Engine)
public:
    FColor OverlayColor{255, 255, 255, 255};
    UMaterial* OverlayMaterial = nullptr;
    // The game's: centred on the server list screen.
    UBOOL bCenterOnServerList = 0;
    FLOAT OverlayX = 0.f, OverlayY = 0.f, OverlayWidth = 1.f, OverlayHeight = 1.f;

    void PostRender(UViewport* Viewport, FRenderInterface* RI) override;
};

class ENGINE_API UMotionBlur : public UCameraEffect
{
    DECLARE_CLASS(UMotionBlur, UCameraEffect, Engine)
public:
    BYTE BlurAlpha = 128;

    // How the blur clears its target before the scene is drawn into it.
    static constexpr FLOAT ClearDepth = 1.f;
    static constexpr DWORD ClearStencil = 0;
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
