// The movement services as the roles offer them so far: the follower and the
// states the roles hold are used here; the pets' moves, the role manager's
// stops, the lunge and the riding byte come with their subsystems and do
// nothing until then.
#include "net/NetRcvMoveServices.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/FZkPlayer.h"
#include "roles/FZkRoleMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
// The role's follower, walking the role's pawn.
FZkPathMove& Follower(FZkPlayer& Player)
{
    // A role can be given another pawn while its follower lives on, so each access compares the
    // two pointers and rebinds on a difference. The methods below reach PathMove through here
    // rather than directly, or they could steer the former pawn.
    if (Player.PathMove.GetPawn() != Player.Pawn)
        Player.PathMove.SetPawn(Player.Pawn);
    return Player.PathMove;
}

// Holds no data of its own: everything it changes lives in the player, its pawn or the managers,
// so the single static instance serves all roles.
class FRoleMoveServices final : public FZkMoveServices
{
public:
    bool GetNowPathTurn(FZkPlayer& Player, FI_PathTurn& Turn) override
    {
        return Follower(Player).GetNowPathTurn(Turn);
    }
    void SetMovePath(FZkPlayer& Player, FI_PathTurn* Turns, INT Count) override
    {
        Follower(Player).SetMovePath(Turns, Count);
    }
    void UpdateSpeednAnim(FZkPlayer& Player, BYTE SpeedIndex) override
    {
        Follower(Player).UpdateSpeednAnim(SpeedIndex);
    }
    // Does nothing for a role without a pawn. The index goes to the speed lookups as given;
    // ZkCapSpeedIndex is what holds one to 0 to 59.
    void SetPawnSpeeds(FZkPlayer& Player, BYTE SpeedIndex) override
    {
        if (!Player.Pawn)
            return;
        Player.Pawn->ZkAnimSpeed = 2.f * FZkPathMove::SpeedOf(SpeedIndex);
        Player.Pawn->GroundSpeed = FZkPathMove::VelocityOf(SpeedIndex);
    }
    void SlideTo(FZkPlayer& Player, const FVector& Target) override
    {
        // The speed is whatever the pawn has now, with its fraction cut off by the cast: 187.5
        // becomes 187.
        if (Player.Pawn)
            Follower(Player).SetMove(static_cast<WORD>(Player.Pawn->GroundSpeed), Target);
    }
    INT FindRoute(const FI_PathTurn& Start, const FI_PathTurn& End, FI_PathTurn* Route, INT MaxTurns) override
    {
        CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
        INT Count = 0;
        // No map data, a failed search and a found route of no turns all come back as 0, so
        // callers need one test. Route must have room for MaxTurns entries.
        return Map && Map->PathFinding(Start, End, Route, MaxTurns, Count) ? Count : 0;
    }
    void SetKnockBack(FZkPlayer& Player, bool bKnockBack) override { Player.bKnockBack = bKnockBack; }
    void SetFly(FZkPlayer& Player, bool bFly) override { Player.bFlying = bFly; }
    void SetMountTransform(FZkPlayer& Player, bool bTransformed) override
    {
        Player.bMountTransformed = bTransformed;
    }
    void PutOnMount(FZkPlayer& Player, WORD ItemID) override { Player.Mount(ItemID); }
    void TakeOffMount(FZkPlayer& Player) override { Player.Dismount(); }
    bool IsRiding(FZkPlayer& Player) override { return Player.IsMounting(); }
    void SetActionState(FZkPlayer& Player, INT State) override { Player.RoleState = State; }
    void StartPushed(FZkPlayer& Player) override { Player.bDazing = true; }
    void StartLunge(FZkPlayer&) override {}
    void PlayerSetStop(DWORD RoleID, WORD X, WORD Y, BYTE Floor, bool bForce) override
    {
        // A stop that comes while either manager is absent is dropped, not kept for later. The
        // base class calls the last parameter bInPlace.
        if (GZkGameMgr && GZkGameMgr->m_FZkRoleMgr)
            GZkGameMgr->m_FZkRoleMgr->PlayerSetStop(RoleID, X, Y, Floor, bForce);
    }
    void ResetSavedSpeed(FZkPlayer&) override {}
    void PetRcvMove(DWORD, BYTE, const WORD*, INT) override {}
    void PetRcvStop(DWORD, WORD, WORD, BYTE) override {}
    void SetCastBar(bool bVisible, FLOAT Seconds) override
    {
        if (GZkGameMgr && GZkGameMgr->m_FZkFightMgr)
            GZkGameMgr->m_FZkFightMgr->SetCastBarVisible(bVisible, 0, Seconds, false, ECBT_Kungfu);
    }
    void SetRiding(BYTE) override {}
    void SetMoveFlag(BYTE) override {}
} GRoleMoveServices;

// Null stands for the default, GRoleMoveServices.
FZkMoveServices* GMoveServices = nullptr;
} // namespace

FZkMoveServices& ZkMoveServices()
{
    return GMoveServices ? *GMoveServices : GRoleMoveServices;
}

void ZkSetMoveServices(FZkMoveServices* Services)
{
    // The pointer is kept without ownership: the object must outlive its use here, until another
    // one or null replaces it.
    GMoveServices = Services;
}
