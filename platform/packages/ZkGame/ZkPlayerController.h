// The script player controller of the game's levels, "ZkGame.ZkPlayerController":
// it answers the script events the client raises on the controller, and is
// the camera: while it views a pawn it looks down on it along the camera's
// own yaw (the player turns the camera, not the pawn), as the game's camera
// does. The lobby camera's moves and the shadow refresh are
// the script's drawing; the stand-in keeps the last lobby camera so that a
// run can be checked.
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
    // The camera behind the viewed pawn: its distance and its downward pitch.
    FLOAT CameraDistance = 900.f;
    INT CameraPitch = -6000;

    void Tick(FLOAT DeltaSeconds) override;
};
