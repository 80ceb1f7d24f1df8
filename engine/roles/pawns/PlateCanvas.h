// What the plates change of the canvas, put back when they are done: font,
// origin, clip, pen, style and colour.
#pragma once

#include "Canvas.h"

class FPlateCanvasState
{
public:
    explicit FPlateCanvasState(UCanvas& InCanvas)
        : Canvas(InCanvas), Font(InCanvas.Font), OrgX(InCanvas.OrgX), OrgY(InCanvas.OrgY),
          ClipX(InCanvas.ClipX), ClipY(InCanvas.ClipY), CurX(InCanvas.CurX), CurY(InCanvas.CurY),
          Style(InCanvas.Style), Color(InCanvas.DrawColor)
    {
    }
    ~FPlateCanvasState()
    {
        Canvas.Font = Font;
        Canvas.OrgX = OrgX, Canvas.OrgY = OrgY;
        Canvas.ClipX = ClipX, Canvas.ClipY = ClipY;
        Canvas.CurX = CurX, Canvas.CurY = CurY;
        Canvas.Style = Style;
        Canvas.DrawColor = Color;
    }
    FPlateCanvasState(const FPlateCanvasState&) = delete;
    FPlateCanvasState& operator=(const FPlateCanvasState&) = delete;

private:
    UCanvas& Canvas;
    UFont* Font;
    FLOAT OrgX, OrgY, ClipX, ClipY, CurX, CurY;
    BYTE Style;
    FColor Color;
};

// Colours of the plates, written as ARGB.
inline FColor PlateColor(DWORD ARGB)
{
    return FColor(BYTE(ARGB >> 16), BYTE(ARGB >> 8), BYTE(ARGB), BYTE(ARGB >> 24));
}
