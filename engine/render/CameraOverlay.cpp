// The overlay camera effect: its material stretched over the view. On the
// server list screen a centred overlay (X not 0) stands at the middle of the
// view in one of the two widths of the list's pictures.
#include "CameraEffect.h"

#include "Client.h"
#include "game/manager/ZkGame.h"
#include "RenderDevice.h"

namespace
{
// A value at most 1 is a fraction of the viewport's side, a larger one pixels.
FLOAT OverlaySide(FLOAT Value, INT ViewportSide)
{
    return Value <= 1.f ? Value * FLOAT(ViewportSide) : Value;
}

bool OnServerList()
{
    return ZkGame::AtServerSelect();
}
} // namespace

void UCameraOverlay::PostRender(UViewport* Viewport, FRenderInterface* RI)
{
    if (!Viewport || !OverlayMaterial)
        return;
    const INT W = Viewport->SizeX;
    FLOAT Left = OverlaySide(OverlayX, W);
    if (bCenterOnServerList && OnServerList() && OverlayX != 0.f)
        Left = FLOAT((W - (OverlayX > 0.3f ? 400 : 512)) / 2);
    FColor Colour = OverlayColor;
    Colour.A = BYTE(FLOAT(OverlayColor.A) * Alpha);
    FCanvasUtil Util(&Viewport->RenderTarget, RI);
    Util.DrawTile(Left, OverlaySide(OverlayY, Viewport->SizeY), OverlaySide(OverlayWidth, W),
                  OverlaySide(OverlayHeight, Viewport->SizeY), 0.f, 0.f,
                  FLOAT(OverlayMaterial->MaterialUSize()), FLOAT(OverlayMaterial->MaterialVSize()), 0.f,
                  OverlayMaterial, Colour);
}
