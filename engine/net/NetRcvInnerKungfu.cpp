// The inner-art family: a caster begins an art on a target, a ground point
// or itself (the client plays the preparation), then a cast lists every
// target hit, and the server's answers around a use follow (refusals,
// cancels, auras, cooldowns). This file holds the family's table and the
// starts of a use; the casts and the notices are in files of their own.
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvInnerKungfuSubs.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/FTotem.h"
#include "roles/FTotemMgr.h"

namespace
{
using namespace ZkCombatRcv;

// The role kinds of the pets' starts.
enum : BYTE
{
    ROLE_None = 0,
    ROLE_Player = 1,
    ROLE_Npc = 2,
    ROLE_Pet = 5,
    ROLE_Totem = 6,
};

// An HP pair written into a totem or a pet with the time it came.
template <class T> void StoreHP(T* Role, DWORD CurHP, DWORD MaxHP)
{
    if (!Role)
        return;
    Role->CurHP = CurHP;
    Role->MaxHP = MaxHP;
    Role->HPStamp = appTimeGetTime();
}

FTzPet* PetOf(FZkGameMgr& Mgr, DWORD ID)
{
    return Mgr.m_FTzPetMgr ? Mgr.m_FTzPetMgr->SearchPet(ID) : nullptr;
}

FTotem* TotemOf(FZkGameMgr& Mgr, WORD ID)
{
    return Mgr.m_FTotemMgr ? Mgr.m_FTotemMgr->GetTotemByID(ID) : nullptr;
}

// Subs 1, 2 and 36: a player on an NPC, a player or a pet; the local
// player's target HP comes first.
bool ActOnRole(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const bool bLocal = IsLocal(Player);
    const DWORD CurHP = bLocal ? In.Dword() : 0;
    const DWORD MaxHP = bLocal ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    FZkFightMgr& Fight = *Mgr.m_FZkFightMgr;
    switch (static_cast<EInnerKungfuSub>(In.SubID()))
    {
    case EInnerKungfuSub::ActOnNpc:
        if (bLocal)
            Fight.SetNpcCurHP(Target, CurHP), Fight.SetNpcMaxHP(Target, MaxHP);
        Fight.PlayerActInnerKungfu(Player, Target, Skill, FQ_ActInnerKungfuNpc, true);
        if (Mgr.m_FZkSimulator)
            Mgr.m_FZkSimulator->CheckPlayerAttackNpc(Player, Target, false);
        break;
    case EInnerKungfuSub::ActOnPlayer:
        if (bLocal)
            Fight.SetPlayerCurHP(Target, CurHP), Fight.SetPlayerMaxHP(Target, MaxHP);
        Fight.PlayerActInnerKungfu(Player, Target, Skill, FQ_ActInnerKungfuPlayer, true);
        break;
    default:
        if (bLocal)
            StoreHP(PetOf(Mgr, Target), CurHP, MaxHP);
        Fight.PlayerActInnerKungfu(Player, Target, Skill, FQ_ActInnerKungfuPet, true);
        break;
    }
    return true;
}

bool ActInPlace(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Skill = In.Word();
    if (!In.Ok())
        return false;
    Mgr.m_FZkFightMgr->PlayerActInnerKungfu(Player, 0, Skill, FQ_ActInnerKungfuSelf, true);
    return true;
}

bool ActOnGround(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Skill = In.Word();
    const DWORD Point = In.Dword();
    if (!In.Ok())
        return false;
    Mgr.m_FZkFightMgr->PlayerActInnerKungfu(Player, Point, Skill, FQ_ActInnerKungfuGround, true);
    return true;
}

bool ActOnTotem(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Totem = In.Word();
    const WORD Skill = In.Word();
    const bool bLocal = IsLocal(Player);
    const DWORD CurHP = bLocal ? In.Dword() : 0;
    const DWORD MaxHP = bLocal ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    if (bLocal)
        StoreHP(TotemOf(Mgr, Totem), CurHP, MaxHP);
    Mgr.m_FZkFightMgr->PlayerActInnerKungfu(Player, Totem, Skill, FQ_ActInnerKungfuTotem, true);
    return true;
}

// Subs 16 and 17: an NPC on a player or an NPC.
bool NpcActOnRole(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const BYTE Extra = In.Byte();
    if (!In.Ok())
        return false;
    if (static_cast<EInnerKungfuSub>(In.SubID()) == EInnerKungfuSub::NpcActOnNpc)
    {
        Mgr.m_FZkFightMgr->NpcActInnerKungfu(Npc, Target, Skill, FQ_ActInnerKungfuNpc, Extra);
        return true;
    }
    Mgr.m_FZkFightMgr->NpcActInnerKungfu(Npc, Target, Skill, FQ_ActInnerKungfuPlayer, Extra);
    Mgr.CheckOtherAttackMe(ROLE_Player, Npc, Target);
    return true;
}

bool NpcActInPlace(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    const WORD Skill = In.Word();
    const BYTE Extra = In.Byte();
    if (!In.Ok())
        return false;
    Mgr.m_FZkFightMgr->NpcActInnerKungfu(Npc, 0, Skill, FQ_ActInnerKungfuSelf, Extra);
    return true;
}

ZkFightQueueType PetStartKind(BYTE TargetKind)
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

// Sub 37: a pet's start; the local pet's target HP is kept by its kind.
bool PetAct(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Pet = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Target = Kind == ROLE_None ? 0 : In.Dword();
    const WORD Skill = In.Word();
    const bool bStoreHP = Kind != ROLE_None && IsLocal(Pet);
    const DWORD CurHP = bStoreHP ? In.Dword() : 0;
    const DWORD MaxHP = bStoreHP ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    FZkFightMgr& Fight = *Mgr.m_FZkFightMgr;
    if (bStoreHP)
        switch (Kind)
        {
        case ROLE_Player:
            Fight.SetPlayerCurHP(Target, CurHP), Fight.SetPlayerMaxHP(Target, MaxHP);
            break;
        case ROLE_Npc:
            Fight.SetNpcCurHP(Target, CurHP), Fight.SetNpcMaxHP(Target, MaxHP);
            break;
        case ROLE_Pet:
            StoreHP(PetOf(Mgr, Target), CurHP, MaxHP);
            break;
        case ROLE_Totem:
            StoreHP(TotemOf(Mgr, static_cast<WORD>(Target)), CurHP, MaxHP);
            break;
        default:
            break;
        }
    Fight.PetActInnerKungfu(Pet, Target, Skill, PetStartKind(Kind));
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

bool FightReady(const FZkGameMgr& Mgr)
{
    return Mgr.m_FZkFightMgr != nullptr;
}

const FZkRcvFamily InnerFamily{TEXT("FZKNetRcv::RCV_InnerKungfuAttack"), InnerCases, &FightReady};
} // namespace

void FZKNetRcv::RCV_InnerKungfuAttack(FSMessagePacket& Packet)
{
    ZkRcvDispatch(InnerFamily, Packet);
}
