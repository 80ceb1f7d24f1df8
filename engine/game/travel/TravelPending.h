// Services the travel calls that other parts of the game have not brought
// yet: weak placeholders in TravelPending.cpp do the least until they come.
#pragma once

#include "Engine.h"
#include "world/MapPathTurn.h"

class FZkPlayer;

// The audio subsystem's fade-out of every music, and the scene's
// environment music.
void ZkTravelStopAllMusic(UAudioSubsystem* Audio, FLOAT FadeOutTime);
void ZkTravelPlayEnvironMusic(UAudioSubsystem* Audio, WORD SceneNo, FLOAT FadeInTime);
// The own player's path mover starts a path of this one turn (it stands on
// the cell).
void ZkTravelStandOnTurn(FZkPlayer* Player, const ZkMap::FI_PathTurn& Turn);
