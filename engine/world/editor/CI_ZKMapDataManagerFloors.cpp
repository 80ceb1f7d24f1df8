// The floors of the map data manager: made from the level's floor meshes,
// joined to the terrain and to each other by contacts, and picked.
#include "world/editor/CI_ZKMapDataManager.h"

#include "Client.h"
#include "Controller.h"
#include "Level.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

namespace
{
// A floor ID and a floor's contacts are stored in a byte where the data is
// used; more are reported, not refused.
constexpr int MostFloors = 255;
constexpr int MostContacts = 255;

// Cast gives null for an empty actor slot or another class, and the chain then stops before any
// mesh field is read. IsGroundMeshActor makes the same test with bMapFloor negated, so a drawn
// mesh counts as floor or as ground, not as both.
bool IsFloorMeshActor(AActor* Actor)
{
    const AStaticMeshActor* Mesh = Cast<AStaticMeshActor>(Actor);
    return Mesh && Mesh->DrawType == DT_StaticMesh && Mesh->StaticMesh && Mesh->bMapFloor;
}
} // namespace

void CI_ZKMapDataManager::ResetFloors(ULevel* Level)
{
    guard(CI_ZKMapDataManager::ResetFloors);
    // The list holds raw pointers that this manager owns, so the floors are deleted before the
    // vector forgets them.
    for (CI_ZKMapFloor* Floor : Floors)
        delete Floor;
    Floors.clear();
    // A null level leaves the list empty, so the call can also serve just to drop the floors.
    if (!Level)
        return;
    for (INT i = 0; i < Level->Actors.Num(); i++)
    {
        AActor* Actor = Level->Actors(i);
        if (!IsFloorMeshActor(Actor))
            continue;
        CI_ZKMapFloor* Floor = new CI_ZKMapFloor;
        if (!Floor->Init(Actor, HeightMap))
        {
            delete Floor;
            continue;
        }
        // The ID is the floor's index plus one and has no gaps: if the second of three floor
        // meshes fails Init, the third mesh gets ID 2.
        Floor->SetID(GetFloorCount() + 1);
        Floors.push_back(Floor);
    }
    // Tested once after the loop, so the user sees one message however many floors are over.
    if (GetFloorCount() > MostFloors)
        appDebugMessagef(TEXT("樓板超過255個，請刪除部份樓板"));
    CalculateFloorContacts();
    unguard;
}

void CI_ZKMapDataManager::CalculateFloorContacts()
{
    guard(CI_ZKMapDataManager::CalculateFloorContacts);
    if (!HeightMap)
        return;
    // Both directions are computed, since each floor keeps its own contact list: three floors make
    // six AddFloorContacts calls.
    for (CI_ZKMapFloor* Floor : Floors)
    {
        Floor->AddHeightMapContacts(HeightMap, ObstacleTable.data());
        for (CI_ZKMapFloor* Other : Floors)
            if (Other != Floor)
                Floor->AddFloorContacts(Other);
    }
    for (CI_ZKMapFloor* Floor : Floors)
        if (Floor->GetContacts().size() > MostContacts)
        {
            AActor* Owner = Floor->GetOwner();
            appDebugMessagef(TEXT("%s的接點超過255個，請刪除部份接點"), Owner ? Owner->GetName() : TEXT(""));
            // The first floor over the limit ends the search, so there is one message for each
            // calculation.
            break;
        }
    unguard;
}

bool CI_ZKMapDataManager::FloorsLineCheck(UViewport* Viewport, FCheckResult& Hit, int& FloorIndex,
                                          FVector& End, FVector& Start)
{
    if (!Viewport || !Viewport->Actor)
        return false;
    // The eye is the viewport actor's location; the overload below needs no viewport.
    return FloorsLineCheckFrom(Viewport->Actor->Location, Hit, FloorIndex, End, Start);
}

bool CI_ZKMapDataManager::FloorsLineCheckFrom(const FVector& Eye, FCheckResult& Hit, int& FloorIndex,
                                              const FVector& End, const FVector& Start)
{
    guard(CI_ZKMapDataManager::FloorsLineCheck);
    bool bHit = false;
    FLOAT Best = 0.f;
    for (int i = 0; i < GetFloorCount(); i++)
    {
        FCheckResult Result;
        if (!Floors[i]->LineCheckFrom(Eye, Result, End, Start))
            continue;
        // The nearest floor is chosen by horizontal distance from the eye, so height differences
        // do not count. With hits 500 and then 300 units away the second replaces the first; on a
        // tie the lower index stays.
        const FLOAT Distance = (Result.Location - Eye).Size2D();
        if (!bHit || Distance < Best)
            bHit = true, Best = Distance, Hit = Result, FloorIndex = i;
    }
    // Without a hit, Hit and FloorIndex keep the values the caller gave them.
    return bHit;
    unguard;
}

void CI_ZKMapDataManager::GetFloorsInRegion(FVector& Min, FVector& Max, int* Indices, int& Count)
{
    // Count goes in as the capacity of Indices and comes out as the number of floors found. With 4
    // passed in and 6 floors in the region, four indices are written and Count becomes 6. A null
    // Indices just counts.
    const int Capacity = Count;
    Count = 0;
    for (int i = 0; i < GetFloorCount(); i++)
        if (Floors[i]->InRegion(Min, Max))
        {
            if (Indices && Count < Capacity)
                Indices[Count] = i;
            Count++;
        }
}

int CI_ZKMapDataManager::GetFloorIndex(int FloorID)
{
    for (int i = 0; i < GetFloorCount(); i++)
        if (Floors[i]->GetID() == FloorID)
            return i;
    return 0;
}
