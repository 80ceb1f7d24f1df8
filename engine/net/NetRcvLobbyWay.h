// The login's way to the lobby, as the login messages take it: where the
// player is, the travel to the lobby's map, the login matinee, and the fresh
// start of a new session's managers.
#pragma once

#include "Core.h"

class FZkGameMgr;
class FZkRoleLobby;

// Whether the current level's map name, upper-cased, contains Upper.
bool ZkLevelURLContains(const char* Upper);
// Whether the current level is the opening map of the login scene.
bool ZkOnOpeningMap(const FZkGameMgr& Mgr);
// The client travels to a map (absolute, with the first viewport).
void ZkTravelTo(const TCHAR* Map);
// Plays the login matinee; its end travels on to the lobby's map.
void ZkStartLoginMatinee(FZkRoleLobby& Lobby);
// A role list that takes the player from the login scene to the lobby's map
// starts the managers of a new session afresh.
void ZkFreshStartForLobby(FZkGameMgr& Mgr);
