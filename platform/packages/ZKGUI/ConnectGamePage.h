// The picture-matching page ("ZKGUI.XQ_ConnectGame") drawn over the HUD
// while it is open: its board of 16 x 12 cells framed in the middle of the
// screen, each picture a tile of its own colour, and the count-down bar
// under it, which the page counts down. The play log tells how many
// pictures it draws whenever that changes.
#pragma once

#include "Core.h"

class UCanvas;
class UZK_GUIController;

class FConnectGamePage
{
public:
    void Draw(UZK_GUIController& GUI, UCanvas* Canvas);

private:
    void CountDown(UZK_GUIController& GUI);

    // The pictures drawn last (-1 while the page was not drawn).
    INT DrawnPictures = -1;
    // The count-down: started for this opening, running, when it last
    // counted, and what it showed last.
    bool bCountStarted = false, bCounting = false;
    DOUBLE CountedAt = 0.0;
    FLOAT SecondsLeft = 0.f, BarLeft = 0.f;
};
