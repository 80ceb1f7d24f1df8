#include "roles/FZkChaseMgr.h"

#include "Pawn.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"

namespace
{
// The role of a firework: a player for kind 1, else an NPC.
FZkBaseRole* FireworkRole(BYTE Kind, DWORD ID)
{
    if (!GZkGameMgr)
        return nullptr;
    if (Kind == FZkChaseMgr::FIREWORK_OfPlayer)
        return GZkGameMgr->m_FZkRoleMgr ? GZkGameMgr->m_FZkRoleMgr->GetPlayerbyID(ID) : nullptr;
    return GZkGameMgr->m_FZkNpcMgr ? GZkGameMgr->m_FZkNpcMgr->GetNpcbyID(ID) : nullptr;
}
} // namespace

FZkChaseMgr::FZkChaseMgr() {}

FZkChaseMgr::~FZkChaseMgr()
{
    guard(FZkChaseMgr::~FZkChaseMgr);
    Reset();
    unguard;
}

void FZkChaseMgr::Tick(FLOAT)
{
    // The flights and the firework bursts come with the effect code.
}

void FZkChaseMgr::AddFirework(BYTE Kind, DWORD ID, WORD EffectID)
{
    guard(FZkChaseMgr::AddFirework);
    FZkBaseRole* Role = FireworkRole(Kind, ID);
    // A role whose pawn is not made (yet) has no feet to start from.
    if (!Role || !Role->Pawn)
        return;
    FZkFirework* Firework = new FZkFirework;
    Firework->EffectID = EffectID;
    Firework->Location = Role->Pawn->Location - FVector(0, 0, Role->Pawn->CollisionHeight);
    Fireworks.AddItem(Firework);
    unguard;
}

void FZkChaseMgr::AddChaseEffect(FZkChaseEffect* Chase)
{
    if (Chase)
        ChaseEffects.AddItem(Chase);
}

void FZkChaseMgr::FreeChase(FZkChaseEffect* Chase)
{
    ZkDestroyActor(Chase->Effect);
    delete Chase;
}

void FZkChaseMgr::CheckPurgedChaseTarget(AActor* Actor)
{
    guard(FZkChaseMgr::CheckPurgedChaseTarget);
    if (!Actor)
        return;
    for (INT i = ChaseEffects.Num() - 1; i >= 0; i--)
        if (ChaseEffects(i)->Target == Actor)
        {
            FreeChase(ChaseEffects(i));
            ChaseEffects.Remove(i);
        }
    unguard;
}

void FZkChaseMgr::Reset()
{
    guard(FZkChaseMgr::Reset);
    for (FZkChaseEffect* Chase : ChaseEffects)
        FreeChase(Chase);
    ChaseEffects.Empty();
    for (FZkFirework* Firework : Fireworks)
        delete Firework;
    Fireworks.Empty();
    unguard;
}
