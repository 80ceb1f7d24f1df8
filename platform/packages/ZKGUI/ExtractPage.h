// The extraction page ("提煉") as the GUI package drives it: the bag's first
// item it takes dropped on it and rated, the award reels filled and read, the page
// closed; each step's view goes into the play log. Its first reel then
// slides its picture down.
#pragma once

#include "Core.h"

class UCanvas;
class UZK_GUIController;

void ReadExtractPage(UZK_GUIController& GUI);

// The first award reel's picture sliding down out of its slot, a step a
// frame on the HUD pass once the page has been read; the play log tells
// how many steps it showed.
class FExtractReel
{
public:
    void Start() { bRolling = 1, Steps = 0; }
    bool IsRolling() const { return bRolling != 0; }
    void Draw(UZK_GUIController& GUI, UCanvas* Canvas);

private:
    UBOOL bRolling = 0;
    INT Steps = 0;
};
