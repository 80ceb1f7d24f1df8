/*
 * Turns the 16-bit points of movement messages into world points and path turns, and drives a
 * role's follower and pawn with them. A point is an offset from the scene's start corner, which is
 * asked of the map data at each conversion and not cached. ZkFollower ties the follower to the
 * current pawn before handing it out, so routes should be set through it. The angle of the last
 * step aside is the one piece of state kept between calls.
 */
#include "net/NetRcvMoveTurns.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>

namespace
{
CI_ZKGameMapDataManager* MapData()
{
    return GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
}

FVector StartCorner()
{
    FVector Start, End;
    if (CI_ZKGameMapDataManager* Map = MapData())
        Map->GetStartEnd(Start, End);
    return Start;
}

// Rounds to the nearest whole number, halves upwards: 2.5 gives 3 and -2.5 gives -2.
INT Grid(FLOAT V)
{
    return static_cast<INT>(std::floor(V + 0.5f));
}

// The angle of the last step aside, kept for the whole program: each stuck
// answer goes on turning from where the last one ended.
INT GStepAsideAngle = 0;
} // namespace

FZkPathMove& ZkFollower(FZkPlayer& Player)
{
    if (Player.PathMove.GetPawn() != Player.Pawn)
        Player.PathMove.SetPawn(Player.Pawn);
    return Player.PathMove;
}

void ZkSetPawnSpeeds(FZkPlayer& Player, BYTE SpeedIndex)
{
    if (!Player.Pawn)
        return;
    Player.Pawn->ZkAnimSpeed = 2.f * FZkPathMove::SpeedOf(SpeedIndex);
    Player.Pawn->GroundSpeed = FZkPathMove::VelocityOf(SpeedIndex);
}

bool ZkWirePointTurn(WORD X, WORD Y, INT FloorID, ZkMap::FI_PathTurn& Turn)
{
    const FVector Start = StartCorner();
    // The corner loses its fraction before the offset is added: a corner X of -1000.5 and a wire X
    // of 20 give -980.
    const FVector Point(std::trunc(Start.X) + X, std::trunc(Start.Y) + Y, 0.f);
    CI_ZKGameMapDataManager* Map = MapData();
    bool bFound = false;
    if (Map)
        bFound = FloorID ? Map->GetFloorPathTurn(Point, FloorID, Turn, false)
                         : Map->GetTerrainPathTurn(Point, Turn);
    // Clears whatever a failed lookup may have left in the turn. X and Y are then set in both
    // cases, so a caller that ignores the result still has the point.
    if (!bFound)
        Turn = ZkMap::FI_PathTurn();
    Turn.Loc.X = Point.X;
    Turn.Loc.Y = Point.Y;
    return bFound;
}

FVector ZkWorldPos(WORD X, WORD Y, APawn* Pawn, INT FloorID)
{
    if (CI_ZKGameMapDataManager* Map = MapData())
        return Map->GetZKWorldPos(X, Y, Pawn, FloorID);
    return FVector(X, Y, 0.f);
}

void ZkFacePoint(APawn& Pawn, WORD X, WORD Y, INT FloorID)
{
    const FVector Dir = ZkWorldPos(X, Y, &Pawn, FloorID) - Pawn.Location;
    // Half a circle is 32768 units, and the mask brings negative angles into 0 to 65535: straight
    // along -Y is -16384, which becomes 49152.
    const INT Yaw = static_cast<INT>(std::atan2(Dir.Y, Dir.X) * 32768.f / PI) & 0xFFFF;
    Pawn.SetRotation(FRotator(Pawn.Rotation.Pitch, Yaw, Pawn.Rotation.Roll));
    Pawn.DesiredRotation.Yaw = Yaw;
}

bool ZkNearOwnPawn(APawn& Pawn, WORD X, WORD Y, INT Radius)
{
    const FVector Start = StartCorner();
    // The bound is exclusive: with a radius of 20, a difference of 19 on an axis is near and 20 is
    // not.
    return std::abs(X - Grid(Pawn.Location.X - Start.X)) < Radius &&
           std::abs(Y - Grid(Pawn.Location.Y - Start.Y)) < Radius;
}

bool ZkStepAside(FZkPlayer& Own, INT Radius)
{
    CI_ZKGameMapDataManager* Map = MapData();
    if (!Map || !Own.Pawn || !ZkGame::Root())
        return false;
    const FVector From = Own.Pawn->Location;
    bool bMoved = false;
    for (INT Try = 0; Try < 8; Try++)
    {
        GStepAsideAngle = (GStepAsideAngle + 45) % 360;
        const FLOAT A = GStepAsideAngle * PI / 180.f;
        // Measured from the position taken before the loop, so the tries lie on one circle: at 90
        // degrees and radius 20 the spot is 20 units along +Y.
        const FVector Spot(From.X + Radius * std::cos(A), From.Y + Radius * std::sin(A), From.Z);
        ZkMap::FI_PathTurn Turn;
        if (Map->IsObstacle(Spot) || !Map->GetTerrainPathTurn(Spot, Turn))
            continue;
        // The two calls must stay paired around SetMovePath; leaving between them would skip the
        // second.
        ZkGame::SuppressQueuedSends();
        ZkFollower(Own).SetMovePath(&Turn, 1);
        ZkGame::AllowQueuedSends();
        bMoved = true;
    }
    return bMoved;
}
