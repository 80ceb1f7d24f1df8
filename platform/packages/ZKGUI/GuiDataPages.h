// The pages that read the game's small tables and states, each as the GUI
// package shows it: the loading screen's tip, the guide page, the bonus
// list, a window's default place, the battle flag board, the skill window's
// art check, the cast bar, a scene device's HP plate, the status clear, the
// combat tables' columns, the guide's tables, the paragon page, the sect
// page and an activity's explanation. Each page writes what it shows into
// the play log.
#pragma once

class UZK_GUIController;

// Reads every page once, in the order above.
void ReadGuiDataPages(UZK_GUIController& GUI);
