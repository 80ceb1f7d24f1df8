// The script player controller of the game's levels, "ZkGame.ZkPlayerController":
// it answers the script events the client raises on the controller. The
// lobby camera's moves and the shadow refresh are the script's drawing; the
// stand-in keeps the last lobby camera so that a run can be checked.
#pragma once

#include "Controller.h"

class AZkPlayerController : public APlayerController
{
    DECLARE_CLASS(AZkPlayerController, APlayerController, ZkGame)
public:
    // The last "VornLobbyResetCamera": where the lobby's role stands.
    FVector LobbyRoleLocation;
    FRotator LobbyRoleRotation;
    FLOAT LobbyCameraDistance = 0.f;
};
