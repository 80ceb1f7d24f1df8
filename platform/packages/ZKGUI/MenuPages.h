// The main menu's small calls, each as the GUI package makes it, with what
// its page shows written into the play log: the target key, a block
// triggered by ID, the shadow advice, the special music on and off, the
// positioner's first saved place, the quest talk's previous sentence, an
// activity button and the same-block game's group, the arena rules and the
// achievement titles; then the item pages: a bag place's checks, an
// effect's text with the look page's equipment, the auction's categories,
// the celestial forms and the transform tables.
#pragma once

class UZK_GUIController;

// Makes every call once, in the order above.
void ReadMenuPages(UZK_GUIController& GUI);
