// A pet: its master, its state flags and its pawn.
#pragma once

#include "Core.h"

#include "combat/FTargetIndicator.h"

#include "roles/DamageKinds.h"
#include "roles/player/FightQueueData.h"

class APawn;
class FZkPlayer;
class USound;

class ENGINE_API FTzPet
{
public:
    FTzPet() = default;
    virtual ~FTzPet() = default;
    FTzPet(const FTzPet&) = delete;
    FTzPet& operator=(const FTzPet&) = delete;

    bool IsDead() const { return bDead != 0; }
    // The pet's reaction to the end of an animation on a channel (comes
    // with the pet code).
    virtual void AnimEndNotify(INT Channel);
    // The hit frame of the pet's attack: its sounds and the queued hit.
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);
    // One hit or combat result on the pet, as a player's BeAttacked.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                    BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                    DWORD HPAfter);
    // The basic attacks the server reports of the pet: its stance, an
    // attack (target codes 0 NPC, 1 player, 2 device, 3 pet, 4 totem) and a
    // miss, queued in the pet's fight queue (come with the pet code).
    void SetFightingStatus(bool bFighting);
    void AttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, BYTE HitKind, WORD TimeBudgetMs,
                      DWORD HpAfter);
    void AttackMissTarget(DWORD TargetID, BYTE Code, WORD TimeBudgetMs);
    // The inner arts and statuses the server reports of the pet: a
    // preparation and its cancel, a cast (the list is the pet's from then
    // on), statuses gained and lost and their ticks (come with the pet code).
    void ActInnerKungfu(DWORD TargetID, WORD KungfuID, ZkFightQueueType Kind);
    void CancelActInnerKungfu();
    void CastInnerKungfu(WORD KungfuID, BYTE TargetMode, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                         BYTE OtherCount, BYTE HitKind, WORD EffectScale,
                         TArray<ZkInnerKungfuTargetData*>* List, ZkFightQueueType Kind, DWORD HpAfter,
                         DWORD GroundPos);
    void AddStatus(WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2, DWORD Param3, BYTE ServerIndex);
    void RemoveStatus(WORD StatusID, BYTE ServerIndex);
    void StatusEffect(WORD StatusID, BYTE Kind, WORD Value, DWORD HPAfter);

    FZkPlayer* Master{};
    DWORD PetID{};
    BYTE AutoSelected{};
    BYTE bDead{};
    APawn* Pawn{};
    // What the combat messages write: the HP with the time of its update
    // (appTimeGetTime), and the stance.
    DWORD CurHP{};
    DWORD MaxHP{};
    DWORD HPStamp{};
    BYTE bFightingStatus{};
    // What it aims at; those aiming at it are reset when it goes.
    FTargetIndicator Target;
};
