// The water effects of the game's pawns in the play log, as a player sees
// them: a line when a pawn's effect in the water starts, with its class and
// what the pawn does there (moving or standing, in shallow or deep water),
// and a line when it ends.
#pragma once

#include "Core.h"

#include <map>

class AEmitter;
class APawn;
class UZK_GUIController;

class FWaterWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);

private:
    struct FSeen
    {
        AEmitter* Effect = nullptr; // the effect the log last gave
        FString Who;                // kind and ID, as the lines name the pawn
        FString What;               // the effect's class
        bool bStillShown = false;
    };
    std::map<APawn*, FSeen> Seen;
};
