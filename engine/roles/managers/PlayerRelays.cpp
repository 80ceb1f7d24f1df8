// The server's updates relayed to a role: a queued role's record walks or
// stops, a built player's path mover does; equipment, emotions, postures,
// sheathing and revival go to the built player.
#include <cmath>

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkSimulator.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleLookData.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// Routes this short are followed to a stop point; longer ones are cut short
// by walking straight.
constexpr INT MaxStopRouteTurns = 2;
// A pawn more than this many seconds of walking from its stop point is put
// there.
constexpr FLOAT SnapSeconds = 2.f;

enum
{
    POSTURE_Sit = 1,
    POSTURE_Stand = 2,
    POSTURE_Meditate = 3,
    REVIVE_EffectFlag = 8, // the revival effect's actor flag
};

// The queued role walks along the straight line to the target.
void AimQueued(_ZK_RoleLoadQueData& Record, BYTE Speed, WORD X, WORD Y)
{
    Record.TargetX = X;
    Record.TargetY = Y;
    Record.SpeedIndex = Speed;
    FLOAT DX = static_cast<FLOAT>(X) - Record.Look.X;
    FLOAT DY = static_cast<FLOAT>(Y) - Record.Look.Y;
    const FLOAT Square = DX * DX + DY * DY;
    // A target on the role's own cell has no direction. Skipping the division avoids dividing by
    // zero and leaves a velocity of zero.
    if (Square >= 1e-8f)
    {
        // Scales the direction to length 1. From cell (10, 10) to (13, 14) the difference is (3,
        // 4), the length 5 and the direction (0.6, 0.8).
        const FLOAT Length = std::sqrt(Square);
        DX /= Length;
        DY /= Length;
    }
    // The same doubling as for the ZkAnimSpeed of a built player's pawn in PlayerSetMove.
    const FLOAT Speed2 = 2.f * FZkPathMove::SpeedOf(Speed);
    Record.VelX = DX * Speed2;
    Record.VelY = DY * Speed2;
    // The walk starts at the cell from which the direction was taken; starting elsewhere would
    // miss the target.
    Record.PosX = Record.Look.X;
    Record.PosY = Record.Look.Y;
}

bool MoveReplyPending()
{
    return ZkGame::MoveReplyPending();
}

// The revival's glow rises from the spine and follows the pawn.
void AddReviveEffect(FZkPlayer& Player)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    APawn* Pawn = Player.Pawn;
    // The effect is placed by a bone, so a pawn without a mesh gets none.
    if (!Effects || !Pawn || !Pawn->Mesh)
        return;
    const FCoords Spine = Pawn->GetBoneCoords(FName(TEXT("Bip01 Spine1")));
    AEmitter* Emitter =
        Effects->AddEffect(TEXT("L318b"), Spine.Origin, Pawn->Rotation, Player.GetScaleFactor(), false);
    if (!Emitter)
        return;
    Emitter->ZkActorFlags |= REVIVE_EffectFlag;
    Emitter->SetBase(Pawn);
}
} // namespace

bool FZkRoleMgr::PlayerSetMove(DWORD RoleID, BYTE Speed, WORD X, WORD Y)
{
    guard(FZkRoleMgr::PlayerSetMove);
    // The load queue is asked first. A role waiting there takes the move into its record, and the
    // built players are not consulted.
    if (const INT Queued = FindQueued(RoleID); Queued != INDEX_NONE)
    {
        AimQueued(*RoleLoadQue(Queued), Speed, X, Y);
        return true;
    }
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player || !Player->Pawn)
        return false;
    const FVector Dest = ZkRoles::WorldPos(X, Y, Player->Pawn, 0);
    Player->Pawn->ZkAnimSpeed = 2.f * FZkPathMove::SpeedOf(Speed);
    Player->PathMove.SetMove(static_cast<WORD>(FZkPathMove::VelocityOf(Speed)), Dest);
    return true;
    unguard;
}

bool FZkRoleMgr::PlayerSetStop(DWORD RoleID, WORD X, WORD Y, BYTE Floor, bool bForce)
{
    guard(FZkRoleMgr::PlayerSetStop);
    if (const INT Queued = FindQueued(RoleID); Queued != INDEX_NONE)
    {
        _ZK_RoleLoadQueData& Record = *RoleLoadQue(Queued);
        // The cell, the target and the walking position all go to the stop point together, so no
        // part of the record still points along the old walk.
        Record.Look.X = Record.TargetX = X;
        Record.Look.Y = Record.TargetY = Y;
        Record.PosX = X;
        Record.PosY = Y;
        Record.Look.Floor = Floor;
        Record.SpeedIndex = 0;
        return true;
    }
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player || !Player->Pawn)
        return false;
    APawn* Pawn = Player->Pawn;
    Player->SetKnockBack(false);
    const FVector Stop = ZkRoles::WorldPos(X, Y, Pawn, Floor);
    Pawn->ZkMoveTarget = Stop;
    const FLOAT Distance = (Stop - Pawn->Location).Size();
    // With a ground speed of 300 the limit is 600 units: a pawn 700 away is put on the stop point,
    // one 500 away is left to get there. A pending move reply holds back the jump, but a forced
    // stop jumps at any distance.
    if (bForce || (Distance > SnapSeconds * Pawn->GroundSpeed && !MoveReplyPending()))
        Pawn->SetLocation(Stop);
    // Only the own player's route is replanned here.
    if (ZkGame::MyPlayer() == Player)
        StopOwnPath(*Player, Stop, Floor, bForce);
    return true;
    unguard;
}

// Ends the own player's route in one of three ways: going on with a queued click, following a
// short route to the stop point, or replacing the path by the stop point alone. A forced stop
// takes the last.
void FZkRoleMgr::StopOwnPath(FZkPlayer& Player, const FVector& Stop, BYTE Floor, bool bForce)
{
    // A click whose route is still being sent goes on from the stop point.
    if (ZkGame::QueuedTurnCount() > 0 && !bForce)
    {
        Player.Pawn->SetLocation(Stop);
        ZkGame::ResumeLastQueuedTurn();
        return;
    }
    ZkMap::FI_PathTurn Now;
    Player.PathMove.GetNowPathTurn(Now);
    const ZkMap::FI_PathTurn StopTurn = ZkRoles::TurnAt(Stop, Floor);
    ZkMap::FI_PathTurn Route[FZkPathMove::MAX_TURNS];
    INT Count = 0;
    CI_ZKGameMapDataManager* Map = ZkRoles::MapData();
    // The path search runs only when both turns have the same type, and Count is read only after
    // it succeeds. A route of 2 turns is followed; one of 3 is dropped for the single-turn path
    // below.
    if (Map && Now.Type == StopTurn.Type && !bForce &&
        Map->PathFinding(Now, StopTurn, Route, FZkPathMove::MAX_TURNS, Count) && Count <= MaxStopRouteTurns)
    {
        Player.PathMove.SetMovePath(Route, Count);
        return;
    }
    Player.PathMove.SetMovePath(&StopTurn, 1);
}

bool FZkRoleMgr::PlayerUseItem(DWORD RoleID, BYTE Part, WORD ItemID, WORD WDValue)
{
    guard(FZkRoleMgr::PlayerUseItem);
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player)
        return false;
    const AvatarPartType Kind = static_cast<AvatarPartType>(Part);
    // An item ID of 0 means that the part is to be emptied.
    if (!ItemID)
        return Player->TakeOffEquipment(Kind);
    // Stored before the item goes on, so that anything PutOnEquipment does with the value sees the
    // new one. Other parts ignore WDValue.
    if (Kind == APT_Weapon)
        Player->WeaponWDValue = WDValue;
    else if (Kind == APT_SecondWeapon)
        Player->SecondWeaponWDValue = WDValue;
    return Player->PutOnEquipment(ItemID, Kind, true);
    unguard;
}

// Leaves the weapons' WD values as they are, unlike PlayerUseItem, and does not treat an item ID
// of 0 as taking off.
bool FZkRoleMgr::PutOnEquipment(DWORD RoleID, WORD ItemID, INT Part)
{
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    return Player && Player->PutOnEquipment(ItemID, static_cast<AvatarPartType>(Part), true);
}

bool FZkRoleMgr::TakeOffEquipment(DWORD RoleID, INT Part)
{
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    return Player && Player->TakeOffEquipment(static_cast<AvatarPartType>(Part));
}

bool FZkRoleMgr::PlayerPlayEmotion(DWORD RoleID, BYTE Emotion)
{
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player)
        return false;
    // The result of the relay tells only that the player was found, not that the emotion was
    // played.
    Player->PlayEmotion(Emotion);
    return true;
}

bool FZkRoleMgr::PlayerSetSitStatus(DWORD RoleID, BYTE Posture)
{
    guard(FZkRoleMgr::PlayerSetSitStatus);
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player)
        return false;
    // When standing up, the second argument names the posture being left: the seat if the player
    // sits on one, otherwise meditation. An unknown posture value changes nothing and still
    // returns true.
    if (Posture == POSTURE_Sit)
        Player->SetSitStatus(true, ZST_Seat1, true);
    else if (Posture == POSTURE_Stand)
        Player->SetSitStatus(false, Player->SitStatus == ZST_Seat1 ? ZST_Seat1 : ZST_Zazen, true);
    else if (Posture == POSTURE_Meditate)
        Player->SetSitStatus(true, ZST_Zazen, true);
    return true;
    unguard;
}

bool FZkRoleMgr::PlayerSheathe(DWORD RoleID, BYTE Value)
{
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player)
        return false;
    Player->Sheathe(Value);
    return true;
}

void FZkRoleMgr::PlayerReborn(DWORD RoleID)
{
    guard(FZkRoleMgr::PlayerReborn);
    FZkPlayer* Player = GetPlayerbyID(RoleID);
    if (!Player)
        return;
    // The player is revived before the glow is added, so the effect is placed by the pawn as it is
    // after the revival.
    Player->Reborn();
    AddReviveEffect(*Player);
    // Other players are done at this point; the rest concerns the own role's state.
    if (!ZkGame::Root() || RoleID != ZkRoles::OwnRoleID())
        return;
    ZkGame::ClearRebornPending();
    FZkSimulator* Simulator = ZkGame::Simulator();
    // The pending mark is cleared in either case, but the equipment check begins only while the
    // simulator is on and the interface data exists.
    if (Simulator && Simulator->IsOn() && ZkGame::Ui())
        ZkGame::Ui()->BeginCheckAllEquipPre();
    unguard;
}
