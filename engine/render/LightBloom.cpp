/*
 * Copies the back buffer into a half-size target, bounces it between two targets through a table
 * of blur steps, and draws the result over the viewport. Each target is read through its own proxy
 * material, so a step writes one target while sampling the other. The copy must land in B and the
 * last step must write A, because the first step reads ProxyB and the composite is tied to ProxyA.
 * Targets, proxies and composite are created on first use and shared by later frames.
 */
#include "render/LightBloom.h"

#include "Client.h"
#include "GameEngine.h"
#include "RenderDevice.h"
#include "game/manager/ZkGame.h"
#include "render/UBlackWhite.h"

namespace
{
// The composite's frame-buffer blending mode (the device adds it over the
// view) and the strength it is laid on with.
constexpr BYTE FB_Bloom = 6;
constexpr BYTE CompositeAlpha = 128;

// Names the target written; the source is the other one. Pass is the number handed to the device's
// bloom effect.
struct FBloomStep
{
    bool bIntoA;
    INT Pass;
};
// Five blurs, each from the other target.
constexpr FBloomStep Steps[] = {{true, 0}, {false, 1}, {true, 2}, {false, 1}, {true, 2}};

bool BloomWanted()
{
    // The root is tested before the flag is asked for.
    return !GIsEditor && ZkGame::Root() && ZkGame::LightBloomActive();
}
} // namespace

FLightBloomPass& GLightBloomPass()
{
    static FLightBloomPass Pass;
    return Pass;
}

void FLightBloomPass::Render(UViewport* Viewport, FRenderInterface* RI)
{
    if (!Viewport || !RI || !BloomWanted())
        return;
    const INT W = Viewport->SizeX / 2, H = Viewport->SizeY / 2;
    // TargetA stands for the whole set: both targets and both proxies are created together.
    if (!TargetA)
    {
        TargetA = new FAuxRenderTarget(W, H, TEXF_RGBA8);
        TargetB = new FAuxRenderTarget(W, H, TEXF_RGBA8);
        ProxyA = NewKeptProxyMaterial();
        ProxyB = NewKeptProxyMaterial();
        BindProxyToTarget(ProxyA, TargetA);
        BindProxyToTarget(ProxyB, TargetB);
    }
    // A new viewport size changes the existing targets in place, so the proxies, and the composite
    // that holds ProxyA, remain the same objects.
    if (TargetA->Width != W || TargetA->Height != H)
    {
        for (FAuxRenderTarget* Target : {TargetA, TargetB})
        {
            Target->Width = W, Target->Height = H;
            Target->Revision++;
        }
        BindProxyToTarget(ProxyA, TargetA);
        BindProxyToTarget(ProxyB, TargetB);
    }
    RI->CopyBackBuffer(TargetB);
    RI->PushState();
    for (const FBloomStep& Step : Steps)
    {
        FAuxRenderTarget* Destination = Step.bIntoA ? TargetA : TargetB;
        UProxyBitmapMaterial* Source = Step.bIntoA ? ProxyB : ProxyA;
        RI->SetRenderTarget(Destination);
        RI->BeginBloomEffect(Step.Pass);
        {
            // The block ends Util's life before EndBloomEffect, so its destructor still runs
            // inside the pass.
            FCanvasUtil Util(Destination, RI);
            Util.DrawTile(0.f, 0.f, FLOAT(W), FLOAT(H), 0.f, 0.f, FLOAT(W), FLOAT(H), 0.f, Source,
                          FColor(255, 255, 255, 255));
        }
        RI->EndBloomEffect();
    }
    RI->RestoreHardwareState();
    if (!Composite)
    {
        Composite = ConstructObject<UFinalBlend>(UFinalBlend::StaticClass(), GetTransientPackage());
        // This struct is not a UObject, so the garbage collector does not see its pointer; the
        // root set keeps the material alive.
        Composite->AddToRoot();
        Composite->Material = ProxyA;
        Composite->FrameBufferBlending = FB_Bloom;
        Composite->ZWrite = 0;
    }
    RI->PopState();
    FCanvasUtil Util(&Viewport->RenderTarget, RI);
    // The source rectangle is in half-size texels: a 1024-wide view stretches 512 texels over its
    // full width.
    Util.DrawTile(0.f, 0.f, FLOAT(Viewport->SizeX), FLOAT(Viewport->SizeY), 0.f, 0.f, FLOAT(W), FLOAT(H), 0.f,
                  Composite, FColor(255, 255, 255, CompositeAlpha));
}

// The level and the camera effects are drawn: the glow goes over them
// before the controller's own drawing and the HUD.
void FPlayerSceneNode::GameAfterCameraEffects(FRenderInterface* RI)
{
    GLightBloomPass().Render(Viewport, RI);
}
