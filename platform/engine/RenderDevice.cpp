#include "RenderDevice.h"

IMPLEMENT_CLASS(URenderDevice)
IMPLEMENT_CLASS(UNullRenderDevice)
IMPLEMENT_CLASS(UD3D9RenderDevice)

namespace
{
const TCHAR* CapsSection = TEXT("StandIn.RenderDevice");
}

UBOOL URenderDevice::Init()
{
    ReadCaps();
    bInitialized = 1;
    return 1;
}

void URenderDevice::ReadCaps()
{
    INT PixelShader = 20, Layers = 4;
    UBOOL Bump = 1, TL = 1;
    if (GConfig)
    {
        GConfig->GetInt(CapsSection, TEXT("PixelShaderVersion"), PixelShader);
        GConfig->GetBool(CapsSection, TEXT("BumpMapping"), Bump);
        GConfig->GetBool(CapsSection, TEXT("HardwareTL"), TL);
        GConfig->GetInt(CapsSection, TEXT("TerrainLayers"), Layers);
    }
    Caps.PixelShaderVersion = PixelShader;
    Caps.HardwareTL = TL;
    Caps.MaxSimultaneousTerrainLayers = Layers;
    SupportsBumpMapping = Bump;
}

FRenderInterface* URenderDevice::Lock(UViewport*, BYTE*, INT*)
{
    return &RI;
}

void URenderDevice::Unlock(FRenderInterface*) {}

void URenderDevice::Present(UViewport*)
{
    FrameCount++;
}

void URenderDevice::Destroy()
{
    if (bInitialized)
        Exit();
    Super::Destroy();
}
