// One chase: its effect actors, its paths and its flight.
#include "roles/FZkChaseMgr.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/pawns/ZkActors.h"

#include <cmath>
#include <string>

namespace
{
// The height of an arc and the width of a twin curve, as a share of the
// distance flown.
constexpr FLOAT Bulge = 0.3f;
// The spiral: its radius and 7.5 turns over the flight.
constexpr FLOAT SpiralRadius = 30.f;
// 7.5 turns are 15 pi, so the flight ends on a half turn: the first actor starts 30 units to one
// side of the line and ends 30 units to the other.
constexpr FLOAT SpiralAngle = 47.12388980384689f;
// The wave: its height and 5 periods over the flight.
constexpr FLOAT WaveHeight = 20.f;
// 5 periods are 10 pi, a whole number of turns, so the sine is 0 at both ends and the wave starts
// and lands on the line.
constexpr FLOAT WaveAngle = 31.41592653589793f;
// The effect actors face a quarter turn off the heading.
constexpr INT FacingOffset = 16384;
constexpr INT PointsPerPath = 2;
const FVector Up(0, 0, 1);

// This is a range test, so it depends on the enum's order: a type placed before CHASE_Line or
// after CHASE_Wave counts as unknown and gets no actors.
bool IsKnownType(ChaseType Type)
{
    return Type >= CHASE_Line && Type <= CHASE_Wave;
}

BYTE ActorsOf(ChaseType Type)
{
    switch (Type)
    {
    case CHASE_TwinArc:
    case CHASE_Spiral:
        return 2;
    case CHASE_TripleArc:
        return 3;
    default:
        return IsKnownType(Type) ? 1 : 0;
    }
}

// The curved types fly along Bezier paths, one per actor.
BYTE PathsOf(ChaseType Type)
{
    return Type >= CHASE_Arc && Type <= CHASE_TripleArc ? ActorsOf(Type) : 0;
}

// Every write of a place is followed by a render update of the actor.
void PlaceAt(AActor* Actor, const FVector& Location)
{
    Actor->Location = Location;
    Actor->ClearRenderData();
}

// "Package.Name" of a mesh in a package file: a plain name is taken from
// the file's package (its name without folders and extension).
FString MeshPath(const char* MeshName, const char* MeshFile)
{
    std::string Name = MeshName ? MeshName : "";
    if (Name.find('.') == std::string::npos && MeshFile && *MeshFile)
    {
        std::string File = MeshFile;
        const size_t Slash = File.find_last_of("/\\");
        if (Slash != std::string::npos)
            File = File.substr(Slash + 1);
        // The cut is at the first dot, so "Items.v2.ukx" also yields "Items".
        File = File.substr(0, File.find('.'));
        Name = File + "." + Name;
    }
    return FString(appFromAnsi(Name.c_str()).c_str());
}
} // namespace

FZkChase::FZkChase(const TCHAR* EmitterName, FVector Start, AActor* InTarget, FLOAT InDuration,
                   ChaseType InType, FLOAT Scale, FVector TargetPoint, WORD InSideYaw)
{
    guard(FZkChase::FZkChase);
    // Begin must come first: the spawning below reads StartLocation and reports failure by setting
    // Elapsed to Duration, which a later Begin would reset to 0.
    Begin(Start, InTarget, InDuration, InType, TargetPoint, InSideYaw);
    if (!IsKnownType(Type))
        return;
    AddEmitter(EmitterName, Scale, ActorsOf(Type));
    FaceLoc(TargetLocation);
    BuildPaths(false);
    unguard;
}

FZkChase::FZkChase(char* MeshName, char* MeshFile, FVector Start, AActor* InTarget, FLOAT InDuration,
                   ChaseType InType, FLOAT Scale, FVector TargetPoint, WORD InSideYaw)
{
    guard(FZkChase::FZkChase);
    Begin(Start, InTarget, InDuration, InType, TargetPoint, InSideYaw);
    if (!IsKnownType(Type))
        return;
    AddActorChase(MeshName, MeshFile, Scale, ActorsOf(Type));
    FaceLoc(TargetLocation);
    BuildPaths(true);
    unguard;
}

void FZkChase::Begin(FVector Start, AActor* InTarget, FLOAT InDuration, ChaseType InType, FVector TargetPoint,
                     WORD InSideYaw)
{
    StartLocation = Start;
    Target = InTarget;
    Duration = InDuration;
    Type = InType;
    Elapsed = 0.f;
    // A target actor takes precedence over TargetPoint, which serves only when there is none.
    TargetLocation = Target ? Target->Location : TargetPoint;
    SideYaw = InSideYaw;
}

FZkChase::~FZkChase()
{
    guard(FZkChase::~FZkChase);
    for (INT i = Actors.Num() - 1; i >= 0; i--)
    {
        // The level may have gone first (at shut-down), taking them along.
        AActor* Actor = ZkLiveActor(Actors(i));
        Actors.Remove(i);
        ZkDestroyActor(Actor);
    }
    // Initialize allocates the three arrays together, so Points alone tells whether there is
    // something to free.
    if (Points)
    {
        delete[] Points;
        delete[] Controls;
        delete[] Keys;
    }
    unguard;
}

// Builds one cubic Bezier segment per actor, from start to target, with keys 0 and Duration in
// seconds. The shape is fixed here from the positions at launch; afterwards only the end point
// moves, in EvalPath.
void FZkChase::BuildPaths(bool bMeshArc)
{
    const BYTE PathCount = PathsOf(Type);
    if (!PathCount)
        return;
    const FVector S = StartLocation, T = TargetLocation;
    // The control points are offset by the full Rise, but a cubic with both controls raised alike
    // reaches only three quarters of it. A flight of 1000 units has a Rise of 300 and bulges by
    // 225 at its middle.
    const FLOAT Rise = Bulge * (T - S).Size();
    const FVector Lift(0, 0, Rise);
    // SideYaw turns the sideways offset about the vertical axis, so the twin curves open to both
    // sides of the flight instead of along the world's Y axis.
    const FVector Side = FVector(0, Rise, 0).RotateAngleAxis(SideYaw, Up);

    FVector PathPoints[3 * PointsPerPath];
    FVector PathControls[3 * PointsPerPath];
    FLOAT PathKeys[3 * PointsPerPath];
    for (INT p = 0; p < PathCount; p++)
    {
        PathPoints[2 * p] = S;
        PathPoints[2 * p + 1] = T;
        PathKeys[2 * p] = 0.f;
        PathKeys[2 * p + 1] = Duration;
    }
    // Each path takes two consecutive controls, the first belonging to the start and the second to
    // the target: path 2 fills slots 4 and 5.
    auto Controls2 = [&](INT Path, const FVector& C1, const FVector& C2)
    {
        PathControls[2 * Path] = C1;
        PathControls[2 * Path + 1] = C2;
    };
    if (Type == CHASE_Arc && bMeshArc)
        // A mesh's arc rises by a share of each point's own height.
        Controls2(0, FVector(S.X, S.Y, S.Z * (1.f + Bulge)), FVector(T.X, T.Y, T.Z * (1.f + Bulge)));
    else if (Type == CHASE_Arc)
        Controls2(0, S + Lift, T + Lift);
    else
    {
        // The first two actors mirror each other at the sides; a triple arc sends its third over
        // the top.
        Controls2(0, S + Side, T + Side);
        Controls2(1, S - Side, T - Side);
        if (Type == CHASE_TripleArc)
            Controls2(2, S + Lift, T + Lift);
    }
    Initialize(PathPoints, PathControls, PathKeys, PointsPerPath, PathCount);
}

bool FZkChase::Initialize(const FVector* InPoints, const FVector* InControls, const FLOAT* InKeys,
                          INT InPointCount, BYTE PathCount)
{
    guard(FZkChase::Initialize);
    // Arrays that already exist are never replaced, so a second call returns false and nothing
    // leaks.
    if (Points || InPointCount < 2 || !PathCount || !InPoints || !InControls || !InKeys)
        return false;
    const INT NumPoints = PathCount * InPointCount;
    // Each segment between two points has two controls: 3 paths of 2 points need 6 points and 6
    // controls. The input is copied because BuildPaths passes arrays from its own stack.
    const INT NumControls = PathCount * 2 * (InPointCount - 1);
    Points = new FVector[NumPoints];
    Keys = new FLOAT[NumPoints];
    Controls = new FVector[NumControls];
    for (INT i = 0; i < NumPoints; i++)
    {
        Points[i] = InPoints[i];
        Keys[i] = InKeys[i];
    }
    for (INT i = 0; i < NumControls; i++)
        Controls[i] = InControls[i];
    PointCount = InPointCount;
    return true;
    unguard;
}

// P, C and K point at the first entry of one path, not of the whole arrays. Time is in seconds
// like the keys, not a fraction of the flight.
FVector FZkChase::EvalPath(FLOAT Time, FVector* P, const FVector* C, const FLOAT* K)
{
    const INT N = PointCount;
    if (N < 2)
        return P ? P[0] : StartLocation;
    // The stored end point is overwritten on every call, so the curve still lands on a target that
    // moves. The controls stay put, so the curve bends towards the new end.
    P[N - 1] = TargetLocation;
    if (Time <= K[0])
        return P[0];
    if (Time >= K[N - 1])
        return P[N - 1];
    // The segment whose keys hold Time: Time lies below K[N - 1], so the
    // scan stops inside the path.
    INT i = 0;
    while (i + 1 < N - 1 && K[i + 1] <= Time)
        i++;
    // Gives the share of the segment already flown: with keys 0 and 2, Time 0.5 gives 0.25.
    const FLOAT s = (Time - K[i]) / (K[i + 1] - K[i]);
    const FVector &P0 = P[i], &P1 = P[i + 1], &C0 = C[2 * i], &C1 = C[2 * i + 1];
    // This is the cubic Bezier in powers of s. At s = 0 it yields P0 and at s = 1 everything but
    // P1 cancels out.
    return P0 + (C0 * 3.f - P0 * 3.f) * s + (P0 * 3.f - C0 * 6.f + C1 * 3.f) * (s * s) +
           (C0 * 3.f - C1 * 3.f + P1 - P0) * (s * s * s);
}

void FZkChase::Tick(FLOAT DeltaSeconds)
{
    guard(FZkChase::Tick);
    Elapsed = Min(Elapsed + DeltaSeconds, Duration);
    // A duration of zero counts as a finished flight, which also avoids the division.
    const FLOAT Fraction = Duration > 0.f ? Elapsed / Duration : 1.f;
    // Target is a plain pointer read at each tick, so it has to be null or a live actor here. With
    // null, the last known location remains the goal.
    if (Target)
        TargetLocation = Target->Location;
    PlaceActors(Fraction);
    // On arrival the actor may stand on the target itself, where the direction has no length.
    // Skipping the turn keeps the last heading.
    if (Elapsed < Duration)
        FaceLoc(TargetLocation);
    unguard;
}

void FZkChase::PlaceActors(FLOAT Fraction)
{
    if (Actors.Num() == 0)
        return;
    // The straight line is taken from the start to the target's present place, so spiral and wave
    // also follow a moving target.
    const FVector Line = StartLocation + (TargetLocation - StartLocation) * Fraction;
    switch (Type)
    {
    case CHASE_Line:
        PlaceAt(Actors(0), Line);
        break;
    case CHASE_Spiral:
    {
        const FLOAT A = Fraction * SpiralAngle;
        const FLOAT Cos = SpiralRadius * std::cos(A), Sin = SpiralRadius * std::sin(A);
        for (INT i = 0; i < Actors.Num(); i++)
        {
            // Swapping sine and cosine makes the second actor circle the other way: at the start
            // the first is 30 units to the side and the second 30 units above the line.
            const FVector Offset = i == 0 ? FVector(0, Cos, Sin) : FVector(0, Sin, Cos);
            PlaceAt(Actors(i), Line + Offset.RotateAngleAxis(SideYaw, Up));
        }
        break;
    }
    case CHASE_Wave:
        PlaceAt(Actors(0), Line + FVector(0, 0, WaveHeight * std::sin(Fraction * WaveAngle)));
        break;
    default:
    {
        if (!Points)
            break;
        // Spawning may have stopped early, leaving fewer actors than paths, so the smaller count
        // limits the loop.
        const INT Paths = Min<INT>(Actors.Num(), PathsOf(Type));
        // The arrays hold the paths one after another, so each actor skips the entries of those
        // before it: PointCount points and keys, and 2 * (PointCount - 1) controls, per path.
        for (INT i = 0; i < Paths; i++)
            PlaceAt(Actors(i), EvalPath(Elapsed, Points + i * PointCount, Controls + i * 2 * (PointCount - 1),
                                        Keys + i * PointCount));
        break;
    }
    }
}

void FZkChase::FaceLoc(FVector Location)
{
    for (AActor* Actor : Actors)
    {
        const FRotator R = (Location - Actor->Location).Rotation();
        // Because the actors are turned a quarter off the heading, the climb goes into the roll,
        // negated, and the pitch stays 0.
        Actor->Rotation = FRotator(0, R.Yaw - FacingOffset, -R.Pitch);
        Actor->ClearRenderData();
    }
}

void FZkChase::AddEmitter(const TCHAR* EmitterName, FLOAT Scale, BYTE Count)
{
    guard(FZkChase::AddEmitter);
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    for (BYTE i = 0; i < Count; i++)
    {
        AActor* Emitter = Effects ? Effects->SpawnEmitter(EmitterName, Scale) : nullptr;
        // A flight without its effect ends at once.
        if (!Emitter)
        {
            // Actors added before the failure stay in the list; the destructor removes them.
            Elapsed = Duration;
            return;
        }
        PlaceAt(Emitter, StartLocation);
        Actors.AddItem(Emitter);
    }
    unguard;
}

void FZkChase::AddActorChase(char* MeshName, char* MeshFile, FLOAT Scale, BYTE Count)
{
    guard(FZkChase::AddActorChase);
    const FString Path = MeshPath(MeshName, MeshFile);
    // The mesh is loaded once and shared by all the actors of the flight.
    USkeletalMesh* Mesh = Cast<USkeletalMesh>(
        StaticLoadObject(USkeletalMesh::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
    ULevel* Level = ZkRoles::Level();
    if (!Mesh || !Level)
    {
        Elapsed = Duration;
        return;
    }
    for (BYTE i = 0; i < Count; i++)
    {
        AActor* Actor = Level->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, StartLocation, FRotator());
        // A level that spawns nothing ends the flight as a missing mesh does.
        if (!Actor)
        {
            Elapsed = Duration;
            return;
        }
        // Scale multiplies the spawned actor's own draw scale instead of replacing it.
        Actor->SetDrawScale3D(Actor->DrawScale3D * Scale);
        Actor->SetMesh(Mesh);
        Actors.AddItem(Actor);
    }
    unguard;
}
