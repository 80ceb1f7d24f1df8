// The own pet's route planning and the legs it sends to the server.
#include "world/FPetPathMove.h"

#include "Engine.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/FZkPathMove.h"
#include "world/MapPathTurn.h"

using ZkMap::PATHTURN_Floor;

namespace
{
// The last back-to-master request, by the engine's millisecond clock.
DOUBLE LastBackToMasterMs = -1.0e12;

// A turn's grid offset from the scene's start corner, as the server takes it.
void GridOffset(const ZkMap::FI_PathTurn& Turn, short* Point)
{
    FVector Start, End;
    if (CI_ZKGameMapDataManager* Map = FPetPathMove::MapData())
        Map->GetStartEnd(Start, End);
    Point[0] = static_cast<short>(static_cast<INT>(Turn.Loc.X - Start.X));
    Point[1] = static_cast<short>(static_cast<INT>(Turn.Loc.Y - Start.Y));
}
} // namespace

FPetPathMove::FPetPathMove()
{
    SetKind(KIND_Pet);
}

FPetPathMove::~FPetPathMove() {}

void FPetPathMove::SetPawn(APawn* InPawn)
{
    FZkPathMove::SetPawn(InPawn);
    CI_ZKGameMapDataManager* Map = MapData();
    FI_PathTurn Turn;
    if (InPawn && Map && Map->GetTerrainPathTurn(InPawn->Location, Turn))
        SetMovePath(&Turn, 1);
}

// The pet's surface at its pawn's location: the terrain, or the floor of
// its current turn (inside the floor's box).
bool FPetPathMove::CurrentSurfaceTurn(FI_PathTurn& Turn)
{
    CI_ZKGameMapDataManager* Map = MapData();
    if (!Map || !Pawn)
        return false;
    FI_PathTurn Now;
    GetNowPathTurn(Now);
    if (Now.Type == PATHTURN_Floor)
        return Map->GetFloorPathTurn(Pawn->Location, Now.ID, Turn, false);
    return Map->GetTerrainPathTurn(Pawn->Location, Turn);
}

// The next leg: the turn now aimed at, then the one the pet stands on.
void FPetPathMove::SendLeg()
{
    short Points[4];
    GridOffset(Turns[TurnIndex], Points);
    GridOffset(Turns[TurnIndex - 1], Points + 2);
    if (UZKNet* ZKNet = ZkGame::Net())
        ZKNet->Send_PetMove(11, Points, 0, 0);
}

bool FPetPathMove::PetSetMove(FVector Target)
{
    guard(FPetPathMove::PetSetMove);
    CI_ZKGameMapDataManager* Map = MapData();
    FI_PathTurn Start, End, Route[MAX_TURNS];
    const float HalfHeight = 1000.f;
    INT Count = 0;
    if (!Map || !CurrentSurfaceTurn(Start) || !Map->LocToPathTurn(Target, HalfHeight, End) ||
        !Map->PathFinding(Start, End, Route, MAX_TURNS, Count))
        return false;
    // The pawn stays where it is: the server's pet messages move it.
    TurnCount = Count < MAX_TURNS ? Count : MAX_TURNS;
    for (INT i = 0; i < TurnCount; i++)
        Turns[i] = Route[i];
    TurnIndex = 0;
    FI_PathTurn Next;
    if (!GetNextPathTurn(Next))
        return false;
    SendLeg();
    return true;
    unguard;
}

void FPetPathMove::CheckMove(FLOAT)
{
    guard(FPetPathMove::CheckMove);
    // The own summoned pet's pawn, taken afresh each frame.
    FTzPetMgr* Pets = ZkGame::Pets();
    Pawn = Pets ? Cast<APawn>(Pets->MyPetPawn) : nullptr;
    if (!Pawn || TurnCount < 2 || Pawn->bZkMoving)
        return;
    const FVector Gap = Pawn->ZkMoveTarget - Pawn->Location;
    if (FVector(Gap.X, Gap.Y, 0.f).Size() > LegArriveDistance)
        return;
    FI_PathTurn Next;
    if (GetNextPathTurn(Next))
        SendLeg();
    unguard;
}

void FPetPathMove::PetSetStop()
{
    guard(FPetPathMove::PetSetStop);
    FI_PathTurn Turn;
    if (!CurrentSurfaceTurn(Turn))
        return;
    short Point[2];
    GridOffset(Turn, Point);
    if (UZKNet* ZKNet = ZkGame::Net())
        ZKNet->Send_PetMove(14, Point, static_cast<BYTE>(GetNowFloorID()), 0);
    Pawn->ZkMoveTarget = Pawn->Location;
    TurnCount = 1;
    unguard;
}

void FPetPathMove::PetBacktoMaster()
{
    PetBacktoMasterAt(appSeconds() * 1000.0);
}

void FPetPathMove::PetBacktoMasterAt(DOUBLE NowMs)
{
    if (TurnCount > 1)
        TurnCount = 1;
    if (TurnIndex >= TurnCount)
        TurnIndex = 0;
    if (NowMs - LastBackToMasterMs <= BackToMasterMs)
        return;
    LastBackToMasterMs = NowMs;
    if (UZKNet* ZKNet = ZkGame::Net())
        ZKNet->Send_PetMove(15, nullptr, 0, 0);
}
