// Automatic play on the move: walking a route of travel points across
// scenes, what an arrival in a scene means for it (a forbidden scene, a
// town, a new hunting centre), and following the assisted teammate.
#include "combat/FZkSimulator.h"

#include "combat/SimHuntWorld.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPetMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
// Drives the own pawn by simulated ground clicks along a route, or by a path turn towards a
// teammate. SetTravelState stores the route and the state to resume. CheckTravel then picks a
// starting point, advances TravelIndex on arrivals and scene changes, and hands over to EndTravel
// when no point is left. Route points hold grid positions, so they pass through WorldOf before a
// distance or click uses them. Following shares none of the route's fields and keeps its own
// timer.
const FLOAT FindPointSeconds = 2.f;
const FLOAT StuckClickSeconds = 1.f;
const FLOAT ArrivedReach = 20.f;
const FLOAT FollowSeconds = 0.3f;
const FLOAT FollowReach = 100.f;
const FLOAT FollowTurnRadius = 40.f;
const WORD TownScenes[] = {1, 32, 3000, 3001, 3002, 3003, 3004};

WORD CurrentScene()
{
    return ZkGame::SceneNo();
}

// Without map data the grid numbers themselves serve as world coordinates at height 0, so callers
// get a vector in either case.
FVector WorldOf(const TravelPoint& Point)
{
    CI_ZKGameMapDataManager* Map = ZkSim::MapData();
    return Map ? Map->GetZKWorldPos(Point.X, Point.Y, nullptr, 0) : FVector(Point.X, Point.Y, 0.f);
}

void ClickTo(const TravelPoint& Point)
{
    if (ZkGame::Root())
        ZkGame::SimLeftClick(WorldOf(Point));
}

bool IsTown(WORD Scene)
{
    for (WORD Town : TownScenes)
        if (Scene == Town)
            return true;
    return false;
}
} // namespace

// The route is kept by pointer, not copied, so the caller's array must outlive the walk. Index -1
// makes the next CheckTravel look for the nearest point instead of starting at the first one.
void FZkSimulator::SetTravelState(TravelPoint* Route, INT Count, EZkSimState After)
{
    TravelPoints = Route;
    TravelIndex = -1;
    TravelCount = Count;
    StateAfterTravel = After;
    SetSimState(SIM_Travel);
}

void FZkSimulator::EndTravel()
{
    EngagedNpc = nullptr;
    CurrentTarget = nullptr;
    // Straight into the remembered state: entering Hunt through SetSimState
    // would move the hunting centre to wherever the route ended.
    State = static_cast<EZkSimState>(StateAfterTravel);
    // The remembered state is used up here: a second call without a new SetTravelState would put
    // State to SIM_Off.
    StateAfterTravel = SIM_Off;
}

// The route's point of the current scene nearest to the own pawn (the first
// on ties), or -1.
INT FZkSimulator::NearestTravelPoint() const
{
    const WORD Scene = CurrentScene();
    INT Nearest = -1;
    FLOAT Best = 0.f;
    for (INT i = 0; i < TravelCount; i++)
    {
        // Grid positions of another scene can't be compared with the pawn's location, so those
        // points are passed over.
        if (TravelPoints[i].Scene != Scene)
            continue;
        const FLOAT D = ZkSim::Dist2D(WorldOf(TravelPoints[i]), OwnPlayer->Pawn->Location);
        if (Nearest < 0 || D < Best)
            Nearest = i, Best = D;
    }
    return Nearest;
}

// Has two phases: while TravelIndex is negative it chooses a point and clicks once; afterwards it
// watches for standing still, arrival and scene changes. A missing or empty route ends the travel
// at once, which still restores the remembered state.
void FZkSimulator::CheckTravel(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckTravel);
    if (!OwnPlayer || !OwnPlayer->Pawn)
        return;
    if (!TravelPoints || TravelCount <= 0)
    {
        EndTravel();
        return;
    }
    const FVector Here = OwnPlayer->Pawn->Location;
    if (TravelIndex < 0)
    {
        // This countdown runs only while no point is chosen. It stays at 2 s after a search, so a
        // later route waits that long before its own search.
        TravelTimer -= DeltaSeconds;
        if (TravelTimer > 0.f)
            return;
        TravelTimer = FindPointSeconds;
        TravelIndex = NearestTravelPoint();
        if (TravelIndex < 0)
        {
            EndTravel();
            return;
        }
        ClickTo(TravelPoints[TravelIndex]);
        TravelPawnPos = Here;
        TravelScene = CurrentScene();
        return;
    }
    FTzPetMgr* Pets = ZkGame::Pets();
    if (Pets && Pets->MyPet && !Pets->IsMyPetReturning() && !Pets->IsMyPetStandingBy())
        Pets->UsePetCommand(PETCMD_Follow);
    const TravelPoint& Point = TravelPoints[TravelIndex];
    const WORD Scene = CurrentScene();
    // An unchanged location means the pawn stands still; after 1 s of that the click is repeated.
    // A point in another scene gets no click, as its grid position means nothing on this map.
    if (Here == TravelPawnPos)
    {
        TravelStuckTime += DeltaSeconds;
        if (TravelStuckTime >= StuckClickSeconds)
        {
            if (Point.Scene == Scene)
                ClickTo(Point);
            TravelStuckTime = 0.f;
        }
    }
    else
    {
        TravelPawnPos = Here;
        TravelStuckTime = 0.f;
    }
    // The comparison must come before TravelScene is overwritten, or no change would ever be seen.
    const bool bSceneChanged = Scene != TravelScene;
    TravelScene = Scene;
    const bool bArrived = Point.Scene == Scene && ZkSim::Dist2D(WorldOf(Point), Here) <= ArrivedReach;
    // A point counts as done when the pawn is within 20 units of it, or when the scene has just
    // changed to one that isn't the point's. Walking to a point in scene 5 and landing in scene 7
    // thus moves on to the next point.
    if (!bArrived && !(Point.Scene != Scene && bSceneChanged))
        return;
    if (++TravelIndex >= TravelCount)
    {
        EndTravel();
        return;
    }
    // If the next point lies in another scene, nothing is clicked and the index waits for the
    // scene to change.
    if (TravelPoints[TravelIndex].Scene == Scene)
        ClickTo(TravelPoints[TravelIndex]);
    unguard;
}

void FZkSimulator::CheckTravelMap(WORD Scene, WORD GridX, WORD GridY)
{
    guard(FZkSimulator::CheckTravelMap);
    if (!IsOn() || !ZkGame::MyPlayer())
        return;
    const SceneAttrRecord* Record = ZkGame::Scene() ? ZkGame::Scene()->GetSceneAttr(Scene) : nullptr;
    if (Record && Record->NoSimulator)
    {
        ZkUi::HudMsg(FColor(255, 255, 255, 255), 8.f, appBig5ToString("此場景無法使用天羅傘系統"));
        bIsOn = 0;
        SetSimState(SIM_Off);
        return;
    }
    if (IsTown(Scene))
    {
        SetSimState(SIM_InCity);
        return;
    }
    // Rest and ZenSit are left as they are; other states drop to Rest. Neither moves the hunting
    // centre, which is set below from the arrival position.
    if (State != SIM_Rest && State != SIM_ZenSit)
        SetSimState(SIM_Rest);
    const FVector Centre = WorldOf(TravelPoint{Scene, GridX, GridY});
    Condition.Center[0] = Centre.X;
    Condition.Center[1] = Centre.Y;
    Condition.Center[2] = Centre.Z;
    // These pointers and both lists refer to monsters met before the arrival, so hunting starts
    // afresh around the new centre.
    CurrentTarget = EngagedNpc = NearestAggressor = TotemTarget = nullptr;
    ClearAttackers();
    ClearUnreachables();
    unguard;
}

void FZkSimulator::CheckFollow(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckFollow);
    FollowTimer -= DeltaSeconds;
    // Busy is an inner art being activated; a channel waits as well.
    if (FollowTimer > 0.f || !OwnPlayer || !OwnPlayer->Pawn || ZkSim::IsCasting(*OwnPlayer))
        return;
    FollowTimer = FollowSeconds;
    CI_ZKGameMapDataManager* Map = ZkSim::MapData();
    if (!ZkGame::Root() || !Map || !AssistPlayer || !AssistPlayer->Pawn)
        return;
    const FVector Mate = AssistPlayer->Pawn->Location;
    const FVector Here = OwnPlayer->Pawn->Location;
    const FLOAT Apart = ZkSim::Dist2D(Mate, Here);
    // Besides ending the walk when close enough, this keeps Apart above 100, so the division below
    // can't be by zero. At 250 apart the factor is 0.4, which leaves 100 units to the teammate.
    if (Apart <= FollowReach)
        return;
    // 100 units short of the teammate on the way from the own pawn.
    FVector Dest = Mate + (Here - Mate) * (FollowReach / Apart);
    Dest.Z = Mate.Z;
    // If no straight line joins the shortened goal and the teammate, the goal becomes the
    // teammate's own position.
    if (!Map->IsStraightLine(Dest, Mate))
        Dest = Mate;
    CI_ZKGameMapDataManager::FI_PathTurn Turn;
    Map->LocToPathTurn(Dest, FollowTurnRadius, Turn);
    ZkGame::WalkToTurn(Turn, true);
    unguard;
}
