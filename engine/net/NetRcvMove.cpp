// The movement family: the server's echo of the own click paths, the paths
// of the other players, stops, slides, pushes, speeds, flight and mount
// looks. Paths become routes of path turns for the roles' followers.
#include "Engine.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvMoveServices.h"
#include "net/NetRcvMoveTurns.h"
#include "net/PacketReader.h"
#include "roles/FZkPlayer.h"
#include "roles/FZkRoleMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
using ZkMap::FI_PathTurn;

const TCHAR* const Handler = TEXT("FZKNetRcv::RCV_Move");
const INT MaxSteps = 10;
const INT MaxRoundTripSamples = 10;
const INT StuckRadius = 20;

FZkPlayer* Role(DWORD RoleID)
{
    return GZkGameMgr && GZkGameMgr->m_FZkRoleMgr ? GZkGameMgr->m_FZkRoleMgr->GetPlayerbyID(RoleID) : nullptr;
}

bool IsOwn(const FZkPlayer* Player)
{
    return Player && Player == GZkGameMgr->GetMyPlayer();
}

// Reads the fields, or drops the message when they do not fit.
bool Fits(FPacketReader& In, const FSMessagePacket& Packet)
{
    if (In.Ok())
        return true;
    ZkLogDroppedMessage(Handler, Packet);
    return false;
}

// The role a message names once its fields fit; null when they do not (the
// message is dropped) or the role is not in the scene.
FZkPlayer* FittingRole(FPacketReader& In, const FSMessagePacket& Packet, DWORD RoleID)
{
    return Fits(In, Packet) ? Role(RoleID) : nullptr;
}

// The own player's answer time folds into the running average.
void NoteAnswerTime(FZkGameMgr& Mgr)
{
    const FLOAT Answer = static_cast<FLOAT>(appSeconds()) - Mgr.MoveSentTime;
    if (Answer <= 0.f)
        return;
    Mgr.MoveRoundTripSamples = Min(Mgr.MoveRoundTripSamples + 1, MaxRoundTripSamples);
    const FLOAT C = static_cast<FLOAT>(Mgr.MoveRoundTripSamples);
    Mgr.MoveRoundTrip = (Answer + (C - 1.f) * Mgr.MoveRoundTrip) / C;
}

void ClearPending(FZkGameMgr& Mgr)
{
    Mgr.PendingDestX = 0;
    Mgr.PendingDestY = 0;
    Mgr.MoveReplyPending1 = 0;
}

// Sub ids 1 and 13: a path on the role's current surface; 13 knocks back.
void PlayerPath(const FSMessagePacket& Packet)
{
    FZkGameMgr& Mgr = *GZkGameMgr;
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    const BYTE Speed = ZkCapSpeedIndex(In.Byte());
    In.Skip(2 + 2 + 4);
    const INT Count = Min<INT>(In.Byte(), MaxSteps);
    WORD X[MaxSteps]{}, Y[MaxSteps]{};
    for (INT k = 0; k < Count; k++)
    {
        X[k] = In.Word();
        Y[k] = In.Word();
        In.Skip(4);
    }
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    if (!Player || Mgr.bForcedMove)
        return;
    FZkMoveServices& S = ZkMoveServices();
    const bool bKnockBack = Packet.SubID == 13;
    S.SetKnockBack(*Player, bKnockBack);
    FI_PathTurn Route[MaxSteps + 1];
    S.GetNowPathTurn(*Player, Route[0]);
    const INT Floor = Route[0].Type == ZkMap::PATHTURN_Floor ? Route[0].ID : 0;
    for (INT k = 0; k < Count; k++)
        ZkWirePointTurn(X[k], Y[k], Floor, Route[k + 1]);
    S.SetPawnSpeeds(*Player, Speed);
    if (IsOwn(Player) && !bKnockBack)
    {
        NoteAnswerTime(Mgr);
        if (Count == 0 || X[Count - 1] != Mgr.PendingDestX || Y[Count - 1] != Mgr.PendingDestY)
            return;
        ClearPending(Mgr);
    }
    S.SetMovePath(*Player, Route, Count + 1);
}

// Sub id 2: a path whose start and steps each name their floor.
void PlayerFloorPath(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    const BYTE Speed = ZkCapSpeedIndex(In.Byte());
    const WORD StartX = In.Word(), StartY = In.Word();
    const BYTE StartFloor = In.Byte();
    In.Skip(4);
    const INT Count = Min<INT>(In.Byte(), MaxSteps);
    WORD X[MaxSteps]{}, Y[MaxSteps]{};
    BYTE F[MaxSteps]{};
    for (INT k = 0; k < Count; k++)
    {
        X[k] = In.Word();
        Y[k] = In.Word();
        F[k] = In.Byte();
        In.Skip(2 + 4);
    }
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    FI_PathTurn Route[MaxSteps + 1];
    if (!Player || !ZkWirePointTurn(StartX, StartY, StartFloor, Route[0]))
        return;
    for (INT k = 0; k < Count; k++)
        ZkWirePointTurn(X[k], Y[k], F[k], Route[k + 1]);
    FZkMoveServices& S = ZkMoveServices();
    S.SetPawnSpeeds(*Player, Speed);
    S.SetMovePath(*Player, Route, Count + 1);
    if (IsOwn(Player))
        ClearPending(*GZkGameMgr);
}

// Sub ids 3 and 4 (stop), 7 and 11 (stop in place; 11 lunges first).
void Stop(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    const WORD X = In.Word(), Y = In.Word();
    const BYTE Floor = In.Byte();
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    if (!Player)
        return;
    FZkMoveServices& S = ZkMoveServices();
    const BYTE Sub = Packet.SubID;
    if (Sub == 4 && IsOwn(Player))
    {
        S.SetKnockBack(*Player, false);
        return;
    }
    if (Sub == 11 && Player->Pawn)
    {
        ZkFacePoint(*Player->Pawn, X, Y, Floor);
        S.StartLunge(*Player);
    }
    S.PlayerSetStop(RoleID, X, Y, Floor, Sub == 7 || Sub == 11);
}

// Sub id 5: the pawn slides straight to a point at its current speed.
void Slide(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    In.Skip(1);
    const WORD X = In.Word(), Y = In.Word();
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    if (Player && Player->Pawn)
        ZkMoveServices().SlideTo(*Player, ZkWorldPos(X, Y, Player->Pawn, 0));
}

void GuiFlag(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const BYTE Value = In.Byte();
    if (Fits(In, Packet))
        ZkMoveServices().SetMoveFlag(Value);
}

// Sub id 9: the server walks the role straight to a point.
void ForcedMove(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    const WORD X = In.Word(), Y = In.Word();
    // A role found means the role manager is there.
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    if (!Player)
        return;
    GZkGameMgr->m_FZkRoleMgr->PlayerSetMove(RoleID, 4, X, Y);
    if (IsOwn(Player))
        GZkGameMgr->bForcedMove = 1;
}

// Sub ids 10, 12 and 22: a role ID and one byte.
void RoleByte(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    const BYTE Value = In.Byte();
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    if (!Player)
        return;
    FZkMoveServices& S = ZkMoveServices();
    if (Packet.SubID == 10)
        S.SetFly(*Player, Value == 1);
    else if (Packet.SubID == 12)
        S.UpdateSpeednAnim(*Player, ZkCapSpeedIndex(Value));
    else
        S.SetMountTransform(*Player, Value == 1);
}

// Sub id 14 and 16 to 18: the pets' moves and stops.
void PetMove(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD PetID = In.Dword();
    if (Packet.SubID == 14)
    {
        const BYTE Value = In.Byte();
        WORD Points[4];
        for (WORD& P : Points)
            P = In.Word();
        if (Fits(In, Packet))
            ZkMoveServices().PetRcvMove(PetID, Value, Points, 0);
        return;
    }
    const WORD X = In.Word(), Y = In.Word();
    const BYTE Value = In.Byte();
    if (Fits(In, Packet))
        ZkMoveServices().PetRcvStop(PetID, X, Y, Value);
}

// Sub id 20: the server's answer to an own player that got stuck. The pawn
// steps aside to a free cell 20 units away, then the click is repeated.
void StuckAnswer(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const WORD ServerX = In.Word(), ServerY = In.Word();
    const WORD AnswerX = In.Word(), AnswerY = In.Word();
    FZkGameMgr& Mgr = *GZkGameMgr;
    FZkPlayer* Own = Mgr.GetMyPlayer();
    if (!Fits(In, Packet) || !Own || !Own->Pawn || AnswerX != Mgr.PendingDestX || AnswerY != Mgr.PendingDestY)
        return;
    if (ZkNearOwnPawn(*Own->Pawn, ServerX, ServerY, StuckRadius) && !ZkStepAside(*Own, StuckRadius))
        return;
    FI_PathTurn Target;
    bool bHasTurn = false;
    if (Mgr.QueuedTurnCount > 0)
        Target = Mgr.QueuedTurns[Mgr.QueuedTurnCount - 1], bHasTurn = true;
    else
        bHasTurn = ZkWirePointTurn(AnswerX, AnswerY, 0, Target) && Target.Type == ZkMap::PATHTURN_Terrain;
    if (!bHasTurn)
        return;
    Mgr.QueuedTurnCount = 0;
    Mgr.LeftClickMove(Target, true);
}

// Sub id 21: pushed along a route found to the target point.
void Pushed(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    const DWORD RoleID = In.Dword();
    const BYTE Speed = ZkCapSpeedIndex(In.Byte());
    In.Skip(2 + 2);
    const WORD X = In.Word(), Y = In.Word();
    FZkPlayer* Player = FittingRole(In, Packet, RoleID);
    if (!Player)
        return;
    FZkMoveServices& S = ZkMoveServices();
    FI_PathTurn Start, End;
    S.GetNowPathTurn(*Player, Start);
    ZkWirePointTurn(X, Y, Start.Type == ZkMap::PATHTURN_Floor ? Start.ID : 0, End);
    FI_PathTurn Route[ZkMaxPushTurns];
    const INT Count = S.FindRoute(Start, End, Route, ZkMaxPushTurns);
    if (Count <= 0)
        return;
    S.SetPawnSpeeds(*Player, Speed);
    S.StartPushed(*Player);
    S.SetMovePath(*Player, Route, Count);
}
} // namespace

void FZKNetRcv::RCV_Move(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_Move);
    if (!GZkGameMgr)
        return;
    switch (Packet.SubID)
    {
    case 1:
    case 13:
        PlayerPath(Packet);
        break;
    case 2:
        PlayerFloorPath(Packet);
        break;
    case 3:
    case 4:
    case 7:
    case 11:
        Stop(Packet);
        break;
    case 5:
        Slide(Packet);
        break;
    case 8:
        GuiFlag(Packet);
        break;
    case 9:
        ForcedMove(Packet);
        break;
    case 10:
    case 12:
    case 22:
        RoleByte(Packet);
        break;
    case 14:
    case 16:
    case 17:
    case 18:
        PetMove(Packet);
        break;
    case 20:
        StuckAnswer(Packet);
        break;
    case 21:
        Pushed(Packet);
        break;
    default:
        break;
    }
    unguard;
}
