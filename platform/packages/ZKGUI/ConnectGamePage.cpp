#include "ConnectGamePage.h"

#include "Canvas.h"
#include "Engine.h"
#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/MiniGamePageRecords.h"

namespace
{
const TCHAR* const PageName = TEXT("ZKGUI.XQ_ConnectGame");
constexpr INT Columns = 16, Rows = 12;
constexpr FLOAT CellSize = 20.f, CellGap = 2.f, Border = 8.f;
constexpr FLOAT BarHeight = 6.f;
// The count-down bar's full width, as the game measures it.
constexpr FLOAT FullBarWidth = 445.f;

// A picture's colour: the page's pictures told apart by hue.
FColor PictureColour(BYTE Picture)
{
    static const FColor Colours[] = {
        FColor(230, 80, 70, 255),  FColor(90, 190, 90, 255),  FColor(80, 130, 230, 255),
        FColor(230, 200, 70, 255), FColor(190, 90, 200, 255), FColor(70, 200, 200, 255),
    };
    return Colours[(Picture - 1) % (sizeof(Colours) / sizeof(Colours[0]))];
}
} // namespace

// The game's first board starts the count of the page's open time; each
// frame then takes its time off while the board counts down. The log tells
// the start, and the seconds left and the bar when the count-down ends.
void FConnectGamePage::CountDown(UZK_GUIController& GUI)
{
    FGUINativeConnectGame Board;
    GUI.CallNative(TEXT("GetConnectGame"), Board);
    const DOUBLE Now = appSeconds();
    FGUINativeConnectCountDown Count;
    if (Board.bCountingDown && !bCountStarted)
    {
        Count.bStart = 1;
        GUI.CallNative(TEXT("ConnectGameCountDown"), Count);
        bCountStarted = bCounting = true;
        FPlayLog::Get().Line(
            FString::Printf(TEXT("picture page: the count-down starts at %.0f seconds"), Count.SecondsLeft));
    }
    else if (Board.bCountingDown)
    {
        Count.Elapsed = static_cast<FLOAT>(Now - CountedAt);
        GUI.CallNative(TEXT("ConnectGameCountDown"), Count);
    }
    else if (bCounting)
    {
        bCounting = false;
        FPlayLog::Get().Line(FString::Printf(
            TEXT("picture page: the count-down ends with %.1f seconds left, its bar %.1f of %.0f"),
            SecondsLeft, BarLeft, FullBarWidth));
    }
    if (Board.bCountingDown)
        SecondsLeft = Count.SecondsLeft, BarLeft = Count.BarWidth;
    CountedAt = Now;
}

void FConnectGamePage::Draw(UZK_GUIController& GUI, UCanvas* Canvas)
{
    if (!Canvas || !GUI.IsPageOpen(PageName))
    {
        DrawnPictures = -1;
        bCountStarted = false;
        return;
    }
    CountDown(GUI);
    FGUINativeConnectGame Board;
    GUI.CallNative(TEXT("GetConnectGame"), Board);
    const FLOAT Width = Columns * CellSize, Height = Rows * CellSize;
    const FLOAT Left = (Canvas->ClipX - Width) * 0.5f, Top = (Canvas->ClipY - Height) * 0.5f;

    // The frame round the board, then a tile for each picture left.
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    Canvas->DrawTileStretchedULVL(ZkPanelTextures::Frame(), Left - Border, Top - Border, Width + 2 * Border,
                                  Height + 2 * Border + BarHeight + Border, ZkPanelTextures::FrameCorner,
                                  ZkPanelTextures::FrameCorner);
    UMaterial* White = ZkPanelTextures::White();
    INT Pictures = 0;
    for (INT Y = 0; Y < Rows; ++Y)
        for (INT X = 0; X < Columns; ++X)
        {
            const BYTE Picture = Board.Board[Y * Columns + X];
            if (!Picture)
                continue;
            Canvas->DrawColor = PictureColour(Picture);
            Canvas->SetPos(Left + X * CellSize + CellGap * 0.5f, Top + Y * CellSize + CellGap * 0.5f);
            Canvas->DrawTileStretched(White, CellSize - CellGap, CellSize - CellGap);
            ++Pictures;
        }
    // The count-down bar shrinks from the board's full width.
    Canvas->DrawColor = FColor(240, 220, 120, 255);
    Canvas->SetPos(Left, Top + Height + Border * 0.5f);
    Canvas->DrawTileStretched(White, Width * Clamp(Board.CountDownBarWidth / FullBarWidth, 0.f, 1.f),
                              BarHeight);
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    if (Pictures != DrawnPictures)
        FPlayLog::Get().Line(FString::Printf(TEXT("picture page: draws %d pictures on its %d x %d board"),
                                             Pictures, Columns, Rows));
    DrawnPictures = Pictures;
}
