// The movement family: the server's echo of the own click paths, the paths
// of the other players, stops, slides, pushes, speeds, flight and mount
// looks, and the pets' moves. Paths become routes of path turns for the
// roles' followers.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvMoveTurns.h"
#include "pets/FTzPetMgr.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleInfoCodes.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
using ZkMap::FI_PathTurn;

const INT MaxSteps = 10;
const INT MaxRoundTripSamples = 10;
const INT StuckRadius = 20;
// A lunge's after-image and wrap effect.
const FLOAT LungePhantomSeconds = 1.5f;
const FLOAT LungeWrapSeconds = 1.f;

bool Is(const FPacketReader& In, EMoveSub Sub)
{
    return In.SubID() == static_cast<BYTE>(Sub);
}

// A role that the role manager knows, or null.
FZkPlayer* Role(DWORD RoleID)
{
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
}

bool IsOwn(const FZkPlayer* Player)
{
    return Player && Player == ZkGame::MyPlayer();
}

// The turn of a wire point on the surface of the role's current turn.
void PointOnSurface(WORD X, WORD Y, const FI_PathTurn& Current, FI_PathTurn& Turn)
{
    ZkWirePointTurn(X, Y, Current.Type == ZkMap::PATHTURN_Floor ? Current.ID : 0, Turn);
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

// A path on the role's current surface; the knock-back path applies without
// the own echo's comparison.
bool Path(FZkGameMgr& Mgr, FPacketReader& In)
{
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
    if (!In.Ok())
        return false;
    FZkPlayer* Player = Role(RoleID);
    if (!Player || Mgr.bForcedMove)
        return true;
    const bool bKnockBack = Is(In, EMoveSub::KnockBackPath);
    Player->SetKnockBack(bKnockBack);
    FI_PathTurn Route[MaxSteps + 1];
    ZkFollower(*Player).GetNowPathTurn(Route[0]);
    for (INT k = 0; k < Count; k++)
        PointOnSurface(X[k], Y[k], Route[0], Route[k + 1]);
    ZkSetPawnSpeeds(*Player, Speed);
    if (IsOwn(Player) && !bKnockBack)
    {
        NoteAnswerTime(Mgr);
        // An echo of an older click: the pawn keeps its own route.
        if (Count == 0 || X[Count - 1] != Mgr.PendingDestX || Y[Count - 1] != Mgr.PendingDestY)
            return true;
        ClearPending(Mgr);
    }
    ZkFollower(*Player).SetMovePath(Route, Count + 1);
    if (IsOwn(Player) && !bKnockBack && Mgr.QueuedTurnCount > 0) // the click's next chunk
        Mgr.LeftClickMove(Mgr.QueuedTurns[0], true);
    return true;
}

// A path whose start and steps each name their floor.
bool FloorPath(FZkGameMgr& Mgr, FPacketReader& In)
{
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
    if (!In.Ok())
        return false;
    FZkPlayer* Player = Role(RoleID);
    FI_PathTurn Route[MaxSteps + 1];
    if (!Player || !ZkWirePointTurn(StartX, StartY, StartFloor, Route[0]))
        return true;
    for (INT k = 0; k < Count; k++)
        ZkWirePointTurn(X[k], Y[k], F[k], Route[k + 1]);
    ZkSetPawnSpeeds(*Player, Speed);
    ZkFollower(*Player).SetMovePath(Route, Count + 1);
    if (IsOwn(Player))
        ClearPending(Mgr);
    return true;
}

// The stops: plain, the own knock-back's end, in place, and in place after
// a lunge towards the point.
bool Stop(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD X = In.Word(), Y = In.Word();
    const BYTE Floor = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = Role(RoleID);
    if (!Player)
        return true;
    if (Is(In, EMoveSub::KnockBackEnd) && IsOwn(Player))
    {
        Player->SetKnockBack(false);
        return true;
    }
    const bool bLunge = Is(In, EMoveSub::LungeStop);
    if (bLunge && Player->Pawn)
    {
        ZkFacePoint(*Player->Pawn, X, Y, Floor);
        if (ZkGame::Phantoms())
            ZkGame::Phantoms()->AddPhantom(Player->Pawn, LungePhantomSeconds, PHANTOM_Fade);
        Player->SetWrapEffect(LungeWrapSeconds);
    }
    ZkGame::Roles()->PlayerSetStop(RoleID, X, Y, Floor, bLunge || Is(In, EMoveSub::StopInPlace));
    return true;
}

// The pawn slides straight to a point at its current speed.
bool Slide(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    In.Skip(1);
    const WORD X = In.Word(), Y = In.Word();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = Role(RoleID);
    if (Player && Player->Pawn)
        ZkFollower(*Player).SetMove(static_cast<WORD>(Player->Pawn->GroundSpeed),
                                    ZkWorldPos(X, Y, Player->Pawn, 0));
    return true;
}

bool MoveFlag(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Ui())
        ZkGame::Ui()->MoveFlag = Value;
    return true;
}

// The server walks the role straight to a point.
bool ForcedMove(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD X = In.Word(), Y = In.Word();
    if (!In.Ok())
        return false;
    // A role found means the role manager is there.
    FZkPlayer* Player = Role(RoleID);
    if (!Player)
        return true;
    ZkGame::Roles()->PlayerSetMove(RoleID, 4, X, Y);
    if (IsOwn(Player))
        Mgr.bForcedMove = 1;
    return true;
}

// The messages of a role ID and one byte: the role and the byte, or a null
// role when the message does not fit (false) or the role is unknown.
bool RoleByte(FPacketReader& In, FZkPlayer*& Player, BYTE& Value)
{
    const DWORD RoleID = In.Dword();
    Value = In.Byte();
    Player = In.Ok() ? Role(RoleID) : nullptr;
    return In.Ok();
}

bool Fly(FZkGameMgr&, FPacketReader& In)
{
    FZkPlayer* Player;
    BYTE Value;
    if (!RoleByte(In, Player, Value))
        return false;
    if (Player)
        Player->SetFly(Value == ZkRoleInfo::SwitchOn);
    return true;
}

bool SpeedChange(FZkGameMgr&, FPacketReader& In)
{
    FZkPlayer* Player;
    BYTE Value;
    if (!RoleByte(In, Player, Value))
        return false;
    if (Player)
        ZkFollower(*Player).UpdateSpeednAnim(ZkCapSpeedIndex(Value));
    return true;
}

bool MountTransform(FZkGameMgr&, FPacketReader& In)
{
    FZkPlayer* Player;
    BYTE Value;
    if (!RoleByte(In, Player, Value))
        return false;
    if (Player)
        Player->SetMountTransform(Value == ZkRoleInfo::SwitchOn, true);
    return true;
}

bool PetMove(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PetID = In.Dword();
    const BYTE Speed = In.Byte();
    WORD Points[4];
    for (WORD& P : Points)
        P = In.Word();
    if (!In.Ok())
        return false;
    if (ZkGame::Pets())
        ZkGame::Pets()->PetRcvMove(PetID, Speed, Points, 0);
    return true;
}

bool PetStop(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PetID = In.Dword();
    WORD Point[2];
    for (WORD& P : Point)
        P = In.Word();
    const BYTE Floor = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Pets())
        ZkGame::Pets()->PetRcvStop(PetID, Point, Floor);
    return true;
}

// The server's answer to an own player that got stuck. The pawn steps
// aside to a free cell 20 units away, then the click is repeated.
bool StuckAnswer(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD ServerX = In.Word(), ServerY = In.Word();
    const WORD AnswerX = In.Word(), AnswerY = In.Word();
    if (!In.Ok())
        return false;
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!Own || !Own->Pawn || AnswerX != Mgr.PendingDestX || AnswerY != Mgr.PendingDestY)
        return true;
    if (ZkNearOwnPawn(*Own->Pawn, ServerX, ServerY, StuckRadius) && !ZkStepAside(*Own, StuckRadius))
        return true;
    FI_PathTurn Target;
    bool bHasTurn = false;
    if (Mgr.QueuedTurnCount > 0)
        Target = Mgr.QueuedTurns[Mgr.QueuedTurnCount - 1], bHasTurn = true;
    else
        bHasTurn = ZkWirePointTurn(AnswerX, AnswerY, 0, Target) && Target.Type == ZkMap::PATHTURN_Terrain;
    if (!bHasTurn)
        return true;
    Mgr.QueuedTurnCount = 0;
    Mgr.LeftClickMove(Target, true);
    return true;
}

// Pushed along a route found to the target point.
bool Pushed(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Speed = ZkCapSpeedIndex(In.Byte());
    In.Skip(2 + 2);
    const WORD X = In.Word(), Y = In.Word();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = Role(RoleID);
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    if (!Player || !Map)
        return true;
    FI_PathTurn Start, End;
    ZkFollower(*Player).GetNowPathTurn(Start);
    PointOnSurface(X, Y, Start, End);
    FI_PathTurn Route[ZkMaxPushTurns];
    INT Count = 0;
    if (!Map->PathFinding(Start, End, Route, ZkMaxPushTurns, Count) || Count <= 0)
        return true;
    ZkSetPawnSpeeds(*Player, Speed);
    // Dazed, with its effect, until it arrives.
    Player->bDazing = 1;
    Player->AddBodyEffect(false, true, FName(TEXT("L7706z")), BET_BodyAtFeet, 0.f);
    Player->SetAccelAnim();
    ZkFollower(*Player).SetMovePath(Route, Count);
    return true;
}

const FZkRcvCase MoveCases[] = {
    {EMoveSub::Path, &Path},
    {EMoveSub::FloorPath, &FloorPath},
    {EMoveSub::Stop, &Stop},
    {EMoveSub::KnockBackEnd, &Stop},
    {EMoveSub::Slide, &Slide},
    {EMoveSub::StopInPlace, &Stop},
    {EMoveSub::MoveFlag, &MoveFlag},
    {EMoveSub::ForcedMove, &ForcedMove},
    {EMoveSub::Fly, &Fly},
    {EMoveSub::LungeStop, &Stop},
    {EMoveSub::Speed, &SpeedChange},
    {EMoveSub::KnockBackPath, &Path},
    {EMoveSub::PetMove, &PetMove},
    {EMoveSub::PetStop16, &PetStop},
    {EMoveSub::PetStop17, &PetStop},
    {EMoveSub::PetStop18, &PetStop},
    {EMoveSub::StuckAnswer, &StuckAnswer},
    {EMoveSub::Pushed, &Pushed},
    {EMoveSub::MountTransform, &MountTransform},
};

const FZkRcvFamily MoveFamily{TEXT("FZKNetRcv::RCV_Move"), MoveCases};
} // namespace

void FZKNetRcv::RCV_Move(FSMessagePacket& Packet)
{
    ZkRcvDispatch(MoveFamily, Packet);
}
