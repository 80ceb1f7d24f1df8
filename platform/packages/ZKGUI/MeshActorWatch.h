// The game's free-standing meshes in the play log, as a player sees them: an
// avatar mesh of the game's own (spawned in the level, on no pawn and owned
// by none, such as the duel's flag) gets a line when it shows with its
// mesh's name, its animation and its map position, a line when it starts to
// come down and one when it starts to rise, and a line when it goes.
#pragma once

#include "Core.h"

#include <map>

class AActor;
class UZK_GUIController;

class FMeshActorWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);

private:
    struct FSeen
    {
        FString Who;       // "mesh" and the mesh's path name
        FLOAT LastZ = 0.f; // its height in the previous frame
        INT Direction = 0; // -1 coming down, 1 rising, 0 still
        bool bStillShown = false;
    };
    std::map<AActor*, FSeen> Seen;
};
