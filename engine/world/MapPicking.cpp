// The map manager's mouse pick and the world position of server grid
// offsets.
#include "Client.h"
#include "Controller.h"
#include "GameEngine.h"
#include "Level.h"
#include "SceneNode.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/MapPathTurn.h"

// Finds the map cell under the mouse and turns server grid offsets into standing positions. A pick
// builds a ray from the camera through the mouse point, and LineCheckRay traces it against terrain
// and floors, settles which surface was meant and fills the turn. GetZKWorldPos works the other
// way, from X and Y to a height, using the map's ground data first and a level trace after it.
bool CI_ZKGameMapDataManager::LineCheck(UViewport* Viewport, int MouseX, int MouseY, FI_PathTurn& Turn)
{
    guard(CI_ZKGameMapDataManager::LineCheck);
    Turn = FI_PathTurn();
    if (!Viewport || !Viewport->Actor)
        return false;
    // The camera is the player controller's view; the ray runs far past the
    // deprojected mouse point.
    AActor* Camera = Viewport->Actor;
    FSceneNode View(Viewport, Camera, Camera->Location, Camera->Rotation, 90.f);
    View.SizeX = Viewport->SizeX;
    View.SizeY = Viewport->SizeY;
    const FVector Point =
        View.Deproject(FPlane(static_cast<FLOAT>(MouseX), static_cast<FLOAT>(MouseY), 1.f, 1.f));
    const FVector FarPoint = Camera->Location + (Point - Camera->Location) * 524288.f;
    FCheckResult Hit;
    return LineCheckRay(Camera->Location, FarPoint, Turn, Hit);
    unguard;
}

// Only Hit.Location is written, and only on success; the other fields keep what the caller had in
// them.
bool CI_ZKGameMapDataManager::LineCheck(UViewport* Viewport, INT MouseX, INT MouseY, FCheckResult& Hit)
{
    FI_PathTurn Turn;
    if (!LineCheck(Viewport, MouseX, MouseY, Turn))
        return false;
    Hit.Location = Turn.Loc;
    return true;
}

bool CI_ZKGameMapDataManager::LineCheckRay(const FVector& Eye, const FVector& FarPoint, FI_PathTurn& Turn,
                                           FCheckResult& Hit)
{
    guard(CI_ZKGameMapDataManager::LineCheckRay);
    Turn = FI_PathTurn();
    FCheckResult TerrainHit, FloorHit;
    int FloorIndex = -1, ContactFloor;
    const bool bTerrain = Terrain && Terrain->LineCheckFrom(Eye, TerrainHit, FarPoint, Eye);
    const bool bFloor = FloorsLineCheckFrom(Eye, FloorHit, FloorIndex, FarPoint, Eye);
    bool bUseFloor = bFloor;
    // When both are hit, the floor wins where the terrain point belongs to a floor contact, or
    // when the terrain point is farther from the eye in X-Y. Terrain at 900 and floor at 700 gives
    // the floor; equal distances give the terrain.
    if (bTerrain && bFloor)
        bUseFloor = TerrainIsContactToFloor(TerrainHit.Location, ContactFloor) ||
                    (TerrainHit.Location - Eye).Size2D() > (FloorHit.Location - Eye).Size2D();
    if (!bTerrain && !bFloor)
        return false;
    if (!bUseFloor)
    {
        Hit = TerrainHit;
        Turn.Type = ZkMap::PATHTURN_Terrain;
        Turn.Loc = TerrainHit.Location;
        int Columns, Rows;
        Terrain->GetQuad(Columns, Rows);
        const bool bOnGrid = Terrain->GetXYIndex(TerrainHit.Location, Turn.Xindex, Turn.Yindex);
        Turn.ID = Turn.Xindex + Turn.Yindex * (Columns - 1);
        // Hit and Turn are already filled here, so a false return means the point has no cell, not
        // that nothing was hit.
        return bOnGrid;
    }
    Hit = FloorHit;
    CI_ZKGameMapFloor* Floor = Floors[FloorIndex];
    Turn.Type = ZkMap::PATHTURN_Floor;
    Turn.ID = Floor->GetID();
    Turn.Loc = FloorHit.Location;
    if (Floor->IsOutSide(FloorHit.Location))
        return false;
    return Floor->GetXYIndex(FloorHit.Location, Turn.Xindex, Turn.Yindex, false);
    unguard;
}

FVector CI_ZKGameMapDataManager::GetZKWorldPos(int X, int Y, AActor* Actor, int FloorID)
{
    guard(CI_ZKGameMapDataManager::GetZKWorldPos);
    const int HalfHeight = static_cast<int>(Actor ? Actor->CollisionHeight : 50.f);
    FVector Point(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), 0);
    int Ground = 0;
    // Without a game root X and Y are taken as world coordinates and the ground as 0; with one
    // they are offsets from Start.
    if (ZkGame::Root())
    {
        Point = FVector(Start.X + X, Start.Y + Y, 0);
        if (FloorID != 0)
            GetFloorHeight(FloorID, Point, Ground);
        else
        {
            if (!GetTerrainHeight(Point, Ground))
                Ground = 0;
            int ContactFloor, FloorGround;
            // At a contact both surfaces share the same X-Y, so the higher one is taken and the
            // actor ends up on the floor, not beneath it.
            if (TerrainIsContactToFloor(Point, ContactFloor) &&
                GetFloorHeight(ContactFloor, Point, FloorGround) && FloorGround > Ground)
                Ground = FloorGround;
        }
    }
    // The trace runs from two half-heights above the ground to one below. With ground 300 and
    // half-height 50 that is from 400 down to 250.
    const FVector Top(Point.X, Point.Y, static_cast<FLOAT>(Ground + 2 * HalfHeight));
    const FVector Bottom(Point.X, Point.Y, static_cast<FLOAT>(Ground - HalfHeight));
    ULevel* Level = Actor && Actor->XLevel ? Actor->XLevel : (ZkGame::Level());
    if (Level)
    {
        const FVector Extent =
            Actor ? FVector(Actor->CollisionRadius, Actor->CollisionRadius, Actor->CollisionHeight)
                  : FVector();
        FCheckResult Hit;
        // SingleLineCheck returns zero on a hit, hence the negation. Only Z comes from the hit; X
        // and Y stay as asked.
        if (!Level->SingleLineCheck(Hit, Actor, Bottom, Top, 223, Extent))
            return FVector(Point.X, Point.Y, Hit.Location.Z);
    }
    // With no level or no hit the result is the trace's upper end, above the ground and not on it.
    return Top;
    unguard;
}
