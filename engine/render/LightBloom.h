// The light bloom: a glow over the player's view. After the level and the
// camera effects are drawn, the frame is copied into a half-size target,
// blurred back and forth between two half-size targets in five passes that
// the render device shades, and laid over the whole view at half strength.
// The targets, their proxies and the composite material are made once and
// kept for the life of the process; only their size follows the viewport.
#pragma once

#include "Material.h"

class FRenderInterface;
class UViewport;
class UProxyBitmapMaterial;

struct ENGINE_API FLightBloomPass
{
    FAuxRenderTarget* TargetA = nullptr;
    FAuxRenderTarget* TargetB = nullptr;
    UProxyBitmapMaterial* ProxyA = nullptr;
    UProxyBitmapMaterial* ProxyB = nullptr;
    UFinalBlend* Composite = nullptr;

    // The pass of one frame, outside the editor and while the game
    // manager's light-bloom flag is set.
    void Render(UViewport* Viewport, FRenderInterface* RI);
};

// The process's pass (called by the player's scene render).
ENGINE_API FLightBloomPass& GLightBloomPass();
