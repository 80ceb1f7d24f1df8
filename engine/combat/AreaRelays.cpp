// The fight manager's relays that carry a target list: the inner arts' casts
// and the area attacks. The first NpcCount records are NPCs, whose counts of
// hits on the way go up (for casts only when the cast is an attack); the
// list then belongs to the caster's fight queue, or is freed at once when
// the caster is unknown. Counts are used only as far as the list holds
// records; a call without a list does nothing.
#include "combat/FZkFightMgr.h"

#include "combat/RelayLookups.h"
#include "combat/TargetLists.h"
#include "pets/FTzPet.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
void CountHitsOnNpcs(const FZkTargetList* Targets, INT NpcCount)
{
    const INT Count = ZkHeldCount(Targets, NpcCount);
    for (INT i = 0; i < Count; i++)
        if (ZkInnerKungfuTargetData* Target = (*Targets)(i))
            if (FZkNpc* Npc = ZkRelay::Npc(Target->ID))
                Npc->IncBeHitCount();
}

void CountCastHits(const FZkTargetList* Targets, INT NpcCount, ZkFightQueueType Queue)
{
    if (Queue == FQ_CastInnerKungfu)
        CountHitsOnNpcs(Targets, NpcCount);
}
} // namespace

void FZkFightMgr::PlayerCastInnerKungfu(DWORD RoleID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                                        BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                                        WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                                        ZkFightQueueType Queue, DWORD TargetHPAfter, DWORD GroundPoint)
{
    guard(FZkFightMgr::PlayerCastInnerKungfu);
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    if (!Player)
        return;
    CountCastHits(Targets, NpcCount, Queue);
    Player->CastInnerKungfu(SkillID, CastTargetKind, NpcCount, PlayerCount, PetCount, TotemCount, HitKind,
                            EffectScale, List.release(), Queue, TargetHPAfter, GroundPoint);
    unguard;
}

void FZkFightMgr::NpcCastInnerKungfu(DWORD NpcID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                                     BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                                     WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                                     ZkFightQueueType Queue, DWORD GroundPoint)
{
    guard(FZkFightMgr::NpcCastInnerKungfu);
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    FZkNpc* Npc = ZkRelay::Npc(NpcID);
    if (!Npc)
        return;
    CountCastHits(Targets, NpcCount, Queue);
    Npc->CastInnerKungfu(SkillID, CastTargetKind, NpcCount, PlayerCount, PetCount, TotemCount, HitKind,
                         EffectScale, List.release(), Queue, GroundPoint);
    unguard;
}

void FZkFightMgr::PetCastInnerKungfu(DWORD PetID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                                     BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                                     WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                                     ZkFightQueueType Queue, DWORD TargetHPAfter, DWORD GroundPoint)
{
    guard(FZkFightMgr::PetCastInnerKungfu);
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    FTzPet* Pet = ZkRelay::Pet(PetID);
    if (!Pet)
        return;
    CountCastHits(Targets, NpcCount, Queue);
    Pet->CastInnerKungfu(SkillID, CastTargetKind, NpcCount, PlayerCount, PetCount, TotemCount, HitKind,
                         EffectScale, List.release(), Queue, TargetHPAfter, GroundPoint);
    unguard;
}

void FZkFightMgr::PlayerUltraAreaEffect(DWORD RoleID, BYTE A, BYTE B, BYTE NpcCount, BYTE PlayerCount,
                                        BYTE PetCount, BYTE C, WORD D,
                                        TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::PlayerUltraAreaEffect);
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    if (!Player)
        return;
    CountHitsOnNpcs(Targets, NpcCount);
    Player->UltraAreaEffect(A, B, NpcCount, PlayerCount, PetCount, C, D, List.release());
    unguard;
}

void FZkFightMgr::PlayerRangeAttack(DWORD RoleID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                                    BYTE TotemCount, WORD EffectSize,
                                    TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::PlayerRangeAttack);
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    if (!Player)
        return;
    CountHitsOnNpcs(Targets, NpcCount);
    Player->RangeAttack(NpcCount, PlayerCount, PetCount, TotemCount, EffectSize, List.release());
    unguard;
}

void FZkFightMgr::NpcRangeAttack(DWORD NpcID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE TotemCount,
                                 WORD EffectSize, TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::NpcRangeAttack);
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    FZkNpc* Npc = ZkRelay::Npc(NpcID);
    if (!Npc)
        return;
    CountHitsOnNpcs(Targets, NpcCount);
    Npc->RangeAttack(NpcCount, PlayerCount, PetCount, TotemCount, EffectSize, List.release());
    unguard;
}
