// What the movement and mount messages ask of the roles, their path
// followers, the pets, the fights and the user interface. The handlers reach
// those subsystems only through this table, so the role code can fill it in
// as it comes (ZkMoveServices() is its current implementation).
#pragma once

#include "Core.h"

#include "world/MapPathTurn.h"

class APawn;
class FZkPlayer;

class ENGINE_API FZkMoveServices
{
public:
    using FI_PathTurn = ZkMap::FI_PathTurn;
    virtual ~FZkMoveServices() = default;

    // The role's path follower.
    virtual bool GetNowPathTurn(FZkPlayer& Player, FI_PathTurn& Turn) = 0;
    virtual void SetMovePath(FZkPlayer& Player, FI_PathTurn* Turns, INT Count) = 0;
    virtual void UpdateSpeednAnim(FZkPlayer& Player, BYTE SpeedIndex) = 0;
    // The pawn's animation and movement speeds of a speed index.
    virtual void SetPawnSpeeds(FZkPlayer& Player, BYTE SpeedIndex) = 0;
    // The pawn walks straight to a world point at its current speed.
    virtual void SlideTo(FZkPlayer& Player, const FVector& Target) = 0;
    // A route between two turns of the current scene (at most MaxTurns);
    // its length, 0 when there is none.
    virtual INT FindRoute(const FI_PathTurn& Start, const FI_PathTurn& End, FI_PathTurn* Route,
                          INT MaxTurns) = 0;

    // The role's states and looks.
    virtual void SetKnockBack(FZkPlayer& Player, bool bKnockBack) = 0;
    virtual void SetFly(FZkPlayer& Player, bool bFly) = 0;
    virtual void SetMountTransform(FZkPlayer& Player, bool bTransformed) = 0;
    virtual void PutOnMount(FZkPlayer& Player, WORD ItemID) = 0;
    virtual void TakeOffMount(FZkPlayer& Player) = 0;
    virtual bool IsRiding(FZkPlayer& Player) = 0;
    virtual void SetActionState(FZkPlayer& Player, INT State) = 0;
    // Pushed: dazed, the body effect "L7706z" and the acceleration animation.
    virtual void StartPushed(FZkPlayer& Player) = 0;
    // Stopped in place with a lunge: an after-image and the wrap effect.
    virtual void StartLunge(FZkPlayer& Player) = 0;
    virtual void PlayerSetStop(DWORD RoleID, WORD X, WORD Y, BYTE FloorID, bool bInPlace) = 0;
    // The own follower's saved movement speed (reset on dismounting).
    virtual void ResetSavedSpeed(FZkPlayer& Player) = 0;

    // The pets.
    virtual void PetRcvMove(DWORD PetID, BYTE Value, const WORD Points[4], INT Extra) = 0;
    virtual void PetRcvStop(DWORD PetID, WORD X, WORD Y, BYTE Value) = 0;

    // The own player's cast bar and the GUI controller's riding byte.
    virtual void SetCastBar(bool bVisible, FLOAT Seconds) = 0;
    virtual void SetRiding(BYTE Value) = 0;
    // The UI data model's flag of movement sub id 8.
    virtual void SetMoveFlag(BYTE Value) = 0;
};

// The implementation in use; a test may put its own in place (and null
// restores the role code's).
ENGINE_API FZkMoveServices& ZkMoveServices();
ENGINE_API void ZkSetMoveServices(FZkMoveServices* Services);
