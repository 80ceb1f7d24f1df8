// The own pet's enemies: who attacked the master or the pet, whom the master
// attacks or selects, what the server reports the pet attacking, the
// player's attack command, and the actors that leave the scene.
#include "pets/FTzPetMgr.h"

#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/ZkGame.h"
#include "pets/PetAIParts.h"
#include "roles/devices/FTotem.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

using namespace ZkPetAI;

namespace
{
// Counted down in AI_Tick and renewed by each new note. A target the master keeps selected is
// noted about once a second, so it does not expire while notes are accepted.
const FLOAT EnemyMemorySeconds = 3.f;
const FLOAT LongFightSeconds = 7.f;
const FLOAT NearestEnemyLimit = 60000.f;
const FLOAT MasterTargetSeconds = 1.f;
namespace PetAIEnemiesLocal
{
const BYTE StopPetFight = 13;
} // namespace PetAIEnemiesLocal

// The kind and ID of the role behind a selected actor; false for an actor
// without one.
bool ClassifyActor(AActor* Actor, BYTE& Kind, DWORD& ID)
{
    // Kind may already be written when the answer is false, so the caller must use Kind and ID
    // only after true.
    if (Actor->IsAZkNpcPawn())
    {
        const FZkNpc* Npc = ZkNpcOf(Actor);
        Kind = ETT_Npc;
        ID = Npc ? Npc->NpcID : 0;
        return Npc != nullptr;
    }
    if (Actor->IsAZkBasePawn())
    {
        const FZkPlayer* Player = ZkPlayerOf(Actor);
        Kind = ETT_Player;
        ID = Player ? Player->RoleID : 0;
        return Player != nullptr;
    }
    if (Actor->IsAZkPetPawn())
    {
        const FTzPet* Pet = ZkPetOf(Actor);
        Kind = ETT_Pet;
        ID = Pet ? Pet->PetID : 0;
        return Pet != nullptr;
    }
    if (Cast<ATotem>(Actor))
    {
        const FTotem* Totem = ZkTotemOf(Actor);
        Kind = ETT_Totem;
        ID = Totem ? Totem->TotemID : 0;
        return Totem != nullptr;
    }
    return false;
}
} // namespace

// The own-role test applies to players and pets only; an NPC or totem goes on to NoteEnemy
// whatever its ID, so a number that happens to match an own role does not hide it.
void FTzPetMgr::CheckEnemyAttackUs(BYTE Kind, DWORD ID)
{
    guard(FTzPetMgr::CheckEnemyAttack);
    if ((Kind == ETT_Player || Kind == ETT_Pet) && IsOwnRole(ID))
        return;
    NoteEnemy(Kind, ID);
    unguard;
}

void FTzPetMgr::CheckMasterAttackEnemy(BYTE Kind, DWORD ID)
{
    guard(FTzPetMgr::CheckMasterAttackEnemy);
    NoteEnemy(Kind, ID);
    unguard;
}

// The common way in for attackers and the master's targets: it remembers the enemy, may make it
// the candidate, and may start the fight that CheckFighting then carries on. A returning pet takes
// no notes, so nothing here can turn it back into a fight.
void FTzPetMgr::NoteEnemy(BYTE Kind, DWORD ID)
{
    if (!SummonSlot || !MyPet || AIState == AI_Returning)
        return;
    const FTarget T(Kind, ID);
    if (!T.IsSet())
        return;
    FPetEnemyTarget* Known = nullptr;
    for (FPetEnemyTarget* Enemy : EnemyList)
        if (Enemy->Target == T)
        {
            Known = Enemy;
            break;
        }
    // Renewing instead of adding keeps one entry per target; PurgeSelectActor relies on this when
    // it stops at its first match.
    if (Known)
        Known->TimeLeft = EnemyMemorySeconds;
    else
        EnemyList.AddItem(new FPetEnemyTarget{T, EnemyMemorySeconds});
    if (!CommandTarget.IsSet() && !AttackTarget.IsSet() && IsNearerCandidate(T))
        EnemyCandidate = T;
    // A fight that ran over 7 seconds without a reported pet attack falls back to the ordered
    // mode. At 7.1 seconds this note sets AIMode and zeroes the time; the next note may start a
    // fight again, but only with AIEngageMode 0 and from following or standing by, so a stopping
    // pet is left alone.
    if (FightTime > LongFightSeconds)
    {
        AIState = AIMode;
        FightTime = 0.f;
    }
    else if (AIEngageMode == 0 && (AIState == AI_Following || AIState == AI_StandingBy))
        AIState = AI_Fighting;
}

// Whether T should replace the candidate: there is none, or it is strictly
// farther from the pet.
bool FTzPetMgr::IsNearerCandidate(const FTarget& T) const
{
    if (!EnemyCandidate.IsSet())
        return true;
    AActor* Candidate = EnemyCandidate.GetActor();
    AActor* New = T.GetActor();
    // When either actor cannot be found the distances cannot be compared, and the present
    // candidate stays.
    if (!MyPetPawn || !Candidate || !New)
        return false;
    return FlatDist(Candidate, MyPetPawn) > FlatDist(New, MyPetPawn);
}

// The reported target replaces the commanded one, so ChasedTarget answers with AttackTarget from
// here on. Zeroing FightTime keeps a fight with regular reports from reaching the limit in
// NoteEnemy.
void FTzPetMgr::CheckPetAttackEnemy(DWORD PetID, BYTE Kind, DWORD ID, bool bResetChase)
{
    guard(FTzPetMgr::CheckPetAttackEnemy);
    if (!SummonSlot || !IsOwnRole(PetID))
        return;
    const FTarget T(Kind, ID);
    if (!T.IsSet())
        return;
    AttackTarget = T;
    CommandTarget.Clear();
    if (bResetChase)
        AttackChaseTime = 0.f;
    FightTime = 0.f;
    unguard;
}

void FTzPetMgr::SetPetAITarget(FTarget Target)
{
    guard(FTzPetMgr::SetPetAITarget);
    // Set before the early return, so repeating a command for the same target still brings the pet
    // back into the fight.
    AIState = AI_Fighting;
    if (!MyPet || Target == CommandTarget || Target == AttackTarget)
        return;
    // The old fight is stopped first because CheckFighting sends its repeated attack requests only
    // while the pet's Target.Kind is 0.
    if (MyPet->Target.Kind != 0)
        if (UZKNet* N = Net())
            N->Send_FightCommand(PetAIEnemiesLocal::StopPetFight, 0, 0);
    CommandTarget = Target;
    AttackTarget.Clear();
    unguard;
}

FTarget FTzPetMgr::FindNearestEnemy()
{
    guard(FTzPetMgr::FindNearestEnemy);
    FTarget Nearest;
    if (!MyPet || !MyPetPawn)
        return Nearest;
    // Serves as the first best distance too, so an enemy 60000 or farther away is not chosen. With
    // no match the result stays unset, which callers test with IsSet.
    FLOAT Best = NearestEnemyLimit;
    for (const FPetEnemyTarget* Enemy : EnemyList)
    {
        AActor* Actor = Enemy->Target.GetActor();
        if (!Actor || Enemy->Target.IsDead())
            continue;
        const FLOAT D = FlatDist(Actor, MyPetPawn);
        if (D < Best)
        {
            Best = D;
            Nearest = Enemy->Target;
        }
    }
    return Nearest;
    unguard;
}

// Treats the actor under the selection mark as an enemy the master attacks, passing it through
// CheckMasterAttackEnemy about once a second.
void FTzPetMgr::CheckMasterCurrentTarget(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckMasterCurrentTarget);
    if (!MasterPlayer || !TimerDue(MasterTargetTimer, DeltaTime))
        return;
    MasterTargetTimer = MasterTargetSeconds;
    AActor* Selected = ZkGame::SelectMark() ? ZkGame::SelectMark()->AttachActor : nullptr;
    BYTE Kind = 0;
    DWORD ID = 0;
    if (Selected && ClassifyActor(Selected, Kind, ID))
        CheckMasterAttackEnemy(Kind, ID);
    unguard;
}

void FTzPetMgr::PurgeSelectActor(AActor* Actor)
{
    guard(FTzPetMgr::PurgeSelectActor);
    if (!Actor)
        return;
    // The entry must go before FindNearestEnemy runs below, or the leaving actor could be picked
    // as the new candidate.
    for (INT i = 0; i < EnemyList.Num(); i++)
        if (EnemyList(i)->Target.GetActor() == Actor)
        {
            delete EnemyList(i);
            EnemyList.Remove(i);
            break;
        }
    // With these pointers null, AI_Tick looks the pet up afresh on its next run, and
    // FindNearestEnemy below returns an unset target.
    if (Actor == MyPetPawn)
    {
        MyPet = nullptr;
        MyPetPawn = nullptr;
    }
    if (Actor == MasterPawn)
    {
        MasterPlayer = nullptr;
        MasterPawn = nullptr;
    }
    if (CommandTarget.IsSet() && CommandTarget.GetActor() == Actor)
        CommandTarget.Clear();
    if (AttackTarget.IsSet() && AttackTarget.GetActor() == Actor)
        AttackTarget.Clear();
    if (EnemyCandidate.IsSet() && EnemyCandidate.GetActor() == Actor)
        EnemyCandidate = FindNearestEnemy();
    unguard;
}

// The stand-by point moves to the arrival place; otherwise a pet standing by would walk towards
// coordinates of the place it left. The state is not changed here: a pet still fighting finds no
// targets in CheckFighting and returns to AIMode.
void FTzPetMgr::CheckTravelMap(WORD, WORD X, WORD Y)
{
    guard(FTzPetMgr::CheckTravelMap);
    if (!SummonSlot)
        return;
    if (CI_ZKGameMapDataManager* Map = ZkGame::Map())
        StandPoint = Map->GetZKWorldPos(X, Y, nullptr, 0);
    CommandTarget.Clear();
    AttackTarget.Clear();
    EnemyCandidate.Clear();
    AttackChaseTime = 0.f;
    FightTime = 0.f;
    ClearEnemyList();
    unguard;
}
