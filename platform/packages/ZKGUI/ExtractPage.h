// The extraction page ("提煉") as the GUI package drives it: the bag's first
// item it takes dropped on it and rated, the award reels filled and read, the page
// closed; each step's view goes into the play log.
#pragma once

class UZK_GUIController;

void ReadExtractPage(UZK_GUIController& GUI);
