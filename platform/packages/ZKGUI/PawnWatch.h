// The game's pawns in the play log, as a player sees them: a line when one
// starts being drawn (in the level, not hidden, alpha above 0) with its kind,
// ID, name and map position; a line when its drawn alpha settles at a new
// value (unchanged for a frame); a line when it stops being drawn.
#pragma once

#include "Core.h"

#include <map>

class APawn;
class UZK_GUIController;

class FPawnWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);

private:
    struct FSeen
    {
        FString Who;      // kind and ID, as the lines name the pawn
        INT LoggedAlpha;  // the alpha the log last gave
        INT LastAlpha;    // the alpha of the previous frame
        bool bStillDrawn; // found this frame
    };
    std::map<APawn*, FSeen> Seen;
};
