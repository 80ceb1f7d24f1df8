/*
 * Draws the timing overlay onto a viewport's canvas and switches it by console command. Render
 * passes one X and Y through its DrawLine calls and on to the game's lines, so the text continues
 * wherever the last line ended.
 */
#include "Stats.h"
#include "Canvas.h"
#include "Client.h"
#include "Font.h"

FStats GStats;

void FStats::Render(UViewport* Viewport)
{
    UCanvas* Canvas = Viewport ? Viewport->Canvas : nullptr;
    if (!Canvas || !bShowFrame)
        return;
    INT X = 8, Y = 8;
    DrawLine(Canvas, X, Y, TEXT("- Frame ---------"));
    const std::pair<FLOAT, const TCHAR*> Lines[] = {
        {FrameMs, TEXT("Frame")}, {TickMs, TEXT("Tick")}, {RenderMs, TEXT("Render")}};
    for (auto [Ms, Name] : Lines)
        DrawLine(Canvas, X, Y, *FString::Printf(TEXT("%2.2f %s ms"), Ms, Name));
    GameFrameLines(Canvas, X, Y);
    Y += 8;
}

void FStats::DrawLine(UCanvas* Canvas, INT& X, INT& Y, const TCHAR* Text)
{
    INT XL = 0, YL = 0;
    Canvas->StrLen(Text, XL, YL);
    if (Y + YL > Canvas->SizeY)
    {
        X += 200;
        Y = 8;
    }
    Canvas->SetPos(static_cast<FLOAT>(X), static_cast<FLOAT>(Y));
    Canvas->DrawText(Text, 0);
    Y += YL;
}

UBOOL FStats::Exec(const TCHAR* Cmd)
{
    if (!ParseCommand(&Cmd, TEXT("STAT")))
        return 0;
    if (ParseCommand(&Cmd, TEXT("FRAME")))
        bShowFrame = !bShowFrame;
    else if (ParseCommand(&Cmd, TEXT("NONE")))
        bShowFrame = 0;
    // An unknown word after STAT also ends here, with nothing changed.
    return 1;
}
