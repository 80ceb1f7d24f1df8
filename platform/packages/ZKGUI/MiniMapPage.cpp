#include "MiniMapPage.h"

#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

#include "Canvas.h"
#include "Engine.h"
#include "RenderDevice.h"
#include "game/manager/GameGlobals.h"

#include <cmath>

namespace
{
constexpr INT StageInWorld = 5;
// The page the game opens for the minimap as the role arrives.
const TCHAR* const PageName = TEXT("ZKGUI.ZK_NewSmallMap");
// Below the banner's strip at the top of the screen.
constexpr FLOAT PanelTop = 48.f;
constexpr FLOAT PanelRight = 8.f;
constexpr FLOAT ArrowHalf = 8.f;
constexpr FLOAT NeedleLength = 44.f;
constexpr FLOAT NeedleWidth = 3.f;
// How far along the view the middle of the screen is read.
constexpr FLOAT MiddleDistance = 400.f;

// An engine yaw as a turn on the map, clockwise from up: yaw 0 looks along
// the map's X axis, which runs to the right.
FLOAT MapDegrees(INT Yaw)
{
    const FLOAT Degrees = FLOAT(Yaw & 0xFFFF) * 360.f / 65536.f + 90.f;
    return Degrees >= 360.f ? Degrees - 360.f : Degrees;
}

UViewport* FirstViewport()
{
    return GGameEngine && GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0
               ? GGameEngine->Client->Viewports(0)
               : nullptr;
}
} // namespace

void FMiniMapPage::Draw(UZK_GUIController& GUI, UCanvas* Canvas)
{
    FGUINativeGameState State;
    GUI.CallNative(TEXT("GetZkGameState"), State);
    UViewport* Viewport = FirstViewport();
    FCanvasUtil* Util = Canvas ? Canvas->pCanvasUtil : nullptr;
    if (!Canvas || !Util || State.Stage != StageInWorld || !State.MyPawn || !Viewport || !Viewport->Actor ||
        !GUI.IsPageOpen(PageName))
        return;
    FGUINativeWorldToMap Cell;
    Cell.World = State.MyPawn->Location;
    GUI.CallNative(TEXT("ZkWorldToMap"), Cell);
    Scene = State.SceneNo;
    CellX = Cell.X, CellY = Cell.Y;
    ArrowDegrees = MapDegrees(Viewport->Actor->Rotation.Yaw);
    Left = Canvas->ClipX - PanelRight - Size;
    Top = PanelTop + TitleHeight;
    MiddleX = Canvas->ClipX * 0.5f, MiddleY = Canvas->ClipY * 0.5f;
    UMaterial* Frame = ZkPanelTextures::Frame();
    UMaterial* White = ZkPanelTextures::White();

    // The title bar scales its shading's quarters into its box, the panel
    // is framed from the frame's corner quarter alone.
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    Canvas->DrawTileStretchedOrScaled(ZkPanelTextures::TitleBar(), Left, PanelTop, Size, TitleHeight, 0.f,
                                      0.f);
    Canvas->DrawTileStretchedULVL(Frame, Left, Top, Size, Size, ZkPanelTextures::FrameCorner,
                                  ZkPanelTextures::FrameCorner);
    Canvas->DrawColor = FColor(255, 240, 200, 255);
    Canvas->ZK_DrawText(1, Left, PanelTop, Left + Size, Top, *FString::Printf(TEXT("Map %d"), Scene));

    // The view's cone, then the needle along the role's facing, then the
    // arrow on top: each turned about the middle.
    const FVector Middle(Left + Size * 0.5f, Top + Size * 0.5f, 0.f);
    FVector A = Middle, B = Middle + FVector(-18.f, -40.f, 0.f), C = Middle + FVector(0.f, -46.f, 0.f),
            D = Middle + FVector(18.f, -40.f, 0.f);
    Util->GetCanvasRotQuad(A, B, C, D, ArrowDegrees);
    Util->DrawQuadrangle(A, B, C, D, FVector(0, 0, 0), FVector(8, 0, 0), FVector(8, 8, 0), FVector(0, 8, 0),
                         White, FColor(120, 200, 255, 70));
    // The needle's box hangs down from its pivot before it turns.
    const FLOAT Facing = MapDegrees(State.MyPawn->Rotation.Yaw);
    FCanvasUtil::StretchQuadInfo Needle =
        Util->GetStretchRotInfo(White, NeedleWidth, NeedleLength, Facing + 180.f);
    Util->DrawRotStretched(Needle, White, Middle.X, Middle.Y, NeedleWidth, NeedleLength,
                           FColor(255, 120, 90, 255));
    Util->DrawTileRotateClockwise(Middle.X - ArrowHalf, Middle.Y - ArrowHalf, Middle.X + ArrowHalf,
                                  Middle.Y + ArrowHalf, 0.f, 0.f, 16.f, 16.f, 0.f, ZkPanelTextures::Arrow(),
                                  FColor(255, 255, 255, 255), ArrowDegrees);
    // Where the arrow's tip lies, turned the same way.
    FVector Pivot = Middle, Tip = Middle + FVector(0.f, -ArrowHalf, 0.f), Unused1 = Middle, Unused2 = Middle;
    Util->GetCanvasRotQuad(Pivot, Tip, Unused1, Unused2, ArrowDegrees);
    TipX = Tip.X - Middle.X, TipY = Tip.Y - Middle.Y;
    Util->Flush();

    // The role's cell, scrolled to show its end when it is wider than the
    // panel.
    const FString Where = FString::Printf(TEXT("%d, %d"), CellX, CellY);
    INT XL = 0, YL = 0;
    Canvas->StrLen(*Where, XL, YL);
    Canvas->DrawColor = FColor(230, 230, 230, 255);
    Canvas->DrawText_ClipL(Min(4.f, Size - 4.f - FLOAT(XL)), Left, Top + Size, Left + Size, Top + Size + 16.f,
                           TEXT("%s"), *Where);
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    bDrawn = 1;
}

void FMiniMapPage::Report()
{
    if (!bDrawn)
        return FPlayLog::Get().Line(TEXT("minimap: not drawn"));
    FPlayLog::Get().Line(
        FString::Printf(TEXT("minimap: \"Map %d\", the role at \"%d, %d\"; the arrow turns to %.0f "
                             "degrees, its tip at (%+.0f, %+.0f) from the middle"),
                        Scene, CellX, CellY, ArrowDegrees, TipX, TipY));
}

void FMiniMapPage::ReportMiddle(UZK_GUIController& GUI)
{
    if (!bDrawn)
        return;
    FGUINativeScreenToWorld Point;
    Point.Screen = FVector(MiddleX, MiddleY, 0.f);
    Point.Distance = MiddleDistance;
    GUI.CallNative(TEXT("ZkScreenToWorld"), Point);
    FPlayLog::Get().Line(
        Point.ReturnValue
            ? FString::Printf(TEXT("minimap: the middle of the screen points at \"%d, %d\", %.0f "
                                   "ahead"),
                              Point.X, Point.Y, MiddleDistance)
            : FString(TEXT("minimap: the middle of the screen points nowhere")));
}
