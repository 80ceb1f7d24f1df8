// Wire points of the movement messages, the turns made from them and the
// followers that walk them. A point (X, Y) is the world point
// (trunc(start X) + X, trunc(start Y) + Y) of the scene's start corner.
#pragma once

#include "Core.h"

#include "world/MapPathTurn.h"

class APawn;
class FZkPathMove;
class FZkPlayer;

// The longest route a push follows.
const INT ZkMaxPushTurns = 100;

// Speed indices select the 60-entry speed table; larger ones are capped.
inline BYTE ZkCapSpeedIndex(BYTE Index)
{
    return Index > 59 ? 59 : Index;
}

// The role's path follower, walking the role's pawn.
FZkPathMove& ZkFollower(FZkPlayer& Player);
// The pawn's animation speed (2 x the speed table's entry) and movement
// speed of a speed index.
void ZkSetPawnSpeeds(FZkPlayer& Player, BYTE SpeedIndex);
// The turn of a wire point on a floor (0: the terrain). False when the point
// has no such turn; the turn then holds the world point and zeros.
bool ZkWirePointTurn(WORD X, WORD Y, INT FloorID, ZkMap::FI_PathTurn& Turn);
// The map data's world position of a wire point, or the plain world point
// without map data.
FVector ZkWorldPos(WORD X, WORD Y, APawn* Pawn, INT FloorID);
// Turns the pawn (and its desired rotation) to face a wire point.
void ZkFacePoint(APawn& Pawn, WORD X, WORD Y, INT FloorID);
// Whether a wire point lies within Radius units of the pawn's grid position
// on both axes.
bool ZkNearOwnPawn(APawn& Pawn, WORD X, WORD Y, INT Radius);
// Steps the own pawn aside: eight tries around it, Radius units away, each
// free terrain cell becoming a one-turn route; false when none was free.
bool ZkStepAside(FZkPlayer& Own, INT Radius);
