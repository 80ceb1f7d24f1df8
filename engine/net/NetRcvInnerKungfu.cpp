// The inner-art family: a caster begins an art on a target, a ground point
// or itself (the client plays the preparation), then a cast lists every
// target hit, and the server's answers around a use follow (refusals,
// cancels, auras, cooldowns). This file holds the family's table and the
// starts of a use; the casts and the notices are in files of their own.
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvInnerKungfuSubs.h"

namespace
{
using namespace ZkCombatRcv;

// The start's queue kind by its target's role kind.
ZkFightQueueType StartKind(BYTE TargetKind)
{
    switch (TargetKind)
    {
    case ROLE_None:
        return FQ_ActInnerKungfuSelf;
    case ROLE_Player:
        return FQ_ActInnerKungfuPlayer;
    case ROLE_Pet:
        return FQ_ActInnerKungfuPet;
    case ROLE_Totem:
        return FQ_ActInnerKungfuTotem;
    default:
        return FQ_ActInnerKungfuNpc;
    }
}

// Subs 1, 2 and 36: a player on an NPC, a player or a pet; the local
// player's target HP comes first.
bool ActOnRole(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const bool bLocal = IsLocal(Player);
    const FTargetHP HP = ReadTargetHP(In, bLocal);
    if (!In.Ok())
        return false;
    const EInnerKungfuSub Sub = static_cast<EInnerKungfuSub>(In.SubID());
    const BYTE Kind = Sub == EInnerKungfuSub::ActOnNpc      ? ROLE_Npc
                      : Sub == EInnerKungfuSub::ActOnPlayer ? ROLE_Player
                                                            : ROLE_Pet;
    if (bLocal)
        StoreTargetHP(Kind, Target, HP);
    ZkGame::Fight()->PlayerActInnerKungfu(Player, Target, Skill, StartKind(Kind), true);
    if (Kind == ROLE_Npc && ZkGame::Simulator())
        ZkGame::Simulator()->CheckPlayerAttackNpc(Player, Target, false);
    return true;
}

bool ActInPlace(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Skill = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Fight()->PlayerActInnerKungfu(Player, 0, Skill, FQ_ActInnerKungfuSelf, true);
    return true;
}

bool ActOnGround(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Skill = In.Word();
    const DWORD Point = In.Dword();
    if (!In.Ok())
        return false;
    ZkGame::Fight()->PlayerActInnerKungfu(Player, Point, Skill, FQ_ActInnerKungfuGround, true);
    return true;
}

bool ActOnTotem(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Totem = In.Word();
    const WORD Skill = In.Word();
    const bool bLocal = IsLocal(Player);
    const FTargetHP HP = ReadTargetHP(In, bLocal);
    if (!In.Ok())
        return false;
    if (bLocal)
        StoreTargetHP(ROLE_Totem, Totem, HP);
    ZkGame::Fight()->PlayerActInnerKungfu(Player, Totem, Skill, FQ_ActInnerKungfuTotem, true);
    return true;
}

// Subs 16 and 17: an NPC on a player or an NPC.
bool NpcActOnRole(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const BYTE Extra = In.Byte();
    if (!In.Ok())
        return false;
    if (static_cast<EInnerKungfuSub>(In.SubID()) == EInnerKungfuSub::NpcActOnNpc)
    {
        ZkGame::Fight()->NpcActInnerKungfu(Npc, Target, Skill, FQ_ActInnerKungfuNpc, Extra);
        return true;
    }
    ZkGame::Fight()->NpcActInnerKungfu(Npc, Target, Skill, FQ_ActInnerKungfuPlayer, Extra);
    ZkGame::CheckOtherAttackMe(ROLE_Player, Npc, Target);
    return true;
}

bool NpcActInPlace(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    const WORD Skill = In.Word();
    const BYTE Extra = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Fight()->NpcActInnerKungfu(Npc, 0, Skill, FQ_ActInnerKungfuSelf, Extra);
    return true;
}

// Sub 37: a pet's start; the local pet's target HP is kept by its kind.
bool PetAct(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Pet = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Target = Kind == ROLE_None ? 0 : In.Dword();
    const WORD Skill = In.Word();
    const bool bStoreHP = Kind != ROLE_None && IsLocal(Pet);
    const FTargetHP HP = ReadTargetHP(In, bStoreHP);
    if (!In.Ok())
        return false;
    if (bStoreHP)
        StoreTargetHP(Kind, Target, HP);
    ZkGame::Fight()->PetActInnerKungfu(Pet, Target, Skill, StartKind(Kind));
    return true;
}

using namespace ZkInnerRcv;
using S = EInnerKungfuSub;
const FZkRcvCase InnerCases[] = {
    {S::ActOnNpc, &ActOnRole},
    {S::ActOnPlayer, &ActOnRole},
    {S::ActInPlace, &ActInPlace},
    {S::ActOnGround, &ActOnGround},
    {S::AttackCast, &AttackCast},
    {S::HealCast, &HealCast},
    {S::StatusCast, &StatusCast},
    {S::Refused, &Refused},
    {S::PlayerCancelled, &PlayerCancelled},
    {S::RevivalOffer, &RevivalOffer},
    {S::TrueAuraStart, &PlayerState},
    {S::TrueAuraStop, &PlayerState},
    {S::AbsorbCast, &AbsorbCast},
    {S::NpcActOnPlayer, &NpcActOnRole},
    {S::NpcActOnNpc, &NpcActOnRole},
    {S::NpcActInPlace, &NpcActInPlace},
    {S::RevivalUnanswered, &RevivalUnanswered},
    {S::OwnNumber, &OwnNumber},
    {S::SpState, &PlayerState},
    {S::SpKungfu, &PlayerState},
    {S::SpItem, &PlayerState},
    {S::UnusedValue, &UnusedValue},
    {S::LongCooldown, &LongCooldown},
    {S::NpcCancelled, &NpcCancelled},
    {S::OwnNumberB, &OwnNumber},
    {S::StagedCast, &StagedCast},
    {S::ActOnTotem, &ActOnTotem},
    {S::ActOnPet, &ActOnRole},
    {S::PetAct, &PetAct},
    {S::PetCancelled, &PetCancelled},
    {S::FlyingCast, &FlyingCast},
    {S::ComboFirst, &PlayerState},
    {S::ComboSecond, &PlayerState},
    {S::ExtraDamage, &ExtraDamage},
    {S::UltraAttack, &UltraOrChop},
    {S::Cooldown, &Cooldown},
    {S::CooldownB, &Cooldown},
    {S::PetNumber, &PetNumber},
    {S::DrainCast, &DrainCast},
    {S::AmountCast, &AmountCast},
    {S::ChannelStart, &ChannelStart},
    {S::ChannelStop, &ChannelStop},
    {S::NpcNumber, &NpcNumber},
    {S::Chase, &Chase},
    {S::UltraArea, &UltraArea},
    {S::ChopAttack, &UltraOrChop},
};

const FZkRcvFamily InnerFamily{TEXT("FZKNetRcv::RCV_InnerKungfuAttack"), InnerCases, &FightReady};
} // namespace

void FZKNetRcv::RCV_InnerKungfuAttack(FSMessagePacket& Packet)
{
    ZkRcvDispatch(InnerFamily, Packet);
}
