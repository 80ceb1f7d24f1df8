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

void FCanvasUtil::DrawTile(FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                           FLOAT Z, UMaterial* Material, FColor Color)
{
    FRenderTile Tile;
    Tile.Material = Material;
    Tile.X = X, Tile.Y = Y, Tile.XL = XL, Tile.YL = YL;
    Tile.U = U, Tile.V = V, Tile.UL = UL, Tile.VL = VL;
    Tile.Z = Z;
    Tile.Color = Color;
    Pending.AddItem(Tile);
}

void FCanvasUtil::Flush()
{
    if (!Pending.Num())
        return;
    if (Target)
    {
        for (const FRenderTile& Tile : Pending)
            Target->Tiles.AddItem(Tile);
        Target->FlushCount++;
    }
    Pending.Empty();
}
