// The server's moves and stops of NPCs, and its changes of their floor,
// attack mode and party: a queued NPC takes them into its record, a built
// one into its pawn.
#include "roles/managers/FZkNpcMgr.h"

#include "Engine.h"
#include "combat/FZkSimulator.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleWorld.h"
#include "roles/npc/FZkNpc.h"
#include "world/FZkPathMove.h"

#include <cmath>

namespace
{
// The NPC mode of the near look's models that still walk while looked at.
const BYTE WalkingLookMode = 16;
// A stop farther than this many seconds of walking ends the walk at once.
const FLOAT StopWalkSeconds = 2.f;

// Whether the NPC's pawn is the one the near look shows in the player's
// place (it stands still then).
bool IsNearLookPawn(const FZkNpc& Npc)
{
    UViewport* Viewport = ZkRoles::FirstViewport();
    return Viewport && Viewport->Actor && Npc.Pawn && Viewport->Actor->NearLookPawn == Npc.Pawn &&
           Npc.NpcMode != WalkingLookMode;
}

// The move speed of a speed class: twice the table below class 5, a little
// less above.
WORD MoveSpeedOf(BYTE Class)
{
    const FLOAT Table = FZkPathMove::SpeedOf(Class);
    return static_cast<WORD>(Class < 5 ? Table * 2.f : Table * (2.f - (0.18f - Class * 0.001f)));
}
} // namespace

bool FZkNpcMgr::NpcSetMove(DWORD NpcID, BYTE SpeedClass, WORD DestX, WORD DestY, WORD CurX, WORD CurY,
                           BYTE MoveKind)
{
    guard(FZkNpcMgr::NpcSetMove);
    if (_ZK_NpcAttribData* Data = FindQueued(NpcID))
    {
        Data->DestGridX = DestX;
        Data->DestGridY = DestY;
        Data->GridX = CurX;
        Data->GridY = CurY;
        Data->SpeedClass = SpeedClass;
        SetQueuedVelocity(*Data);
        return true;
    }
    FZkNpc* Npc = NpcMap.FindRef(NpcID);
    if (!Npc || !Npc->Pawn)
        return false;
    const FVector Origin = ZkRoles::MapOrigin();
    const FVector Dest(std::trunc(Origin.X) + DestX, std::trunc(Origin.Y) + DestY, 0.f);
    Npc->bKnockBack = MoveKind == MOVE_KnockBack ? 1 : 0;
    if (MoveKind == MOVE_KnockBack && Npc->IsPlayingAnim())
        Npc->SetAccelAnim();
    if (MoveKind == MOVE_Forced)
    {
        Npc->bMoveEffect = 1;
        Npc->AddBodyEffect(false, false, FName(TEXT("L7706z")), BET_BodyAtFeet, 0.f);
        if (Npc->IsPlayingAnim())
            Npc->SetAccelAnim();
    }
    if (IsNearLookPawn(*Npc))
        return false;
    const BYTE Class = SpeedClassOf(SpeedClass);
    Npc->Pawn->GroundSpeed = 2.f * FZkPathMove::SpeedOf(Class);
    Npc->SetMove(MoveSpeedOf(Class), Dest);
    if (ZkGame::Simulator())
        ZkGame::Simulator()->CheckNpcAttemptToAttackMe(Npc, Dest, false);
    return false;
    unguard;
}

bool FZkNpcMgr::NpcSetStop(DWORD NpcID, WORD X, WORD Y)
{
    guard(FZkNpcMgr::NpcSetStop);
    if (_ZK_NpcAttribData* Data = FindQueued(NpcID))
    {
        Data->SpeedClass = 0;
        Data->VelocityX = Data->VelocityY = 0.f;
        Data->GridX = Data->DestGridX = X;
        Data->GridY = Data->DestGridY = Y;
        return true;
    }
    FZkNpc* Npc = NpcMap.FindRef(NpcID);
    if (!Npc || !Npc->Pawn)
    {
        GNull->Logf(TEXT("Can not find NPC %ld to set stop!"), static_cast<long>(NpcID));
        return false;
    }
    Npc->bKnockBack = 0;
    if (IsNearLookPawn(*Npc))
        return false;
    APawn* Pawn = Npc->Pawn;
    Pawn->ZkMoveTarget = ZkRoles::WorldPos(X, Y, Pawn, Npc->FloorID);
    const FLOAT Speed = Pawn->ZkAnimSpeed;
    const FLOAT Dist = (Pawn->Location - Pawn->ZkMoveTarget).Size();
    if (Speed <= 0.f || Dist / Speed > StopWalkSeconds)
    {
        Pawn->bZkMoving = 0;
        Pawn->Velocity = FVector(0, 0, 0);
        Pawn->Acceleration = FVector(0, 0, 0);
        Pawn->SetLocation(Pawn->ZkMoveTarget);
        Pawn->ZkAnimSpeed = 0.f;
    }
    return true;
    unguard;
}

void FZkNpcMgr::ChangeFloorID(DWORD NpcID, BYTE FloorID)
{
    if (_ZK_NpcAttribData* Data = FindQueued(NpcID))
        Data->FloorID = FloorID;
    else if (FZkNpc* Npc = NpcMap.FindRef(NpcID))
        Npc->FloorID = FloorID;
}

void FZkNpcMgr::ChangeNpcAttackMode(DWORD NpcID, BYTE Mode)
{
    if (_ZK_NpcAttribData* Data = FindQueued(NpcID))
    {
        Data->AttackMode = Mode;
        return;
    }
    FZkNpc* Npc = NpcMap.FindRef(NpcID);
    if (!Npc)
        return;
    Npc->AttackMode = Mode;
    if (Npc->Pawn && ZkNpcAttackMode::IsFriendly(Mode))
        Npc->Pawn->PlateKind = 6;
    else if (Npc->Pawn && ZkNpcAttackMode::IsHostile(Mode))
        Npc->Pawn->PlateKind = 5;
}

void FZkNpcMgr::ChangeNpcParty(DWORD NpcID, BYTE Party)
{
    if (_ZK_NpcAttribData* Data = FindQueued(NpcID))
        Data->Party = Party;
    else if (FZkNpc* Npc = NpcMap.FindRef(NpcID))
    {
        Npc->Party = Party;
        Npc->Camp = Party;
    }
}
