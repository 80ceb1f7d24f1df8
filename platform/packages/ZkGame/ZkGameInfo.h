// The game's script package "ZkGame": the game-info classes a level of the
// game runs with. "ZkGame.ZkGameInfo" is the default of every level but the
// entry; a level whose game info is "ZkGameInfoASWD" turns the own pawn with
// the keyboard (the client tests the class's name). Both log players in as
// the engine's game info does, with the game's
// controller "ZkGame.ZkPlayerController".
#pragma once

#include "InfoActors.h"

class AZkGameInfo : public AGameInfo
{
    DECLARE_CLASS(AZkGameInfo, AGameInfo, ZkGame)
public:
    // Players of the game's levels get the game's script controller.
    AZkGameInfo() { PlayerControllerClassName = TEXT("ZkGame.ZkPlayerController"); }
};

class AZkGameInfoASWD : public AZkGameInfo
{
    DECLARE_CLASS(AZkGameInfoASWD, AZkGameInfo, ZkGame)
};
