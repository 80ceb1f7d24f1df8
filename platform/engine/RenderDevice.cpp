/*
 * Keeps a render device's state and queues canvas drawing until a flush. Init reads the
 * capabilities, and Lock prepares the one render interface the device owns for a new frame.
 * FCanvasUtil gathers triangles and tiles; Flush rasterises them when it has pixels, then records
 * the tiles on the target. The frame number raised by Lock is what tells Flush that a target's
 * recorded tiles belong to an earlier frame.
 */
#include "RenderDevice.h"
#include "CanvasPixels.h"

IMPLEMENT_CLASS(URenderDevice)
IMPLEMENT_CLASS(UNullRenderDevice)
IMPLEMENT_CLASS(UD3D9RenderDevice)

namespace
{
const TCHAR* CapsSection = TEXT("StandIn.RenderDevice");

// A final blend of frame-buffer mode 6 (the light bloom's) adds its texels
// over the frame.
constexpr BYTE FB_Add = 6;
BYTE TileStyle(UMaterial* Material, BYTE Style)
{
    const UFinalBlend* Blend = Cast<UFinalBlend>(Material);
    return Blend && Blend->FrameBufferBlending == FB_Add ? BYTE(STY_Translucent) : Style;
}
} // namespace

UBOOL URenderDevice::Init()
{
    ReadCaps();
    bInitialized = 1;
    return 1;
}

void URenderDevice::ReadCaps()
{
    // These defaults stand when there is no configuration to read.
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
    RI.FrameNumber++;
    RI.Calls.Empty();
    // Copied at the lock, so bloom values set later reach the interface with the next Lock.
    RI.BloomParameters[0] = BloomParameters[0], RI.BloomParameters[1] = BloomParameters[1];
    return &RI;
}

void URenderDevice::Unlock(FRenderInterface*) {}

void URenderDevice::Present(UViewport*)
{
    FrameCount++;
}

void UD3D9RenderDevice::SetBloomParameter(FLOAT InFirst, FLOAT InSecond)
{
    URenderDevice::SetBloomParameter(InFirst, InSecond);
    debugf(TEXT("RenderDevice: bloom %.2f %.2f"), InFirst, InSecond);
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

void FCanvasUtil::BeginTriangles(UMaterial* Material)
{
    // Flush draws the whole list with the single ListMaterial, so vertices of the old material
    // must go out before it changes. Pending tiles go out with them.
    if (Material != ListMaterial && Vertices.Num())
        Flush();
    ListMaterial = Material;
}

void FCanvasUtil::AddVertex(const FVector& Position, FColor Color, FLOAT U, FLOAT V)
{
    Vertices.AddItem(FCanvasVertex{Position, Color, U, V});
}

void FCanvasUtil::Flush()
{
    if (Pixels)
    {
        const FLOAT Grey = RI ? RI->PictureGrey() : 0.f;
        FTexelSource Source(ListMaterial);
        Source.Grey = Grey;
        const FLOAT USize = Source.HasTexels() ? FLOAT(Source.USize) : 1.f;
        const FLOAT VSize = Source.HasTexels() ? FLOAT(Source.VSize) : 1.f;
        // Only whole triangles are drawn: of 7 queued vertices, 6 make two triangles and the last
        // is dropped when the list is emptied.
        for (INT i = 0; i + 3 <= Vertices.Num(); i += 3)
        {
            FPixelVertex Corners[3];
            for (INT k = 0; k < 3; k++)
            {
                const FCanvasVertex& V = Vertices(i + k);
                // Vertices carry U and V as fractions of the texture, while the rasteriser takes
                // texels: 0.5 on a texture 256 wide becomes 128.
                Corners[k] = FPixelVertex{V.Position.X, V.Position.Y, V.U * USize, V.V * VSize};
            }
            // The first corner's colour serves for the whole triangle.
            Pixels->DrawTriangle(Source, Corners, Vertices(i).Color, PixelStyle, Pixels->Whole());
        }
        // Tiles are drawn after the triangles, so they land on top whichever was queued first.
        for (const FRenderTile& Tile : Pending)
        {
            FTexelSource TileSource(Tile.Material);
            TileSource.Grey = Grey;
            Pixels->DrawTile(TileSource, Tile.X, Tile.Y, Tile.XL, Tile.YL, Tile.U, Tile.V, Tile.UL, Tile.VL,
                             Tile.Color, TileStyle(Tile.Material, PixelStyle), Pixels->Whole());
        }
    }
    Vertices.Empty();
    if (!Pending.Num())
        return;
    if (Target)
    {
        // The first flush of a new frame clears the tiles of the earlier one; later flushes in
        // that frame add to the list. Without bFrameTiles the list keeps growing here.
        if (Target->bFrameTiles && RI && Target->TilesFrame != RI->FrameNumber)
        {
            Target->Tiles.Empty();
            Target->TilesFrame = RI->FrameNumber;
        }
        for (const FRenderTile& Tile : Pending)
            Target->Tiles.AddItem(Tile);
        Target->FlushCount++;
    }
    Pending.Empty();
}
