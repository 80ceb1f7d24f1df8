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
            ZkRelay::CountHitOn(Target->ID);
}

// Hands the list over to the role Find finds for the ID, first counting the
// hits on its first NpcCount records when bCountHits; the list is freed
// when there is no such role.
template <class TRole, class TID, class THand>
void HandTargets(TRole* (*Find)(TID), TID ID, FZkTargetList* Targets, INT NpcCount, bool bCountHits,
                 THand&& Hand)
{
    FZkOwnedTargetList List(Targets);
    if (!Targets)
        return;
    TRole* Role = Find(ID);
    if (!Role)
        return;
    if (bCountHits)
        CountHitsOnNpcs(Targets, NpcCount);
    Hand(*Role, List.release());
}
} // namespace

void FZkFightMgr::PlayerCastInnerKungfu(DWORD RoleID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                                        BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                                        WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                                        ZkFightQueueType Queue, DWORD TargetHPAfter, DWORD GroundPoint)
{
    guard(FZkFightMgr::PlayerCastInnerKungfu);
    HandTargets(ZkRelay::Player, RoleID, Targets, NpcCount, Queue == FQ_CastInnerKungfu,
                [&](FZkPlayer& Player, FZkTargetList* List)
                {
                    Player.CastInnerKungfu(SkillID, CastTargetKind, NpcCount, PlayerCount, PetCount,
                                           TotemCount, HitKind, EffectScale, List, Queue, TargetHPAfter,
                                           GroundPoint);
                });
    unguard;
}

void FZkFightMgr::NpcCastInnerKungfu(DWORD NpcID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                                     BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                                     WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                                     ZkFightQueueType Queue, DWORD GroundPoint)
{
    guard(FZkFightMgr::NpcCastInnerKungfu);
    HandTargets(ZkRelay::Npc, NpcID, Targets, NpcCount, Queue == FQ_CastInnerKungfu,
                [&](FZkNpc& Npc, FZkTargetList* List)
                {
                    Npc.CastInnerKungfu(SkillID, CastTargetKind, NpcCount, PlayerCount, PetCount, TotemCount,
                                        HitKind, EffectScale, List, Queue, GroundPoint);
                });
    unguard;
}

void FZkFightMgr::PetCastInnerKungfu(DWORD PetID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                                     BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                                     WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                                     ZkFightQueueType Queue, DWORD TargetHPAfter, DWORD GroundPoint)
{
    guard(FZkFightMgr::PetCastInnerKungfu);
    HandTargets(ZkRelay::Pet, PetID, Targets, NpcCount, Queue == FQ_CastInnerKungfu,
                [&](FTzPet& Pet, FZkTargetList* List)
                {
                    Pet.CastInnerKungfu(SkillID, CastTargetKind, NpcCount, PlayerCount, PetCount, TotemCount,
                                        HitKind, EffectScale, List, Queue, TargetHPAfter, GroundPoint);
                });
    unguard;
}

void FZkFightMgr::PlayerUltraAreaEffect(DWORD RoleID, BYTE A, BYTE B, BYTE NpcCount, BYTE PlayerCount,
                                        BYTE PetCount, BYTE C, WORD D,
                                        TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::PlayerUltraAreaEffect);
    HandTargets(ZkRelay::Player, RoleID, Targets, NpcCount, true,
                [&](FZkPlayer& Player, FZkTargetList* List)
                { Player.UltraAreaEffect(A, B, NpcCount, PlayerCount, PetCount, C, D, List); });
    unguard;
}

void FZkFightMgr::PlayerRangeAttack(DWORD RoleID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                                    BYTE TotemCount, WORD EffectSize,
                                    TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::PlayerRangeAttack);
    HandTargets(ZkRelay::Player, RoleID, Targets, NpcCount, true,
                [&](FZkPlayer& Player, FZkTargetList* List)
                { Player.RangeAttack(NpcCount, PlayerCount, PetCount, TotemCount, EffectSize, List); });
    unguard;
}

void FZkFightMgr::NpcRangeAttack(DWORD NpcID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE TotemCount,
                                 WORD EffectSize, TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::NpcRangeAttack);
    HandTargets(ZkRelay::Npc, NpcID, Targets, NpcCount, true,
                [&](FZkNpc& Npc, FZkTargetList* List)
                { Npc.RangeAttack(NpcCount, PlayerCount, PetCount, TotemCount, EffectSize, List); });
    unguard;
}
