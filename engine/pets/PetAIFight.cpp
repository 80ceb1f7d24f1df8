// The own pet's fight: the fighting state, the chase of its target and the
// fight requests.
#include "pets/FTzPetMgr.h"

#include "game/manager/ZkGame.h"
#include "pets/PetAIParts.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/FPetPathMove.h"

using namespace ZkPetAI;

namespace
{
const FLOAT DeadTargetSeconds = 0.5f;
const FLOAT StuckSeconds = 0.5f;
const FLOAT AttackRepeatSeconds = 1.f;
const FLOAT AttackChaseSeconds = 2.f;
const FLOAT ChaseSeconds = 0.2f;
const FLOAT MinChaseDist = 90.f;
const FLOAT BlockedChaseDist = 10.f;
const FLOAT ChaseMargin = 30.f;
const FLOAT FightReach = 1200.f;
const BYTE StartPetFight = 12;

// Where the pet should stand to reach the target: R from the target towards
// the pet on the ground; the target itself when the straight line from there
// is blocked (ChaseDist then shrinks to walk onto it).
FVector ChasePoint(const AActor* Target, const AActor* Pet, FLOAT R, FLOAT& ChaseDist)
{
    FVector Dir(Pet->Location.X - Target->Location.X, Pet->Location.Y - Target->Location.Y, 0.f);
    const FLOAT SizeSquared = Dir.X * Dir.X + Dir.Y * Dir.Y;
    // A pet standing on its target gives a vector near zero; it is left unscaled to avoid dividing
    // by zero, and the point is then practically the target's own place. Otherwise, with the
    // target at (0, 0), the pet at (300, 400) and R 60, the direction is (0.6, 0.8) and the point
    // (36, 48).
    if (SizeSquared >= 1e-8f)
        Dir = Dir * (1.f / appSqrt(SizeSquared));
    FVector P = Target->Location + Dir * R;
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    if (Map && !Map->IsStraightLine(P, Target->Location))
    {
        P = Target->Location;
        ChaseDist = BlockedChaseDist;
    }
    return P;
}
} // namespace

// The commanded target goes before the reported one. The result may be unset, so callers check its
// actor.
const FTarget& FTzPetMgr::ChasedTarget() const
{
    return CommandTarget.IsSet() ? CommandTarget : AttackTarget;
}

// Drops dead targets first, then refreshes the candidate, and only then decides whether anything
// is left to fight. A later step may therefore take a set CommandTarget as not dead when it was
// checked this frame.
void FTzPetMgr::CheckFighting(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckFight);
    if (AIState != AI_Fighting)
        return;
    // The timer is tested last, so it counts down only while the target is dead. A dead target may
    // thus stay set for a while, which is why the chase branch below tests IsDead again.
    if (AttackTarget.IsSet() && AttackTarget.IsDead() && TimerDue(DeadTargetTimer, DeltaTime))
    {
        DeadTargetTimer = DeadTargetSeconds;
        AttackTarget.Clear();
    }
    if (CommandTarget.IsSet() && CommandTarget.IsDead())
        CommandTarget.Clear();
    if (!EnemyCandidate.IsSet() || EnemyCandidate.IsDead())
        EnemyCandidate = FindNearestEnemy();
    // With AIEngageMode 1 a candidate alone does not keep the pet fighting; it needs a commanded
    // or reported target.
    if (!CommandTarget.IsSet() && !AttackTarget.IsSet() && (!EnemyCandidate.IsSet() || AIEngageMode == 1))
    {
        AIState = AIMode;
        return;
    }
    if (CommandTarget.IsSet())
    {
        CheckStuck(DeltaTime);
        // Repeats the request about once a second until the pet has a target of its own. TimerDue
        // comes first so that the countdown runs on whatever the other conditions say.
        if (TimerDue(AttackRepeatTimer, DeltaTime) && MyPet && MyPet->Target.Kind == 0)
        {
            AttackRepeatTimer = AttackRepeatSeconds;
            PetTriggerFight(CommandTarget);
        }
    }
    else if (AttackTarget.IsSet() && !AttackTarget.IsDead())
    {
        AttackChaseTime += DeltaTime;
        // The time builds up until CheckPetAttackEnemy resets it, so the pet closes in again after
        // 2 seconds without such a reset. While the pet is busy the time is kept, and the chase
        // starts once it is free.
        if (AttackChaseTime >= AttackChaseSeconds && !IsBusy(MyPet))
        {
            ChaseTargetActor();
            AttackChaseTime = 0.f;
        }
    }
    if (!CommandTarget.IsSet() && !AttackTarget.IsSet() && EnemyCandidate.IsSet() && !IsBusy(MyPet))
    {
        AttackChaseTime = 0.f;
        // The candidate becomes the commanded target before ChaseTargetActor runs, because that
        // method takes its target from ChasedTarget.
        CommandTarget = EnemyCandidate;
        EnemyCandidate = FindNearestEnemy();
        ChaseTargetActor();
    }
    unguard;
}

// A pet that has not moved for a while chases its target again.
void FTzPetMgr::CheckStuck(FLOAT DeltaTime)
{
    if (!MyPetPawn)
        return;
    if (MyPetPawn->Location != StuckLocation)
    {
        StuckLocation = MyPetPawn->Location;
        StuckTime = 0.f;
        return;
    }
    StuckTime += DeltaTime;
    // The time is kept while the pet is busy, so a pet that stood still to attack chases as soon
    // as it is free.
    if (StuckTime >= StuckSeconds && !IsBusy(MyPet))
    {
        ChaseTargetActor();
        StuckTime = 0.f;
    }
}

void FTzPetMgr::CalcChaseTargetDist(FTarget Target)
{
    guard(FTzPetMgr::CalcChaseTargetDist);
    AActor* Actor = Target.GetActor();
    ChaseDist = MinChaseDist;
    if (!MyPetPawn || !Actor)
        return;
    const APawn* Pawn = Cast<APawn>(Actor);
    const FLOAT Speed = Pawn ? Pawn->GroundSpeed : 0.f;
    // A faster target is approached more closely. Radii of 100 and 60 give 150 for a target with
    // speed 0; with speed 200 the result is 50, which the next line raises to 90.
    const FLOAT D = Actor->CollisionRadius + MyPetPawn->CollisionRadius - 10.f - 0.5f * Speed;
    ChaseDist = D < MinChaseDist ? MinChaseDist : D;
    unguard;
}

void FTzPetMgr::PetTriggerFight(FTarget Target)
{
    guard(FTzPetMgr::PetTriggerFight);
    AActor* Actor = Target.GetActor();
    // Out of reach nothing is sent and no caller is told; the repeat in CheckFighting tries again
    // while the pet walks nearer.
    if (!MyPetPawn || !Actor || FlatDist(MyPetPawn, Actor) > FightReach)
        return;
    if (UZKNet* N = Net())
        N->Send_FightCommand(StartPetFight, Target.GetID(), Target.Type);
    unguard;
}

// Sends the fight request before walking, so a target within reach is engaged at once. It also
// clears or sets bChaseReached, which decides whether CheckChase keeps following.
void FTzPetMgr::ChaseTargetActor()
{
    guard(FTzPetMgr::ChaseTargetActor);
    if (!MyPet || !MyPetPawn)
        return;
    const FTarget T = ChasedTarget();
    AActor* Actor = T.GetActor();
    if (!Actor)
        return;
    CalcChaseTargetDist(T);
    PetTriggerFight(T);
    // Aims 30 inside the distance at which CheckChase counts the target as reached: for a
    // ChaseDist of 90 the pet walks to 60, so small errors do not leave it short.
    const FLOAT R = ChaseDist - ChaseMargin;
    if (FlatDist(MyPetPawn, Actor) < R)
    {
        bChaseReached = 1;
        return;
    }
    bChaseReached = 0;
    ZkGame::PetPathMove()->PetSetMove(ChasePoint(Actor, MyPetPawn, R, ChaseDist));
    unguard;
}

void FTzPetMgr::CheckChase(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckChase);
    if (bChaseReached || !TimerDue(ChaseTimer, DeltaTime, IsBusy(MyPet)))
        return;
    ChaseTimer = ChaseSeconds;
    const FTarget T = ChasedTarget();
    AActor* Actor = T.GetActor();
    if (!Actor || !MyPetPawn)
        return;
    if (FlatDist(MyPetPawn, Actor) < ChaseDist)
    {
        bChaseReached = 1;
        return;
    }
    // A path to a target that stands still remains good, so it is kept; for a moving target the
    // path is planned anew each time the timer is due.
    if (!IsMoving(Actor) && IsMoving(MyPetPawn))
        return;
    ZkGame::PetPathMove()->PetSetMove(ChasePoint(Actor, MyPetPawn, ChaseDist - ChaseMargin, ChaseDist));
    unguard;
}
