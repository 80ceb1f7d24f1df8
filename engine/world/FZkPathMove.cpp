// The path follower's route, per-frame step, arrival and speeds.
#include "world/FZkPathMove.h"

#include <cmath>

#include "Engine.h"
#include "EngineTypes.h"
#include "Level.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/PawnOwners.h"
#include "world/CI_ZKGameMapDataManager.h"

using ZkMap::PATHTURN_Floor;
using ZkMap::PATHTURN_Terrain;

namespace
{
FLOAT DistanceXY(const FVector& A, const FVector& B)
{
    return FVector(A.X - B.X, A.Y - B.Y, 0.f).Size();
}

FLOAT DotXY(const FVector& A, const FVector& B)
{
    return A.X * B.X + A.Y * B.Y;
}
} // namespace

FZkPathMove::FZkPathMove() {}

CI_ZKGameMapDataManager* FZkPathMove::MapData()
{
    return ZkGame::Map();
}

WORD FZkPathMove::SpeedOf(BYTE SpeedIndex)
{
    if (SpeedIndex == 0 || SpeedIndex >= SPEED_STEPS)
        return 0;
    return static_cast<WORD>(12 * (SpeedIndex + 1));
}

FLOAT FZkPathMove::VelocityOf(BYTE SpeedIndex)
{
    const FLOAT Table = SpeedOf(SpeedIndex);
    return SpeedIndex < 5 ? 2.f * Table : (1.82f + 0.001f * SpeedIndex) * Table;
}

bool FZkPathMove::IsOwnPawn() const
{
    return Pawn && ZkGame::MyPawn() == Pawn;
}

void FZkPathMove::SaveSpeeds()
{
    if (!Pawn)
        return;
    SavedMoveSpeed = Pawn->GroundSpeed;
    SavedAnimSpeed = Pawn->ZkAnimSpeed;
}

void FZkPathMove::ChooseAnim()
{
    if (Kind == KIND_Pet)
        PetCheckChangeAnim();
    else
        CheckChangeAnim(0);
}

void FZkPathMove::SetMovePath(const FI_PathTurn* InTurns, INT Count)
{
    guard(FZkPathMove::SetMovePath);
    if (!InTurns || Count <= 0)
        return;
    TurnCount = Count < MAX_TURNS ? Count : MAX_TURNS;
    for (INT i = 0; i < TurnCount; i++)
        Turns[i] = InTurns[i];
    TurnIndex = 0;
    if (!Pawn)
        return;
    if (TurnCount == 1)
    {
        Pawn->ZkMoveTarget = Turns[0].Loc;
        Pawn->SetLocation(Turns[0].Loc);
        Pawn->bZkMoving = 1;
        CheckMove(0.f);
        return;
    }
    FI_PathTurn Next;
    if (GetNextPathTurn(Next))
        SetMove(static_cast<WORD>(Pawn->GroundSpeed), Next.Loc);
    ChooseAnim();
    SaveSpeeds();
    unguard;
}

void FZkPathMove::SetMove(WORD Speed, FVector Target)
{
    guard(FZkPathMove::SetMove);
    if (!Pawn)
        return;
    Direction = Pawn->Location - Target;
    Direction.Z = 0.f;
    FZkPlayer* Player = ZkPlayerOf(Pawn);
    if (Player && Player->GetPlayingEmotionKind() != 0)
    {
        // Moving ends the emotion: back to the resting pose first.
        Pawn->PlayAnim(FName(TEXT("Unarmed_Idle")), 1.f, 0.2f);
        Player->PlayingEmotionKind = 0;
        Player->AnimEndNotify(0);
    }
    Pawn->GroundSpeed = Speed;
    Pawn->ZkMoveTarget = Target;
    Pawn->bZkMoving = 1;
    unguard;
}

bool FZkPathMove::GetNextPathTurn(FI_PathTurn& Turn)
{
    if (TurnIndex >= TurnCount - 1)
        return false;
    const FI_PathTurn Old = Turns[TurnIndex];
    const bool bWasUnderway = TurnIndex > 0;
    Turn = Turns[++TurnIndex];
    // The own player tells the server each route point it reaches.
    WORD Reached[2] = {};
    if (bWasUnderway && IsOwnPawn() && ZkGame::ClickPathPoint(TurnIndex, Reached[0], Reached[1]))
    {
        if (UZKNet* ZKNet = ZkGame::Net())
            ZKNet->Send_Move(UZKNet::MOVE_NextTurn, 0, Reached,
                             Old.Type == PATHTURN_Floor ? static_cast<BYTE>(Old.ID) : 0);
    }
    return true;
}

bool FZkPathMove::GetNowPathTurn(FI_PathTurn& Turn)
{
    guard(FZkPathMove::GetNowPathTurn);
    const FI_PathTurn& Current = Turns[TurnIndex];
    CI_ZKGameMapDataManager* Map = MapData();
    // Before its first route a follower stands on whatever surface is under
    // its pawn.
    if (TurnCount == 0 && Map && Map->LocToPathTurn(Pawn, Turn))
        return true;
    FI_PathTurn Fresh;
    const bool bFresh =
        Map && Pawn &&
        (Current.Type == PATHTURN_Floor ? Map->GetFloorPathTurn(Pawn->Location, Current.ID, Fresh, false)
                                        : Map->GetTerrainPathTurn(Pawn->Location, Fresh));
    Turn = bFresh ? Fresh : Current;
    return true;
    unguard;
}

INT FZkPathMove::GetNowFloorID() const
{
    const FI_PathTurn& Current = Turns[TurnIndex];
    return Current.Type == PATHTURN_Floor ? Current.ID : 0;
}

// The ground under a point: the current turn's floor, else the terrain; 0
// when the map cannot tell.
FLOAT FZkPathMove::GroundHeight(const FVector& Loc)
{
    CI_ZKGameMapDataManager* Map = MapData();
    int Height = 0;
    if (!Map || !Map->GetHeight(Loc, Height, GetNowFloorID()))
        return 0.f;
    return static_cast<FLOAT>(Height);
}

FLOAT FZkPathMove::GetPawnProperHeight()
{
    if (!Pawn)
        return 0.f;
    return GroundHeight(Pawn->Location) + Pawn->CollisionHeight + 5.f;
}

void FZkPathMove::UpdateSpeednAnim(BYTE SpeedIndex)
{
    if (!Pawn)
        return;
    Pawn->ZkAnimSpeed = 2.f * SpeedOf(SpeedIndex);
    Pawn->GroundSpeed = VelocityOf(SpeedIndex);
    CheckChangeAnim(0);
    SaveSpeeds();
}

void FZkPathMove::CheckMove(FLOAT)
{
    guard(FZkPathMove::CheckMove);
    if (!Pawn)
        return;
    const FVector& P = Pawn->Location;
    const FVector& T = Pawn->ZkMoveTarget;
    // Heading: still before the target and more than 15 units from it.
    if (DotXY(P - T, Direction) > 0.f && DistanceXY(P, T) > ArriveDistance)
    {
        FVector Push3D = (T - P).SafeNormal() * Push;
        Push3D.Z = 0.f;
        Pawn->Acceleration = Push3D;
        return;
    }
    if (!Pawn->bZkMoving)
        return;
    FI_PathTurn Next;
    if (GetNextPathTurn(Next))
    {
        CI_ZKGameMapDataManager* Map = MapData();
        int Terrain = 0;
        if (!Map || !Map->GetTerrainHeight(Next.Loc, Terrain))
            Terrain = 0;
        Next.Loc.Z = static_cast<FLOAT>(Terrain) + 50.f;
        SetMove(static_cast<WORD>(Pawn->GroundSpeed), Next.Loc);
        return;
    }
    Arrive();
    unguard;
}

void FZkPathMove::Arrive()
{
    FZkPlayer* Player = Kind == KIND_Player ? ZkPlayerOf(Pawn) : nullptr;
    // The daze and its body effect that a push set end with the move.
    if (Player && Player->IsDazing())
    {
        Player->bDazing = false;
        Player->RemoveBodyEffect(FName(TEXT("L7706z")));
    }
    StopAndGround();
    if (IsOwnPawn())
        ContinueOwnClick();
}

// Stops the pawn on its target and puts it on the ground: a line check down
// through the pawn's cylinder, else the map's ground height.
void FZkPathMove::StopAndGround()
{
    Pawn->Acceleration = FVector();
    Pawn->Velocity = FVector();
    Direction = FVector();
    Pawn->GroundSpeed = 0.f;
    Pawn->ZkAnimSpeed = 0.f;
    Pawn->bZkMoving = 0;
    Pawn->ZkMoveTarget.Z = Pawn->Location.Z;
    FVector Spot = Pawn->ZkMoveTarget;
    const FLOAT H = Pawn->CollisionHeight;
    FCheckResult Hit;
    ULevel* Level = Pawn->XLevel;
    const FVector Extent(Pawn->CollisionRadius, Pawn->CollisionRadius, H);
    if (Level && !Level->SingleLineCheck(Hit, Pawn, FVector(Spot.X, Spot.Y, Spot.Z - 2.f * H),
                                         FVector(Spot.X, Spot.Y, Spot.Z + H), 223, Extent))
        Spot.Z = Hit.Location.Z;
    else
        Spot.Z = GroundHeight(Spot) + H + 20.f;
    Pawn->SetLocation(Spot);
}

// The own player's click goes on after an arrival: a target that walked
// away is followed again, else the stop is reported, or the player hears
// that the rest of a long route is still being sent.
void FZkPathMove::ContinueOwnClick()
{
    if (FollowMovingTarget())
        return;
    if (ZkGame::QueuedTurnCount() > 0 && TurnCount >= 3)
    {
        ZkUi::HudMsg(FColor(255, 255, 0, 255), 2.f, appBig5ToString("路徑搜尋接續中,請稍候!"));
        return;
    }
    Pawn->ZkMoveTarget.X = Turns[TurnIndex].Loc.X;
    Pawn->ZkMoveTarget.Y = Turns[TurnIndex].Loc.Y;
    ZkGame::ClearForcedMove();
    WORD Stop[2] = {};
    if (!ZkGame::ClickPathPoint(TurnIndex, Stop[0], Stop[1]) || Stop[0] == 0 || Stop[1] == 0 ||
        ZkGame::SendSuppressed())
        return;
    if (UZKNet* ZKNet = ZkGame::Net())
        ZKNet->Send_Move(UZKNet::MOVE_Position, 0, Stop, static_cast<BYTE>(GetNowFloorID()));
}

// A moving target pawn is walked up to again: to the point the touch
// distance less 30 from it, on the line towards the own pawn, as the touch
// check walks up to it. The walk's own checks refuse it while the player may
// not move.
bool FZkPathMove::FollowMovingTarget()
{
    APawn* Target = ZkGame::Target() ? ZkGame::Target()->GetAPawn() : nullptr;
    const FLOAT StandOff = static_cast<FLOAT>(ZkGame::TouchPawnDist() - 30);
    if (!Target || Target == Pawn || !Target->bZkMoving || (Pawn->ZkPawnFlags & PAWNFLAG_NoFollow) ||
        StandOff <= 5.f)
        return false;
    FVector Towards = Pawn->Location - Target->Location;
    Towards.Z = 0.f;
    const FVector Dest = Target->Location + Towards.SafeNormal() * StandOff;
    ZkGame::SimLeftClick(Dest);
    return true;
}
