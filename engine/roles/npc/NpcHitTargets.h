// The role an NPC's hit lands on, found by its target kind and ID: a player,
// an NPC, a scene device, a pet (by its master) or a totem (by the low 16
// bits of the ID). Every kind takes the same BeAttacked.
#pragma once

#include "roles/DamageKinds.h"

class APawn;
class FTotem;
class FTzPet;
class FZkDevice;
class FZkNpc;
class FZkPlayer;

struct FNpcHitTarget
{
    FZkPlayer* Player{};
    FZkNpc* Npc{};
    FZkDevice* Device{};
    FTzPet* Pet{};
    FTotem* Totem{};

    // Kind: the target indicator's kinds (1 player, 2 NPC, 3 device, 4 pet,
    // 6 totem); any other kind finds nothing.
    static FNpcHitTarget Find(BYTE Kind, DWORD ID);
    // The target kind of an attack or miss queue kind (any other: a totem).
    static BYTE KindOfAttack(DWORD QueueKind);
    bool Exists() const { return Player || Npc || Device || Pet || Totem; }
    APawn* Pawn() const;
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, BYTE HitKind,
                    INT EffectNumber, FRotator Rotation, ZkDamageClass Class) const;
    // The same with the attacker's own-side flag and the hit points the
    // server reports (a pet's blows pass both).
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bFromMe,
                    BYTE HitKind, INT EffectNumber, FRotator Rotation, ZkDamageClass Class, DWORD HP) const;
    // The own player, or a pet of the own player: the automatic play learns
    // who attacks it.
    bool IsOwnSide() const;
};

// The share of Damage for one of HitCount hits (below 1 counts as 1): the
// last takes what the others leave, so that the shares add up to Damage.
DWORD ZkNpcHitShare(DWORD Damage, INT HitCount, bool bLastHit);
