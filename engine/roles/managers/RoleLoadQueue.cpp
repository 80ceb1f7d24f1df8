// The load queue: roles that came into sight wait here as records and are
// built a few at a time, so that a crowded scene does not stall one frame.
#include <cmath>

#include "Pawn.h"
#include "combat/FZkSimulator.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleLookData.h"
#include "roles/RoleWorld.h"

namespace
{
enum
{
    STATE_Gathering = 21, // built after the others
};
// A role built from the queue fades in over this time.
constexpr FLOAT FadeInSeconds = 2.f;

bool SimulatorOn()
{
    return ZkGame::Simulator() && ZkGame::Simulator()->IsOn();
}

bool ViewportPaused()
{
    UViewport* Viewport = ZkRoles::FirstViewport();
    return Viewport && Viewport->bPaused;
}

// Moves one coordinate towards its target without passing it.
FLOAT StepTowards(FLOAT Pos, FLOAT Vel, FLOAT Seconds, WORD Target)
{
    const FLOAT Next = Pos + Vel * Seconds;
    if ((Vel > 0.f && Next > Target) || (Vel < 0.f && Next < Target))
        return Target;
    return Next;
}

WORD ToGrid(FLOAT Value)
{
    return static_cast<WORD>(Clamp<long>(std::lround(Value), 0, 0xFFFF));
}
} // namespace

INT FZkRoleMgr::FindQueued(DWORD RoleID) const
{
    if (!QueuedIDs.Find(RoleID))
        return INDEX_NONE;
    for (INT i = 0; i < RoleLoadQue.Num(); i++)
        if (RoleLoadQue(i)->Look.RoleID == RoleID)
            return i;
    return INDEX_NONE;
}

void FZkRoleMgr::FreeQueue()
{
    for (INT i = RoleLoadQue.Num() - 1; i >= 0; i--)
        delete RoleLoadQue(i);
    RoleLoadQue.Empty();
    QueuedIDs.Empty();
}

void FZkRoleMgr::Enqueue(_ZK_RoleLoadQueData* Record)
{
    RoleLoadQue.AddItem(Record);
    QueuedIDs.Set(Record->Look.RoleID, QueuedIDs.FindRef(Record->Look.RoleID) + 1);
}

_ZK_RoleLoadQueData* FZkRoleMgr::Dequeue(INT Index)
{
    _ZK_RoleLoadQueData* Record = RoleLoadQue(Index);
    RoleLoadQue.Remove(Index);
    const DWORD RoleID = Record->Look.RoleID;
    if (const INT Left = QueuedIDs.FindRef(RoleID) - 1; Left > 0)
        QueuedIDs.Set(RoleID, Left);
    else
        QueuedIDs.Remove(RoleID);
    return Record;
}

void FZkRoleMgr::PutRoletoQue(_ZK_RoleLookData* Look)
{
    guard(FZkRoleMgr::PutRoletoQue);
    if (!Look)
        return;
    if (const INT Dying = PlayerDeathQue.FindItemIndex(Look->RoleID); Dying != INDEX_NONE)
        PlayerDeathQue.Remove(Dying);
    RemovePlayer(Look->RoleID);
    auto* Record = new _ZK_RoleLoadQueData{};
    Record->Look = *Look;
    Record->TargetX = Look->X;
    Record->TargetY = Look->Y;
    Record->PosX = Look->X;
    Record->PosY = Look->Y;
    if (const INT Queued = FindQueued(Look->RoleID); Queued != INDEX_NONE)
    {
        *RoleLoadQue(Queued) = *Record;
        delete Record;
        return;
    }
    Enqueue(Record);
    unguard;
}

void FZkRoleMgr::CheckLoad(FLOAT DeltaSeconds, DWORD RoleID)
{
    guard(FZkRoleMgr::CheckLoad);
    if (DeltaSeconds > 0.f && RoleID == 0)
    {
        LoadClock += DeltaSeconds;
        QueueWalkClock += DeltaSeconds;
        if (LoadClock < LoadInterval)
            return;
    }
    // The walking queued roles move on first, so that a role built now
    // starts where it has got to.
    WalkQueued(QueueWalkClock);
    QueueWalkClock = 0.f;
    if (!RoleLoadQue.Num() || !MayLoad(RoleID))
        return;
    const INT Index = RoleID ? FindQueued(RoleID) : NextToLoad();
    if (Index != INDEX_NONE)
        LoadQueued(Index);
    unguard;
}

bool FZkRoleMgr::MayLoad(DWORD RoleID) const
{
    if (!ZkGame::MyPlayer() || ZkGame::Travelling())
        return false;
    return RoleID != 0 || !ViewportPaused() || SimulatorOn();
}

INT FZkRoleMgr::NextToLoad() const
{
    for (INT i = 0; i < RoleLoadQue.Num(); i++)
        if (RoleLoadQue(i)->Look.State != STATE_Gathering)
            return i;
    return 0;
}

void FZkRoleMgr::LoadQueued(INT Index)
{
    LoadClock = 0.f;
    _ZK_RoleLoadQueData* Record = Dequeue(Index);
    _ZK_RoleLookData Look = Record->Look;
    FZkPlayer* Player = InsertPlayer(&Look);
    if (!Player)
    {
        // Retried after every role queued behind it.
        Enqueue(Record);
        return;
    }
    if (Record->SpeedIndex)
    {
        const FVector Origin = ZkRoles::MapOrigin();
        Player->Pawn->UpdateMovementAnimation(0.f);
        Player->Pawn->ZkAnimSpeed = 2.f * FZkPathMove::SpeedOf(Record->SpeedIndex);
        Player->PathMove.SetMove(static_cast<WORD>(FZkPathMove::VelocityOf(Record->SpeedIndex)),
                                 FVector(Record->TargetX + Origin.X, Record->TargetY + Origin.Y, 0.f));
        Player->PathMove.CheckChangeAnim(0);
    }
    delete Record;
    if (!ZkGame::InMatinee())
        Player->SetFade(FADE_In, FadeInSeconds, false);
}

// A walking queued role keeps going along the straight line to its target
// and waits there: the server's stop message puts it where it stops.
void FZkRoleMgr::WalkQueued(FLOAT Seconds)
{
    if (Seconds <= 0.f)
        return;
    for (_ZK_RoleLoadQueData* Record : RoleLoadQue)
    {
        if (!Record->SpeedIndex)
            continue;
        Record->PosX = StepTowards(Record->PosX, Record->VelX, Seconds, Record->TargetX);
        Record->PosY = StepTowards(Record->PosY, Record->VelY, Seconds, Record->TargetY);
        Record->Look.X = ToGrid(Record->PosX);
        Record->Look.Y = ToGrid(Record->PosY);
    }
}
