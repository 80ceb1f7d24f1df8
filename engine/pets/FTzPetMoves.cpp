// Where a pet walks: a planned walk, the place beside its master, its
// flight; and what it says and its hit points.
#include "pets/FTzPet.h"

#include "roles/npc/NpcServices.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstdlib>

namespace
{
namespace FTzPetMovesLocal
{
using FI_PathTurn = FZkPathMove::FI_PathTurn;
} // namespace FTzPetMovesLocal

const FLOAT FollowDistance = 100.f;
const FLOAT FleeDistance = 1200.f;
const WORD FleeSpeed = 240;
// An update stamped this much earlier than the last one is taken as the
// millisecond counter having wrapped.
const DWORD StampWrap = 0xFFFFFF;

// The horizontal unit vector along V; zero for a vertical or zero one.
FVector Flat(FVector V)
{
    V.Z = 0.f;
    const FLOAT Square = V.X * V.X + V.Y * V.Y;
    // The limit applies to the squared length, so vectors shorter than 0.0001 give zero instead of
    // a division by almost nothing. For example, (3, 4, 9) becomes (0.6, 0.8, 0).
    return Square < 1e-8f ? FVector() : V / std::sqrt(Square);
}
} // namespace

// Plans a route from the pawn to Dest. Speed and path are set only after every lookup has
// succeeded, so a return of 0 leaves the present walk untouched.
UBOOL FTzPet::PetSetMove(WORD Speed, FVector Dest)
{
    guard(FTzPet::PetSetMove);
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    FTzPetMovesLocal::FI_PathTurn Now, Start, End, Route[FZkPathMove::MAX_TURNS];
    if (!Map || !Pawn || !Move.GetNowPathTurn(Now))
        return 0;
    // The start is looked up on the surface the pet is walking on now; for a floor, the floor's ID
    // is needed as well.
    if (Now.Type == ZkMap::PATHTURN_Terrain)
    {
        if (!Map->GetTerrainPathTurn(Pawn->Location, Start))
            return 0;
    }
    else if (Now.Type == ZkMap::PATHTURN_Floor)
    {
        if (!Map->GetFloorPathTurn(Pawn->Location, Now.ID, Start, false))
            return 0;
    }
    const FLOAT Reach = 1000.f;
    INT Count = 0;
    if (!Map->LocToPathTurn(Dest, Reach, End) ||
        !Map->PathFinding(Start, End, Route, FZkPathMove::MAX_TURNS, Count))
        return 0;
    Pawn->GroundSpeed = Speed;
    Move.SetMovePath(Route, Count);
    return 1;
    unguard;
}

UBOOL FTzPet::DetermineFollowDest(FLOAT MaxDist, FVector& Dest)
{
    guard(FTzPet::DetermineFollowDest);
    APawn* MasterPawn = Master ? Master->Pawn : nullptr;
    if (!MasterPawn || !Pawn)
        return 0;
    const bool bMasterMoving = MasterPawn->bZkMoving != 0;
    // Measures from where the pet is heading, not from where it stands, so a walk that already
    // ends near the master is not planned again. The exception is a master who has just stopped:
    // the pet then moves to its standing place even if it is near.
    if ((MasterPawn->Location - Pawn->ZkMoveTarget).Size2D() <= MaxDist &&
        !(bFollowMasterMoving && !bMasterMoving))
        return 0;
    FRotator Direction = MasterPawn->Rotation;
    // A full turn is 65536 yaw units, so 16384 is a right angle and 2000 about 11 degrees. The pet
    // walks slightly to one side ahead of a moving master and stands square beside a resting one;
    // a follow NPC takes the opposite side.
    const INT Side = bFollowNpc ? -1 : 1;
    Direction.Yaw += Side * (bMasterMoving ? 2000 : 16384);
    bFollowMasterMoving = bMasterMoving ? 1 : 0;
    // A moving master is led by 0.3 seconds of his speed: at 200 the distance is 160 instead of
    // 100.
    const FLOAT Distance =
        bFollowMasterMoving ? MasterPawn->GroundSpeed * 0.3f + FollowDistance : FollowDistance;
    Dest = MasterPawn->Location + Direction.Vector() * Distance;
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    // If the place is blocked, the next try is 100 units from the master towards the pet, and the
    // last resort is the master's own position.
    if (Map && Map->IsObstacle(Dest))
    {
        const FVector Gap = Pawn->Location - MasterPawn->Location;
        const FLOAT Square = Gap.SizeSquared();
        Dest = MasterPawn->Location + (Square < 1e-8f ? FVector() : Gap / std::sqrt(Square)) * FollowDistance;
        if (Map->IsObstacle(Dest))
            Dest = MasterPawn->Location;
    }
    return 1;
    unguard;
}

void FTzPet::Flee()
{
    guard(FTzPet::Flee);
    // Set before the pawn check, so Tick ends the flight with a fade-out even if there is no pawn
    // or no route.
    bFleeing = 1;
    FleeTime = 0.f;
    if (!Pawn)
        return;
    const FVector Random(FLOAT(std::rand()) / FLOAT(RAND_MAX) - 0.5f,
                         FLOAT(std::rand()) / FLOAT(RAND_MAX) - 0.5f,
                         FLOAT(std::rand()) / FLOAT(RAND_MAX) - 0.5f);
    // The goal lies 1200 units away in a random horizontal direction. At speed 240 that takes 5
    // seconds, while Tick starts the fade after 2.
    PetSetMove(FleeSpeed, Pawn->Location + Flat(Random.SafeNormal()) * FleeDistance);
    unguard;
}

void FTzPet::SetSpeechString(const TCHAR* Text, FLOAT ShowTime)
{
    guard(FTzPet::SetSpeechString);
    if (!Text)
        return;
    bSpeechChanged = 1;
    SpeechShowTime = ShowTime;
    if (Pawn)
        Pawn->SpeechText = Text;
    unguard;
}

void FTzPet::UpdateSpeech(FLOAT DeltaTime)
{
    guard(FTzPet::UpdateSpeech);
    if (!Pawn)
        return;
    SpeechElapsed += DeltaTime;
    if (!bSpeechChanged)
        return;
    // The change is used up even during a fight, so a text set then is not brought up when the
    // fight ends.
    SpeechElapsed = 0.f;
    bSpeechChanged = 0;
    if (bFighting)
        Pawn->bSpeechDirty = 0;
    else if (Pawn->SpeechText.Len())
        Pawn->bSpeechDirty = 1;
    unguard;
}

void FTzPet::SetCurHP(DWORD Damage, UBOOL bHasHP, DWORD HP, DWORD Time)
{
    guard(FTzPet::SetCurHP);
    // With a last stamp of 5000, one of 4000 is stale and dropped. With a last stamp of
    // 0xFFFFFF00, one of 100 is far enough below to pass as a wrapped counter. Equal stamps are
    // accepted.
    if (Time < LastHPTime && LastHPTime - Time < StampWrap)
        return;
    LastHPTime = Time;
    // Compared before subtracting so that HP stops at 0: 30 HP with 50 damage gives 0. An HP value
    // sent along then replaces this result, unless it is 0xFFFFFFFF.
    if (CurHP > 0)
        CurHP = Damage >= DWORD(CurHP) ? 0 : CurHP - INT(Damage);
    if (bHasHP && HP != 0xFFFFFFFF)
        CurHP = INT(HP);
    unguard;
}
