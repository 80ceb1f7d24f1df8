// The action queue's record and its kinds, shared by the players, the NPCs
// and the pets: one record a queued action, carried out first in, first out.
#pragma once

#include "Core.h"

// The kinds of queued action (stored as an unsigned 32-bit value). Values
// that are not listed are not queued by players; such a record is dropped.
enum ZkFightQueueType : DWORD
{
    FQ_FightOn = 0,
    FQ_FightOff = 1,
    FQ_AttackPlayer = 2,
    FQ_AttackNpc = 3,
    FQ_AttackDevice = 4,
    FQ_AttackPet = 5,
    FQ_AttackTotem = 6,
    FQ_MissPlayer = 7,
    FQ_MissNpc = 8,
    FQ_MissPet = 9,
    FQ_KungfuStatusOn = 10,
    FQ_KungfuStatusOff = 11,
    FQ_KungfuAttackPlayer = 12,
    FQ_KungfuAttackNpc = 13,
    FQ_KungfuAttackDevice = 14,
    FQ_KungfuMissPlayer = 15,
    FQ_KungfuMissNpc = 16,
    FQ_Death = 17,
    // The NPCs' own kinds.
    FQ_Besiege = 18,
    FQ_StopBesiege = 19,
    FQ_Sit = 20,
    FQ_Stand = 21,
    FQ_Emotion = 22,
    FQ_ActInnerKungfuNpc = 23,
    FQ_ActInnerKungfuPlayer = 24,
    FQ_ActInnerKungfuPet = 25,
    FQ_ActInnerKungfuTotem = 26,
    FQ_ActInnerKungfuSelf = 27,
    FQ_ActInnerKungfuGround = 28,
    FQ_CancelActInnerKungfu = 29,
    FQ_CastInnerKungfu = 30,
    FQ_CastInnerKungfuB = 31,
    FQ_CastInnerKungfuC = 32,
    FQ_CastInnerKungfuD = 33,
    FQ_CastInnerKungfuE = 34,
    FQ_CastInnerKungfuDrain = 35,
    FQ_CastInnerKungfuF = 36,
    FQ_LaunchFlyingInnerKungfu = 37,
    FQ_UltraAttack = 38,
    FQ_UltraAreaEffect = 39,
    FQ_ChopAttack = 40,
    FQ_AbsorbPlayer = 41,
    FQ_AbsorbNpc = 42,
    FQ_CastChannelKungfu = 43,
    FQ_StopChannelKungfu = 44,
    FQ_SpRangeAttackNpc = 45,
    FQ_SpRangeAttackPlayer = 46,
    FQ_RangeAttack = 47,
    FQ_ComboStatus = 48,
    FQ_ExtraDamage = 49,
    // The NPCs' own kinds.
    FQ_DramaAnim = 50,
    FQ_TransformPrepare = 51,
    FQ_Transform = 52,
    FQ_StartTrueAura = 53,
    FQ_StopTrueAura = 54,
    FQ_CastAtkSkill = 55, // the pets' own kind: a skill attack on an NPC
    FQ_Dazing = 56,
    FQ_KnockDown = 57,
    FQ_GetUp = 58,
    FQ_PutOnEquipment = 59,
    FQ_TakeOffEquipment = 60,
    FQ_DevilTransform = 61,
};

// The sender's target code of the attack, plain miss and absorb entries.
enum class EZkAttackTarget : BYTE
{
    Npc = 0,
    Player = 1,
    Device = 2,
    Pet = 3,
    Totem = 4,
};

// Whom a cast (its target mode, Value), a flight, a channel, an ultra
// attack or a martial-art miss (their target code) aims at; a list's groups
// stand in the order NPCs, players, pets, totems.
enum class EZkTargetMode : DWORD
{
    Self = 0, // the caster's own place
    Player = 1,
    Npc = 2,
    Ground = 3, // the GroundPos
    Pet = 5,
    Totem = 6,
};

// The plain attack (0) or a combo step (1 to 3) of a martial-art attack.
enum AttackActionType : INT
{
    AAT_Plain = 0,
    AAT_Combo1 = 1,
    AAT_Combo2 = 2,
    AAT_Combo3 = 3,
};

// One target of a cast or a range attack; owned by the list that holds it.
struct ZkInnerKungfuTargetData
{
    DWORD ID;
    DWORD Damage;
    DWORD Damage2; // the second damage of a draining cast
    BYTE Result;   // a RESULT_ value
    // Result: a plain hit, or one of the labelled hits (DQT_LabelledA and B).
    static constexpr BYTE RESULT_Plain = 0;
    static constexpr BYTE RESULT_LabelledA = 1;
    static constexpr BYTE RESULT_LabelledB = 2;
};

// One queued action. The fields a kind does not use are never read for it.
struct ZkFightQueueData
{
    DWORD Kind; // a ZkFightQueueType
    // The target's ID; for the list kinds the owned target list; the packed
    // grid position (X low, Y high) of a death or a ground activation.
    // The list comes first so that a new record's whole pointer is zero.
    union
    {
        TArray<ZkInnerKungfuTargetData*>* TargetList;
        DWORD Target;
    };
    DWORD Value;
    WORD SkillID; // a martial art; the item of a put-on; an ultra record
    BYTE ByteA;
    BYTE ByteB;
    BYTE HitKind; // the immediate flag of a put-on
    BYTE ByteC;
    BYTE ByteD;
    WORD Word;
    DWORD Extra;
    DWORD GroundPos;
    DWORD QueuedTime; // appTimeGetTime() of attacks and casts, else 0

    // The kinds whose Target is an owned list of targets.
    static bool HasTargetList(DWORD Kind)
    {
        return (Kind >= FQ_CastInnerKungfu && Kind <= FQ_CastInnerKungfuF) || Kind == FQ_UltraAreaEffect ||
               Kind == FQ_SpRangeAttackNpc || Kind == FQ_SpRangeAttackPlayer || Kind == FQ_RangeAttack;
    }

    // The area part of a cast, an ultra area effect or a range attack: the
    // owned list, how many NPCs, players and pets it hits, the effect's scale.
    void SetAreaTargets(TArray<ZkInnerKungfuTargetData*>* List, BYTE NpcCount, BYTE PlayerCount,
                        BYTE PetCount, WORD EffectScale)
    {
        TargetList = List;
        ByteA = NpcCount;
        ByteB = PlayerCount;
        ByteC = PetCount;
        Word = EffectScale;
    }
};

// A new record of the kind, cleared; bTimed stamps the time it was queued
// (attacks and casts).
inline ZkFightQueueData* ZkNewFightQueueData(DWORD Kind, bool bTimed = false)
{
    ZkFightQueueData* Entry = new ZkFightQueueData{};
    Entry->Kind = Kind;
    if (bTimed)
        Entry->QueuedTime = appTimeGetTime();
    return Entry;
}

// Frees a record with the target list it owns.
ENGINE_API void ZkFreeFightQueueData(ZkFightQueueData* Data);
