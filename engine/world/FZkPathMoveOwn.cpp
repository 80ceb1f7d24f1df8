// The own player's path follower as the click code reaches it: the follower
// of the own FZkPlayer, walking the player's pawn.
#include "Pawn.h"
#include "game/clicks/ClickRoute.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/FZkPlayer.h"

namespace
{
// The own player's follower, bound to its pawn; null before the world entry.
FZkPathMove* OwnFollower(FZkGameMgr& Mgr)
{
    FZkPlayer* Player = Mgr.GetMyPlayer();
    APawn* Pawn = Player && Player->Pawn ? Player->Pawn : Mgr.GetMyPawn();
    if (!Player || !Pawn)
        return nullptr;
    if (Player->PathMove.GetPawn() != Pawn)
        Player->PathMove.SetPawn(Pawn);
    return &Player->PathMove;
}
} // namespace

namespace ZkClick
{
bool GetNowPathTurn(FZkGameMgr& Mgr, ZkMap::FI_PathTurn& Turn)
{
    FZkPathMove* Follower = OwnFollower(Mgr);
    return Follower && Follower->GetNowPathTurn(Turn);
}

INT GetNowFloorID(FZkGameMgr& Mgr)
{
    FZkPathMove* Follower = OwnFollower(Mgr);
    return Follower ? Follower->GetNowFloorID() : 0;
}

void SetMovePath(FZkGameMgr& Mgr, ZkMap::FI_PathTurn* Turns, INT Count)
{
    if (FZkPathMove* Follower = OwnFollower(Mgr))
        Follower->SetMovePath(Turns, Count);
}

void SetMove(FZkGameMgr& Mgr, WORD Speed, FVector Dest)
{
    if (FZkPathMove* Follower = OwnFollower(Mgr))
        Follower->SetMove(Speed, Dest);
}

FLOAT PathMoveSpeed(FZkGameMgr& Mgr)
{
    FZkPathMove* Follower = OwnFollower(Mgr);
    return Follower ? Follower->GetSavedMoveSpeed() : 216.f;
}
} // namespace ZkClick
