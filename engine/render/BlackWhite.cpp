/*
 * Draws the frame into an off-screen target and then puts it on the screen through a pixel shader,
 * in a plain and a fading variant. PreRender pushes the render state and aims at the target;
 * PostRender pops that state and draws the target over the view, so the two must run as a pair, in
 * that order. Each effect object owns its target until Destroy, while the proxy material that
 * wraps the target for drawing is shared by the class.
 */
#include "render/UBlackWhite.h"

#include "Client.h"
#include "RenderDevice.h"

#include <cmath>

namespace
{
// The pixel shaders of the device the effects draw through.
constexpr INT PS_None = 0;
constexpr INT PS_BlackWhite = 3;
constexpr INT PS_FadeBlackWhite = 4;

// Makes sure Target exists at the viewport's size, then aims the frame at it
// and clears it as the motion blur clears its own.
void BeginSceneInTarget(FAuxRenderTarget*& Target, UViewport* Viewport, FRenderInterface* RI)
{
    const INT W = Viewport->SizeX, H = Viewport->SizeY;
    if (!Target)
        Target = new FAuxRenderTarget(W, H, TEXF_RGBA8);
    // The target is resized in place, and Revision is raised only when a side really changed.
    if (Target->Width != W || Target->Height != H)
    {
        Target->Width = W, Target->Height = H;
        Target->Revision++;
    }
    RI->PushState();
    RI->SetRenderTarget(Target);
    RI->SetViewport(0, 0, W, H);
    RI->Clear(1, FColor(0, 0, 0, 255), 1, UMotionBlur::ClearDepth, 1, UMotionBlur::ClearStencil);
}

// Back on the screen: the target drawn over the whole view through the
// shader, then the fixed pipeline again.
void ShowTargetThroughShader(UProxyBitmapMaterial*& Proxy, FAuxRenderTarget* Target, INT Shader,
                             const FPlane* Constant, UViewport* Viewport, FRenderInterface* RI)
{
    // Popped before the test for a target, so that the push is undone even when there is nothing
    // to show.
    RI->PopState();
    if (!Target)
        return;
    if (!Proxy)
        Proxy = NewKeptProxyMaterial();
    // Bound again at each draw, as the shared proxy may still point at another object's target.
    BindProxyToTarget(Proxy, Target);
    RI->SetPixelShader(Shader);
    if (Constant)
        RI->SetPixelShaderConstant(1, *Constant);
    {
        // The inner scope ends Util before the shader is reset, so anything its destructor still
        // draws goes through Shader.
        FCanvasUtil Util(&Viewport->RenderTarget, RI);
        const FLOAT W = FLOAT(Viewport->SizeX), H = FLOAT(Viewport->SizeY);
        Util.DrawTile(0.f, 0.f, W, H, 0.f, 0.f, W, H, 1.f, Proxy, FColor(255, 255, 255, 255));
    }
    RI->SetPixelShader(PS_None);
}

// One shared proxy material for each class.
UProxyBitmapMaterial* GBlackWhiteProxy = nullptr;
UProxyBitmapMaterial* GFadeBlackWhiteProxy = nullptr;

void FreeTarget(FAuxRenderTarget*& Target)
{
    delete Target;
    Target = nullptr;
}
} // namespace

UProxyBitmapMaterial* NewKeptProxyMaterial()
{
    auto* Proxy =
        ConstructObject<UProxyBitmapMaterial>(UProxyBitmapMaterial::StaticClass(), GetTransientPackage());
    // Rooted because the collector does not see the plain global pointers that hold it.
    Proxy->AddToRoot();
    return Proxy;
}

void BindProxyToTarget(UProxyBitmapMaterial* Proxy, FAuxRenderTarget* Target)
{
    Proxy->SetTextureInterface(Target);
    Proxy->Format = Target->Format;
    Proxy->UClamp = Proxy->USize = Target->Width;
    Proxy->VClamp = Proxy->VSize = Target->Height;
    // The exponent is rounded up to the next power of two: a width of 800 gives 10, and so does
    // 1024.
    Proxy->UBits = BYTE(Target->Width > 0 ? std::ceil(std::log2(DOUBLE(Target->Width))) : 0);
    Proxy->VBits = BYTE(Target->Height > 0 ? std::ceil(std::log2(DOUBLE(Target->Height))) : 0);
}

void UBlackWhite::PreRender(UViewport* Viewport, FRenderInterface* RI)
{
    BeginSceneInTarget(RenderTarget, Viewport, RI);
}

void UBlackWhite::PostRender(UViewport* Viewport, FRenderInterface* RI)
{
    ShowTargetThroughShader(GBlackWhiteProxy, RenderTarget, PS_BlackWhite, nullptr, Viewport, RI);
}

void UBlackWhite::Destroy()
{
    Super::Destroy();
    FreeTarget(RenderTarget);
}

void UFadeBlackWhite::PreRender(UViewport* Viewport, FRenderInterface* RI)
{
    BeginSceneInTarget(RenderTarget, Viewport, RI);
}

void UFadeBlackWhite::PostRender(UViewport* Viewport, FRenderInterface* RI)
{
    const FPlane Amount(FadeAmount, FadeAmount, FadeAmount, FadeAmount);
    ShowTargetThroughShader(GFadeBlackWhiteProxy, RenderTarget, PS_FadeBlackWhite, &Amount, Viewport, RI);
}

void UFadeBlackWhite::Destroy()
{
    Super::Destroy();
    FreeTarget(RenderTarget);
}
