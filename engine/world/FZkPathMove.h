// Path following: walks one role's pawn along a route of path turns. It aims
// the pawn at the next turn, keeps it accelerating towards it, advances
// through the turns, picks the movement animation for the pawn's speed and
// stops and grounds the pawn at the end; the engine's physics moves it.
// Every player and every pet owns one.
#pragma once

#include "Core.h"

#include "world/MapPathTurn.h"

class APawn;

class ENGINE_API FZkPathMove
{
public:
    using FI_PathTurn = ZkMap::FI_PathTurn;
    enum
    {
        MAX_TURNS = 100,
        SPEED_STEPS = 60,
    };
    // Whose follower this is: it chooses the animation rule.
    enum EKind
    {
        KIND_Player = 0,
        KIND_Pet = 1,
    };
    // A pawn nearer than this to its target (X-Y) takes the next turn.
    static constexpr FLOAT ArriveDistance = 15.f;
    // The push towards the target each frame; the physics caps the speed.
    static constexpr FLOAT Push = 60000.f;
    // The own pawn's flag (second bit of its flag word) that keeps it from
    // following a moving target after an arrival.
    static constexpr DWORD PAWNFLAG_NoFollow = 0x2;

    FZkPathMove();
    virtual ~FZkPathMove() = default;
    FZkPathMove(const FZkPathMove&) = delete;
    FZkPathMove& operator=(const FZkPathMove&) = delete;

    void SetPawn(APawn* InPawn) { Pawn = InPawn; }
    APawn* GetPawn() const { return Pawn; }
    void SetKind(INT InKind) { Kind = InKind; }
    INT GetKind() const { return Kind; }

    // Takes a route (at most 100 turns): a single turn places and grounds
    // the pawn at once, a longer one sends it towards turn 1.
    void SetMovePath(const FI_PathTurn* Turns, INT Count);
    // Aims the pawn at a point at that movement speed.
    void SetMove(WORD Speed, FVector Target);
    // The per-frame step.
    void CheckMove(FLOAT DeltaSeconds);
    // Advances to the next turn; false at the last one.
    bool GetNextPathTurn(FI_PathTurn& Turn);
    // The turn the pawn stands on now, fresh from its location when that
    // works, else the stored current turn. Always true.
    bool GetNowPathTurn(FI_PathTurn& Turn);
    INT GetNowFloorID() const;
    // The ground under the pawn plus its collision height plus 5.
    FLOAT GetPawnProperHeight();
    // Sets the pawn's speeds from a speed index of the server's.
    void UpdateSpeednAnim(BYTE SpeedIndex);
    void CheckChangeAnim(BYTE Unused);
    void PetCheckChangeAnim();

    INT GetTurnCount() const { return TurnCount; }
    INT GetTurnIndex() const { return TurnIndex; }
    const FI_PathTurn& GetTurn(INT Index) const { return Turns[Index]; }
    // Where the route ends: its last turn's location (the origin for an
    // empty route).
    FVector GetPathDestination() const { return TurnCount > 0 ? Turns[TurnCount - 1].Loc : FVector(); }
    // The pawn's speeds as saved after the last route or speed change.
    FLOAT GetSavedMoveSpeed() const { return SavedMoveSpeed; }
    FLOAT GetSavedAnimSpeed() const { return SavedAnimSpeed; }
    // Back to the walking speed on foot, when the own player gets off its mount.
    void ResetSavedMoveSpeed() { SavedMoveSpeed = 216.f; }

    // The speed table: 0, then 12 x (i + 1) for i = 1 .. 59.
    static WORD SpeedOf(BYTE SpeedIndex);
    // The movement speed of a speed index: 2 x table below 5, else
    // (1.82 + 0.001 i) x table.
    static FLOAT VelocityOf(BYTE SpeedIndex);
    // The game engine's run-time map data, or null.
    static class CI_ZKGameMapDataManager* MapData();

protected:
    bool IsOwnPawn() const;
    void SaveSpeeds();
    void Arrive();
    void StopAndGround();
    FLOAT GroundHeight(const FVector& Loc);
    void ContinueOwnClick();
    bool FollowMovingTarget();
    void ChooseAnim();

    FLOAT SavedMoveSpeed = 216.f;
    FLOAT SavedAnimSpeed = 216.f;
    APawn* Pawn = nullptr;
    INT Kind = KIND_Player;
    FI_PathTurn Turns[MAX_TURNS];
    INT TurnCount = 0;
    INT TurnIndex = 0;
    FVector Direction; // pawn location minus target when the target was set, Z 0
};
