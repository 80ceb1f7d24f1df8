// The visual projectiles that fly to a target (chases) and the fireworks
// that burst at a role's feet: short-lived effects that nothing else
// depends on.
#pragma once

#include "Core.h"

class AActor;
class FZkNpc;
class FZkPlayer;

// The path a chase flies; the numbers are those of the data.
enum ChaseType : INT
{
    CHASE_Line = 0,      // 1 actor, straight at constant speed
    CHASE_Arc = 1,       // 1 actor, a curve arching upwards
    CHASE_TwinArc = 2,   // 2 actors, curves bulging to opposite sides
    CHASE_TripleArc = 3, // 3 actors, the twin curves and one upwards
    CHASE_Spiral = 4,    // 2 actors circling the straight line
    CHASE_Wave = 5,      // 1 actor, a vertical wave along the line
    // Any other value spawns nothing and only waits out its time.
};

// One flight: its effect actors (owned) move from StartLocation to the
// target (followed while it moves) or a fixed point within Duration.
class ENGINE_API FZkChase
{
public:
    // A chase of emitters of the effect package.
    FZkChase(const TCHAR* EmitterName, FVector Start, AActor* InTarget, FLOAT InDuration, ChaseType InType,
             FLOAT Scale, FVector TargetPoint, WORD InSideYaw);
    // A chase of skeletal meshes loaded from a package file (8-bit names).
    FZkChase(char* MeshName, char* MeshFile, FVector Start, AActor* InTarget, FLOAT InDuration,
             ChaseType InType, FLOAT Scale, FVector TargetPoint, WORD InSideYaw);
    ~FZkChase();
    FZkChase(const FZkChase&) = delete;
    FZkChase& operator=(const FZkChase&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Takes copies of PathCount paths of PointCount points (and keys) with
    // 2 × (PointCount - 1) control points each; false, with nothing
    // changed, when a path exists, PointCount is below 2 or an input is null.
    bool Initialize(const FVector* InPoints, const FVector* InControls, const FLOAT* InKeys, INT InPointCount,
                    BYTE PathCount);
    // The position at Time on one path; its last point follows the target.
    FVector EvalPath(FLOAT Time, FVector* PathPoints, const FVector* PathControls, const FLOAT* PathKeys);
    // Turns every actor to face the point.
    void FaceLoc(FVector Location);
    void AddEmitter(const TCHAR* EmitterName, FLOAT Scale, BYTE Count);
    void AddActorChase(char* MeshName, char* MeshFile, FLOAT Scale, BYTE Count);

    FVector* Points{};   // two per path (start, end); owned
    FVector* Controls{}; // two Bezier control points per path; owned
    FLOAT* Keys{};       // two key times per path (0, Duration); owned
    INT PointCount{};
    TArray<AActor*> Actors;
    AActor* Target{};
    FLOAT Duration{};
    FLOAT Elapsed{};
    FVector StartLocation;
    FVector TargetLocation;
    ChaseType Type{CHASE_Line};
    WORD SideYaw{};

private:
    // The common start of both constructors: the fields, then the actors,
    // the facing and the curved paths.
    void Begin(FVector Start, AActor* InTarget, FLOAT InDuration, ChaseType InType, FVector TargetPoint,
               WORD InSideYaw);
    void BuildPaths(bool bMeshArc);
    void PlaceActors(FLOAT Fraction);
};

// A burst of shots of a firework item at one place, at random intervals.
class ENGINE_API FZkFirework
{
public:
    // Reads the item; a valid one fires its first shot at once, any other
    // leaves no shots (ShotsLeft 0).
    FZkFirework(WORD ItemID, FLOAT X, FLOAT Y, FLOAT Z);
    void Tick(FLOAT DeltaSeconds);
    // One shot: its effect and bang, the closing effect with the last.
    void PerformNewFirework();

    BYTE ShotsLeft{};
    BYTE EndEffect{};  // 0 none, else 1..14 of the closing effects
    BYTE ShotEffect{}; // 1..7 one shot effect for all, 8 a random one a shot
    FVector Location;
    FLOAT NextShotTime{};
};

class ENGINE_API FZkChaseMgr
{
public:
    enum
    {
        FIREWORK_OfPlayer = 1, // any other kind names an NPC
    };

    FZkChaseMgr();
    ~FZkChaseMgr();
    FZkChaseMgr(const FZkChaseMgr&) = delete;
    FZkChaseMgr& operator=(const FZkChaseMgr&) = delete;

    // Flies the chases and fires the fireworks; arrived chases and spent
    // fireworks go at the next tick.
    void Tick(FLOAT DeltaSeconds);
    // An emitter chase from Start to Target (or, without one, TargetPoint)
    // in Duration seconds along a path of Type.
    void AddChase(const TCHAR* EmitterName, FVector Start, AActor* Target, FLOAT Duration, ChaseType Type,
                  FLOAT Scale, FVector TargetPoint, WORD SideYaw);
    // The same with skeletal meshes of a package file.
    void AddChase(char* MeshName, char* MeshFile, FVector Start, AActor* Target, FLOAT Duration,
                  ChaseType Type, FLOAT Scale, FVector TargetPoint, WORD SideYaw);
    // A firework of the item at the feet of the player (kind 1) or the NPC
    // (any other kind) with that ID; an unknown role or one without a pawn
    // adds nothing.
    void AddFirework(BYTE RoleKind, DWORD RoleID, WORD ItemID);
    // Drops the chases flying to an actor that goes away (null: those that
    // fly to a fixed point).
    void CheckPurgedChaseTarget(AActor* Actor);
    // Destroys every chase and every firework.
    void Reset();

    TArray<FZkChase*> Chases;
    TArray<FZkFirework*> Fireworks;

private:
    FZkPlayer* SearchPlayer(DWORD ID);
    FZkNpc* SearchNpc(DWORD ID);
};
