// The map manager's path turns: the surface under a point or an actor, the
// start-turn check, the nearest free neighbour and the prime path turns
// (the surface changes that the route planner joins with grid searches).
#include <cmath>

#include "Actor.h"
#include "world/CI_ZKGameMapDataManager.h"

using ZkMap::PATHTURN_Floor;
using ZkMap::PATHTURN_Terrain;

// Converts world positions into turns (surface, cell, position) and lays out the surface changes
// of a route. PathFinding fills StartTurn and EndTurn before it calls GetPrimePathTurns, which
// puts the way over floor contacts, or a single direct leg, in PrimeTurns1 and the rival terrain
// way in PrimeTurns2. SearchRoute reads those lists in pairs (0 and 1, 2 and 3), so the order in
// which turns are appended decides what is searched. Terrain IDs count cells, not vertices: 129
// vertex columns give a width of 128, and no terrain gives 0.
int CI_ZKGameMapDataManager::TerrainWidth() const
{
    int Columns = 0, Rows = 0;
    if (Terrain)
        Terrain->GetQuad(Columns, Rows);
    return Columns > 0 ? Columns - 1 : 0;
}

bool CI_ZKGameMapDataManager::GetTerrainPathTurn(const FVector& Loc, FI_PathTurn& Turn)
{
    int X, Y;
    if (!Terrain || !Terrain->GetXYIndex(Loc, X, Y))
        return false;
    Turn.Type = PATHTURN_Terrain;
    Turn.Xindex = X;
    Turn.Yindex = Y;
    // Row-major over cells: with a width of 128, cell (5, 2) gets 2 * 128 + 5 = 261.
    Turn.ID = Y * TerrainWidth() + X;
    Turn.Loc = Loc;
    return true;
}

// Type, ID and Loc are written before the cell lookup, so a false return can leave Turn partly
// filled. bNoBoxCheck is handed on inverted, since the floor's own parameter switches the check
// on.
bool CI_ZKGameMapDataManager::GetFloorPathTurn(const FVector& Loc, int FloorID, FI_PathTurn& Turn,
                                               bool bNoBoxCheck)
{
    Turn.Type = PATHTURN_Floor;
    CI_ZKGameMapFloor* Floor = FindFloor(FloorID);
    if (!Floor)
        return false;
    Turn.ID = FloorID;
    Turn.Loc = Loc;
    return Floor->GetXYIndex(Loc, Turn.Xindex, Turn.Yindex, !bNoBoxCheck);
}

// Picks the surface whose height is closest to Loc.Z, working on local turns so that Turn stays
// untouched when nothing lies under the point.
bool CI_ZKGameMapDataManager::LocToPathTurn(const FVector& Loc, const float& HalfHeight, FI_PathTurn& Turn)
{
    guard(CI_ZKGameMapDataManager::LocToPathTurn);
    FI_PathTurn FloorTurn, TerrainTurn;
    bool bFloor = false, bTerrain = false;
    int FloorDist = 0, TerrainDist = 0, H;
    for (int i = 0; i < FloorCount; i++)
    {
        FI_PathTurn Candidate;
        if (!Floors[i]->GetHeight(Loc, H) || !GetFloorPathTurn(Loc, Floors[i]->GetID(), Candidate, false))
            continue;
        const int Dist = std::abs(static_cast<int>(H - Loc.Z));
        // On equal distance the floor found earlier in Floors stays.
        if (bFloor && Dist >= FloorDist)
            continue;
        Candidate.Loc.Z = H + HalfHeight;
        FloorTurn = Candidate, FloorDist = Dist, bFloor = true;
    }
    if (Terrain && Terrain->GetHeight(Loc, H) && GetTerrainPathTurn(Loc, TerrainTurn))
    {
        TerrainTurn.Loc.Z = H + HalfHeight;
        TerrainDist = std::abs(static_cast<int>(H - Loc.Z));
        bTerrain = true;
    }
    // A floor must be strictly closer to beat the terrain. With Loc.Z 100, a floor at 130 and
    // terrain at 90, the distances are 30 and 10 and the terrain wins; a tie goes to the terrain
    // too.
    if (bFloor && (!bTerrain || FloorDist < TerrainDist))
        Turn = FloorTurn;
    else if (bTerrain)
        Turn = TerrainTurn;
    return bFloor || bTerrain;
    unguard;
}

// Unlike the overload for a point, this takes the first floor in array order that is near enough,
// not the closest one, and tries the terrain only when no floor qualifies.
bool CI_ZKGameMapDataManager::LocToPathTurn(const AActor* Actor, FI_PathTurn& Turn)
{
    guard(CI_ZKGameMapDataManager::LocToPathTurn);
    if (!Actor)
        return false;
    const FVector& Loc = Actor->Location;
    int H;
    for (int i = 0; i < FloorCount; i++)
    {
        if (!Floors[i]->GetHeight(Loc, H) ||
            std::abs(static_cast<int>(H - Loc.Z)) > 2 * Actor->CollisionHeight ||
            !GetFloorPathTurn(Loc, Floors[i]->GetID(), Turn, false))
            continue;
        Turn.Loc.Z = H + Actor->CollisionHeight;
        return true;
    }
    if (Terrain && Terrain->GetHeight(Loc, H) && GetTerrainPathTurn(Loc, Turn))
    {
        Turn.Loc.Z = H + Actor->CollisionHeight;
        return true;
    }
    return false;
    unguard;
}

bool CI_ZKGameMapDataManager::CheckStartTurn(const FI_PathTurn& Turn)
{
    guard(CI_ZKGameMapDataManager::CheckStartTurn);
    if (Turn.Type == PATHTURN_Floor)
    {
        CI_ZKGameMapFloor* Floor = FindFloor(Turn.ID);
        return Floor && !Floor->IsObstacle(Turn.Loc);
    }
    if (Turn.Type != PATHTURN_Terrain)
        return false;
    if (!IsObstacle(Turn.Loc))
        return true;
    GLog->Logf(TEXT("CheckStartTurn::bValid=false, Turn.Location=(%f, %f, %f)"), Turn.Loc.X, Turn.Loc.Y,
               Turn.Loc.Z);
    return false;
    unguard;
}

bool CI_ZKGameMapDataManager::GetValidNearestTurn(const FI_PathTurn& Turn, FI_PathTurn& Out)
{
    guard(CI_ZKGameMapDataManager::GetValidNearestTurn);
    Out = FI_PathTurn();
    CI_ZKGameMapFloor* Floor = Turn.Type == PATHTURN_Floor ? FindFloor(Turn.ID) : nullptr;
    int X, Y;
    if (Turn.Type == PATHTURN_Floor ? !Floor || !Floor->GetXYIndex(Turn.Loc, X, Y, false)
                                    : !Terrain || !Terrain->GetXYIndex(Turn.Loc, X, Y))
        return false;
    // The eight cells around the turn's own cell, which is not itself a candidate. On equal
    // distance the earlier entry stays, so this order settles ties.
    static const int Offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    bool bFound = false;
    FLOAT Best = 0.f;
    for (const auto& D : Offsets)
    {
        const int NX = X + D[0], NY = Y + D[1];
        FVector Centre;
        const bool bFree = Floor ? !Floor->IsObstacle(NX, NY) && Floor->GetLocation(NX, NY, Centre)
                                 : !IsObstacle(NX, NY) && Terrain->GetLocation(NX, NY, Centre);
        if (!bFree)
            continue;
        const FLOAT Dist = (Centre - Turn.Loc).Size2D();
        if (bFound && Dist >= Best)
            continue;
        bFound = true, Best = Dist;
        Out = FI_PathTurn();
        Out.Type = Turn.Type;
        Out.Xindex = NX;
        Out.Yindex = NY;
        Out.Loc = Centre;
        if (Floor)
            Out.ID = Turn.ID;
    }
    // Out is already filled when this fails on a zero distance, so callers have to go by the
    // return value.
    return bFound && Best > 0.f;
    unguard;
}

bool CI_ZKGameMapDataManager::AddPrimePathTurn(int List, const FI_PathTurn& Turn)
{
    if (List != 1 && List != 2)
        return false;
    FI_PathTurn* Turns = List == 1 ? PrimeTurns1 : PrimeTurns2;
    int& Count = List == 1 ? PrimeCount1 : PrimeCount2;
    if (Count >= MAX_PRIME_TURNS)
        return false;
    // Stores a copy: a ContactIdx has to be set on the turn before it is added, as later changes
    // to the caller's turn don't reach the list.
    Turns[Count++] = Turn;
    return true;
}

// Builds the turn from a grid vertex. FloorIndex is a position in Floors, not a floor ID, and is
// ignored for terrain turns; the floor's ID is looked up from it and stored in the turn.
bool CI_ZKGameMapDataManager::AddPrimePathTurn(int List, EPathTurnType Type, int X, int Y, int FloorIndex,
                                               int ContactIdx)
{
    FI_PathTurn Turn;
    Turn.Type = Type;
    Turn.Xindex = X;
    Turn.Yindex = Y;
    Turn.ContactIdx = ContactIdx;
    if (Type == PATHTURN_Terrain)
    {
        if (!Terrain)
            return false;
        int Columns, Rows;
        Terrain->GetQuad(Columns, Rows);
        // Like a floor turn, a terrain turn must be a vertex of its grid.
        if (X < 0 || X >= Columns || Y < 0 || Y >= Rows)
            return false;
        Turn.ID = Y * TerrainWidth() + X;
        Turn.Loc = Terrain->GetVertex(X, Y);
    }
    else
    {
        if (FloorIndex < 0 || FloorIndex >= FloorCount)
            return false;
        CI_ZKGameMapFloor* Floor = Floors[FloorIndex];
        int Columns, Rows;
        Floor->GetQuad(Columns, Rows);
        if (X < 0 || X >= Columns || Y < 0 || Y >= Rows)
            return false;
        Turn.ID = Floor->GetID();
        Turn.Loc = Floor->GetVertex(X, Y);
    }
    return AddPrimePathTurn(List, Turn);
}

// Appends the two turns of contact ContactIdx of the floor: its terrain end
// and its floor end, in the order asked. The turn that leaves through the
// contact carries its index.
bool CI_ZKGameMapDataManager::AddContactPair(CI_ZKGameMapFloor* Floor, int FloorIndex, int ContactIdx,
                                             bool bTerrainFirst)
{
    const FI_ContactData& C = Floor->GetContacts()[ContactIdx];
    if (bTerrainFirst)
        return AddPrimePathTurn(1, PATHTURN_Terrain, C.TargetX, C.TargetY, FloorIndex, -1) &&
               AddPrimePathTurn(1, PATHTURN_Floor, C.X, C.Y, FloorIndex, ContactIdx);
    return AddPrimePathTurn(1, PATHTURN_Floor, C.X, C.Y, FloorIndex, ContactIdx) &&
           AddPrimePathTurn(1, PATHTURN_Terrain, C.TargetX, C.TargetY, FloorIndex, -1);
}

// Emptying list 1 keeps a half-built chain of legs from being searched. Planning can still go on
// if list 2 holds the plain terrain pair, which is there only when both ends are on the terrain.
bool CI_ZKGameMapDataManager::AbandonPrimeList()
{
    PrimeCount1 = 0;
    return PrimeCount2 >= 2;
}

bool CI_ZKGameMapDataManager::GetPrimePathTurns()
{
    guard(CI_ZKGameMapDataManager::GetPrimePathTurns);
    StartTurn.ContactIdx = -1;
    EndTurn.ContactIdx = -1;
    PrimeCount1 = PrimeCount2 = 0;
    // Both ends on one floor need no surface change, so the floor search is skipped and the direct
    // leg below is used.
    const bool bSameFloor =
        StartTurn.Type == PATHTURN_Floor && EndTurn.Type == PATHTURN_Floor && StartTurn.ID == EndTurn.ID;
    TArray<int> Found;
    if (FloorCount > 0 && !bSameFloor)
    {
        // Sizes the array for the largest possible result, since the call writes through the raw
        // pointer. Count goes in as the capacity and comes back as the number found, and the
        // unused tail is then cut off: with 5 floors and 2 found, 3 entries go.
        Found.Add(FloorCount);
        int Count = FloorCount;
        FVector A = StartTurn.Loc, B = EndTurn.Loc;
        GetFloorsInRegion(A, B, Found.GetData(), Count);
        Found.Remove(Count, FloorCount - Count);
    }
    if (Found.Num() == 0)
    {
        AddPrimePathTurn(1, StartTurn);
        AddPrimePathTurn(1, EndTurn);
        return true;
    }
    if (StartTurn.Type == PATHTURN_Terrain && EndTurn.Type == PATHTURN_Terrain)
    {
        // PathFinding searches this pair as well and compares the result with the route over the
        // floor.
        AddPrimePathTurn(2, StartTurn);
        AddPrimePathTurn(2, EndTurn);
    }
    const bool bDone = StartTurn.Type == PATHTURN_Terrain ? PrimeFromTerrain(Found) : PrimeFromFloor(Found);
    return bDone ? true : AbandonPrimeList();
    unguard;
}

// The prime list of a route that starts on the terrain; false when it is
// abandoned.
bool CI_ZKGameMapDataManager::PrimeFromTerrain(const TArray<int>& Found)
{
    if (!AddPrimePathTurn(1, StartTurn))
        return false;
    int Contact;
    if (EndTurn.Type == PATHTURN_Floor)
    {
        const int FloorIndex = Found.Num() > 1 ? GetFloorIndex(EndTurn.ID) : Found[0];
        // A single collected floor is used without a lookup, so its ID still has to be compared:
        // it may be another floor than the one the route ends on.
        if (FloorIndex < 0 || Floors[FloorIndex]->GetID() != EndTurn.ID)
            return false;
        CI_ZKGameMapFloor* Floor = Floors[FloorIndex];
        FVector From = StartTurn.Loc;
        return Floor->GetClosedContact(From, CONTACT_Terrain, Contact, false, 0) &&
               AddContactPair(Floor, FloorIndex, Contact, true) && AddPrimePathTurn(1, EndTurn);
    }
    // Crossing a floor between two terrain ends is planned for exactly one floor; with more, only
    // the terrain pair in list 2 remains.
    if (Found.Num() != 1)
        return false;
    const int FloorIndex = Found[0];
    CI_ZKGameMapFloor* Floor = Floors[FloorIndex];
    FVector From = StartTurn.Loc, To = EndTurn.Loc;
    int Leave;
    // Gives six turns in three legs: start to the foot of the entry contact on terrain, entry to
    // exit on the floor, exit foot to the end on terrain. The entry is chosen from the start's
    // position, the exit from the end's.
    return Floor->GetClosedContact(From, CONTACT_Terrain, Contact, false, 0) &&
           AddContactPair(Floor, FloorIndex, Contact, true) &&
           Floor->GetClosedContact(To, CONTACT_Terrain, Leave, false, 0) &&
           AddContactPair(Floor, FloorIndex, Leave, false) && AddPrimePathTurn(1, EndTurn);
}

// The prime list of a route that starts on a floor; false when it is
// abandoned.
bool CI_ZKGameMapDataManager::PrimeFromFloor(const TArray<int>& Found)
{
    FI_PathTurn First = StartTurn;
    int Contact;
    if (EndTurn.Type == PATHTURN_Terrain)
    {
        const int FloorIndex = Found.Num() > 1 ? GetFloorIndex(StartTurn.ID) : Found[0];
        if (FloorIndex < 0)
            return false;
        CI_ZKGameMapFloor* Floor = Floors[FloorIndex];
        FVector To = EndTurn.Loc;
        if (!Floor->GetClosedContact(To, CONTACT_Terrain, Contact, false, 0))
            return false;
        // AppendLeg gives a leg's first node the contact of its first turn and later floor nodes
        // that of its second, so both turns of the floor leg need the index.
        First.ContactIdx = Contact;
        return AddPrimePathTurn(1, First) && AddContactPair(Floor, FloorIndex, Contact, false) &&
               AddPrimePathTurn(1, EndTurn);
    }
    // Two floors: without two collected the second floor is unknown.
    if (Found.Num() < 2)
        return false;
    const int FromIndex = Found.Num() > 2 ? GetFloorIndex(StartTurn.ID) : Found[0];
    const int ToIndex = Found.Num() > 2 ? GetFloorIndex(EndTurn.ID) : Found[1];
    if (FromIndex < 0 || ToIndex < 0)
        return false;
    CI_ZKGameMapFloor* From = Floors[FromIndex];
    CI_ZKGameMapFloor* To = Floors[ToIndex];
    if (!AddPrimePathTurn(1, First))
        return false;
    FVector StartLoc = StartTurn.Loc;
    // Looks on the end's floor for a contact that leads to the start's floor. Its target cell
    // therefore lies on the start's floor and closes the first leg, while its own cell opens the
    // second.
    if (To->GetClosedContact(StartLoc, CONTACT_Floor, Contact, true, From->GetID()))
    {
        const FI_ContactData& C = To->GetContacts()[Contact];
        return AddPrimePathTurn(1, PATHTURN_Floor, C.TargetX, C.TargetY, FromIndex, -1) &&
               AddPrimePathTurn(1, PATHTURN_Floor, C.X, C.Y, ToIndex, Contact) &&
               AddPrimePathTurn(1, EndTurn);
    }
    // Through the terrain: down from the start's floor, up onto the end's.
    FVector EndLoc = EndTurn.Loc;
    int Up;
    if (!From->GetClosedContact(EndLoc, CONTACT_Terrain, Contact, false, 0))
        return false;
    const FI_ContactData& Down = From->GetContacts()[Contact];
    if (!AddPrimePathTurn(1, PATHTURN_Floor, Down.X, Down.Y, FromIndex, -1) ||
        !AddPrimePathTurn(1, PATHTURN_Terrain, Down.TargetX, Down.TargetY, FromIndex, Contact))
        return false;
    // Reads back the terrain turn just appended, so this must stay after the successful add. The
    // climb is then chosen from where the route comes down, not from the start.
    FVector Landing = PrimeTurns1[PrimeCount1 - 1].Loc;
    if (!To->GetClosedContact(Landing, CONTACT_Terrain, Up, false, 0))
        return false;
    // Completes three legs: start's floor, terrain between the two contacts, end's floor.
    return AddContactPair(To, ToIndex, Up, true) && AddPrimePathTurn(1, EndTurn);
}
