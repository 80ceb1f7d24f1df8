// The black-and-white camera effects: the scene is drawn into a render target
// of the viewport's size and shown again through a pixel shader of the
// render device (3 black and white, 4 the same faded by FadeAmount in
// constant register 1). Cut-scene actions move the fade's amount.
#pragma once

#include "CameraEffect.h"

class UProxyBitmapMaterial;

class ENGINE_API UBlackWhite : public UCameraEffect
{
    DECLARE_CLASS(UBlackWhite, UCameraEffect, Engine)
public:
    FAuxRenderTarget* RenderTarget = nullptr;

    void PreRender(UViewport* Viewport, FRenderInterface* RI) override;
    void PostRender(UViewport* Viewport, FRenderInterface* RI) override;
    void Destroy() override;
};

class ENGINE_API UFadeBlackWhite : public UCameraEffect
{
    DECLARE_CLASS(UFadeBlackWhite, UCameraEffect, Engine)
public:
    FAuxRenderTarget* RenderTarget = nullptr;
    FLOAT FadeAmount = 0.f;

    void PreRender(UViewport* Viewport, FRenderInterface* RI) override;
    void PostRender(UViewport* Viewport, FRenderInterface* RI) override;
    void Destroy() override;
};

// Binds a proxy material to a render target: the target's format, clamp
// sizes, size and the ceiling of log2 of each side.
ENGINE_API void BindProxyToTarget(UProxyBitmapMaterial* Proxy, FAuxRenderTarget* Target);
// A proxy material in the transient package that is never collected.
ENGINE_API UProxyBitmapMaterial* NewKeptProxyMaterial();
