// The own pet's AI: the per-frame step, following, coming back, standing by,
// and the reset of a new summon.
#include "pets/FTzPetMgr.h"

#include "game/manager/ZkGame.h"
#include "pets/PetAIParts.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FZkPlayer.h"
#include "world/FPetPathMove.h"

using namespace ZkPetAI;

namespace
{
const FLOAT MovePlanSeconds = 0.3f;
const FLOAT BackToMasterDist = 1210.f; // farther than this: the server puts the pet back
const FLOAT FollowDist = 120.f;
// Less than FollowDist on purpose of the hand-over: a returning pet walks to a spot 105 from its
// master, and CheckReturning ends the return at 120, so arriving is enough to pass the test.
const FLOAT ReturnDist = 105.f;
const FLOAT StopMessageSeconds = 1.f;
const FLOAT StopWaitSeconds = 2.f;
const FLOAT StandSlack = 5.f;
// The requests that stop the pet's charge and its fight.
const BYTE CancelKungfu = 12, StopPetFight = 13;

// Plans the pet's walk to a place Dist beside its master, if there is one.
void WalkBesideMaster(FTzPet& Pet, FLOAT Dist)
{
    FVector Dest(0, 0, 0);
    if (Pet.DetermineFollowDest(Dist, Dest))
        ZkGame::PetPathMove()->PetSetMove(Dest);
}
} // namespace

// Finds the pet and its master again whenever their pointers are null, then ages the enemy list,
// then runs the step of the current state. The steps rely on this order: they read the cached
// pawns and an enemy list already rid of expired entries.
void FTzPetMgr::AI_Tick(FLOAT DeltaTime)
{
    guard(FTzPetMgr::AI_Tick);
    if (!SummonSlot || !ZkGame::Root())
        return;
    if (!MyPet)
    {
        MyPet = ZkGame::MyPet();
        if (!MyPet)
        {
            MyPetPawn = nullptr;
            // Without a pet object there is nothing to steer, so the pet is asked back to its
            // master on each such frame, unless it was ordered to stand by.
            if (AIMode != AI_StandingBy)
                ZkGame::PetPathMove()->PetBacktoMaster();
            return;
        }
        MyPetPawn = MyPet->Pawn;
        // A newly found pet starts in its ordered mode, so a fight or return begun before the
        // pointer was lost does not go on.
        AIState = AIMode;
    }
    if (!MasterPlayer)
    {
        MasterPlayer = ZkGame::MyPlayer();
        if (!MasterPlayer)
        {
            MasterPawn = nullptr;
            return;
        }
        MasterPawn = MasterPlayer->GetPawn();
    }
    // Runs backwards because Remove moves the later entries down; going forwards would skip the
    // entry after a removed one. The list holds raw pointers, so each entry is deleted before its
    // slot goes.
    for (INT i = EnemyList.Num() - 1; i >= 0; i--)
    {
        EnemyList(i)->TimeLeft -= DeltaTime;
        if (EnemyList(i)->TimeLeft <= 0.f)
        {
            delete EnemyList(i);
            EnemyList.Remove(i);
        }
    }
    switch (AIState)
    {
    case AI_Following:
        CheckFollowing(DeltaTime);
        CheckBuffKungfu(DeltaTime);
        break;
    case AI_Returning:
        CheckReturning(DeltaTime);
        break;
    case AI_Fighting:
        CheckFighting(DeltaTime);
        CheckBuffKungfu(DeltaTime);
        CheckFightKungfu(DeltaTime);
        // Grows only in this state. NoteEnemy compares it with its limit, and CheckPetAttackEnemy
        // sets it back to zero.
        FightTime += DeltaTime;
        break;
    case AI_StandingBy:
        CheckStandingBy(DeltaTime);
        CheckBuffKungfu(DeltaTime);
        break;
    case AI_Stopping:
        StopWaitTime += DeltaTime;
        if (StopWaitTime > StopWaitSeconds)
        {
            // After the wait the pet holds the place where it is now, not the one where the stop
            // began. AIMode stays as it was.
            AIState = AI_StandingBy;
            if (MyPetPawn)
                StandPoint = MyPetPawn->Location;
        }
        break;
    default:
        break;
    }
    // Called in each state, since a target may be set while the pet is not fighting; it does
    // nothing without a target that has an actor.
    CheckChase(DeltaTime);
    CheckMasterCurrentTarget(DeltaTime);
    unguard;
}

void FTzPetMgr::CheckFollowing(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckFollowing);
    // A busy pet does not restart the timer: it stays run out, so the walk is planned on the first
    // frame the pet is free.
    if (!TimerDue(FollowPlanTimer, DeltaTime, IsBusy(MyPet)))
        return;
    FollowPlanTimer = MovePlanSeconds;
    if (!MyPet || !MyPetPawn || !MasterPawn)
        return;
    if (FlatDist(MasterPawn, MyPetPawn) > BackToMasterDist)
        ZkGame::PetPathMove()->PetBacktoMaster();
    WalkBesideMaster(*MyPet, FollowDist);
    unguard;
}

void FTzPetMgr::CheckReturning(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckReturning);
    if (!MyPet)
        return;
    const bool bCharging = MyPet->bActivatingInnerKungfu != 0;
    const bool bHasTarget = MyPet->Target.Kind != 0;
    // Spaces the stop requests about a second apart while the charge or the target lasts. This
    // timer is apart from ReturnMoveTimer, so the requests go out even while a busy pet cannot be
    // moved.
    if (ReturnStopTimer > 0.f)
        ReturnStopTimer -= DeltaTime;
    if ((bCharging || bHasTarget) && ReturnStopTimer <= 0.f)
    {
        ReturnStopTimer = StopMessageSeconds;
        if (UZKNet* N = Net())
        {
            if (bCharging)
                N->Send_KungfuAttack(CancelKungfu, 0, 0, 0, 0);
            if (bHasTarget)
                N->Send_FightCommand(StopPetFight, 0, 0);
        }
    }
    if (!TimerDue(ReturnMoveTimer, DeltaTime, IsBusy(MyPet)))
        return;
    ReturnMoveTimer = MovePlanSeconds;
    if (!MyPetPawn || !MasterPawn)
        return;
    const FLOAT D = FlatDist(MasterPawn, MyPetPawn);
    if (D > BackToMasterDist)
        ZkGame::PetPathMove()->PetBacktoMaster();
    if (D <= FollowDist)
    {
        // Within 120 the return is over. Clearing the move timer lets the next return plan its
        // first walk without waiting.
        AIState = AI_Following;
        ReturnMoveTimer = 0.f;
        return;
    }
    WalkBesideMaster(*MyPet, ReturnDist);
    unguard;
}

void FTzPetMgr::CheckStandingBy(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckStandingBy);
    if (!TimerDue(StandByTimer, DeltaTime, IsBusy(MyPet)))
        return;
    StandByTimer = MovePlanSeconds;
    // The slack keeps a pet that stopped a few units off its point from being sent back again and
    // again; one already walking keeps its path.
    if (MyPetPawn && FlatDist(StandPoint, MyPetPawn->Location) > StandSlack && !IsMoving(MyPetPawn))
        ZkGame::PetPathMove()->PetSetMove(StandPoint);
    unguard;
}

bool FTzPetMgr::IsMyPetStandingBy()
{
    // Asks for the ordered mode, not the momentary state: a pet ordered to stand by still answers
    // true while it fights. IsMyPetReturning reads the state instead.
    return AIMode == AI_StandingBy;
}

bool FTzPetMgr::IsMyPetReturning()
{
    return AIState == AI_Returning;
}

void FTzPetMgr::ClearEnemyList()
{
    // Emptying the list alone would drop the pointers and leak the entries.
    for (FPetEnemyTarget* Enemy : EnemyList)
        delete Enemy;
    EnemyList.Empty();
}

// Nulling the four pointers makes the next AI_Tick with a summoned pet look them up again, so
// nothing of the former pet or master is used. With the three counts at zero, the art lists count
// as empty whatever IDs their arrays still hold, until NotifyUpdateKungfuIDs fills them.
void FTzPetMgr::ResetAIData()
{
    guard(FTzPetMgr::ResetAIData);
    AIState = AI_Following;
    AIMode = AI_Following;
    MyPet = nullptr;
    MyPetPawn = nullptr;
    MasterPlayer = nullptr;
    MasterPawn = nullptr;
    CommandTarget.Clear();
    AttackTarget.Clear();
    EnemyCandidate.Clear();
    AttackChaseTime = 0.f;
    FightTime = 0.f;
    BuffKungfuCount = HealKungfuCount = AttackKungfuCount = 0;
    ClearEnemyList();
    AIEngageMode = 0;
    for (WORD& ID : PetKungfuIDs)
        ID = 0;
    AutoHealHPPercent = AutoHealMPPercent = 0;
    AutoUseHPItemID = AutoUseMPItemID = 0;
    unguard;
}
