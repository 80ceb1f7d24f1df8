// The minimap at the top right of the screen, drawn each frame while its
// page "ZKGUI.ZK_NewSmallMap" is open: a framed panel (a nine-slice of the frame's quarter) under a
// title bar with the scene's caption, the view's cone and arrow turning
// with the camera about the role in the middle, a needle along the role's
// own facing, and the role's map cell under it. The play log tells the
// arrow's turn and where its tip lies when the player looks at it, and
// the cell the middle of the screen points at.
#pragma once

#include "Core.h"

class UCanvas;
class UZK_GUIController;

class FMiniMapPage
{
public:
    // Each frame, on the HUD pass (nothing outside the world).
    void Draw(UZK_GUIController& GUI, UCanvas* Canvas);
    // The player looks at the minimap: its caption, the role's cell and
    // where the arrow points, as last drawn.
    void Report();
    // The player asks where the middle of the screen points: the map cell
    // a little way ahead along the view through it.
    void ReportMiddle(UZK_GUIController& GUI);

    // As last drawn: the scene, the role's cell, the arrow's turn in
    // degrees clockwise from up, and its tip from the middle.
    INT Scene = 0;
    INT CellX = 0, CellY = 0;
    FLOAT ArrowDegrees = 0.f;
    FLOAT TipX = 0.f, TipY = 0.f;
    UBOOL bDrawn = 0;
    // The middle of the screen, as last drawn.
    FLOAT MiddleX = 0.f, MiddleY = 0.f;
    // The panel's box on screen.
    FLOAT Left = 0.f, Top = 0.f;
    static constexpr FLOAT Size = 132.f;
    static constexpr FLOAT TitleHeight = 18.f;
};
