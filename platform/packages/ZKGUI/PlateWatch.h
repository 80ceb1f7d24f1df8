// The texts the world draws over its actors in the play log, as a player
// reads them: a line when a text (a plate's name or title, a ground item's
// label, a bubble's line) starts being drawn, and one when it stops. A text
// drawn twice in a frame (a totem's plate repeats its master's name) is two
// texts on the screen. A pet's plate has a line of its own, with its lines'
// colours from top to bottom, when it first shows and when it changes.
#pragma once

#include "Core.h"

#include <map>
#include <utility>

class APawn;
class UCanvas;
class UZK_GUIController;

class FPlateWatch
{
public:
    // Once a frame, after the actors drew and before the HUD draws.
    void Tick(UZK_GUIController& GUI, const UCanvas& Canvas);

private:
    void WatchPetPlates(UZK_GUIController& GUI, const UCanvas& Canvas);
    // The texts of the last frame with their count in it, and whether found
    // again.
    std::map<std::pair<FString, INT>, bool> Shown;
    // The pet pawns' plates as last logged.
    std::map<const APawn*, FString> PetPlates;
};
