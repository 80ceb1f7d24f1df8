// The statistics overlay the engine draws over a viewport ("STAT FRAME"
// shows it, "STAT NONE" hides it): the frame block's heading and timing
// lines, with the game's lines after them.
#pragma once

#include "EngineTypes.h"

class UCanvas;
class UViewport;

class ENGINE_API FStats
{
public:
    UBOOL bShowFrame = 0;
    FLOAT FrameMs = 0.f;
    FLOAT TickMs = 0.f;
    FLOAT RenderMs = 0.f;
    // The level's part of the render (the level render, LevelRender.cpp).
    FLOAT LevelMs = 0.f;

    void Render(UViewport* Viewport);
    // One line at (X, Y), which then moves down; a line that would not fit
    // the viewport's height starts a new column 200 pixels to the right and
    // 8 from the top.
    void DrawLine(UCanvas* Canvas, INT& X, INT& Y, const TCHAR* Text);
    // Handles "STAT FRAME" and "STAT NONE".
    UBOOL Exec(const TCHAR* Cmd);

    // The game's lines after the frame block's timing lines (ENGINE_GAME_HOOK
    // default: none).
    void GameFrameLines(UCanvas* Canvas, INT& X, INT& Y);
};

extern ENGINE_API FStats GStats;
