// The basic-attack family: attackers starting and stopping, hits and misses
// by victim, NPC chases and sieges, pets attacking, arrow towers, the lists
// of ongoing actions and range attacks, each relayed to the fight manager,
// and the pet AI and automatic play told who attacks whom. The PK, duel and
// combat notices of the same family are in NetRcvBasicAttackNotices.cpp.
// Counted lists are read whole, and checked against the payload, before
// anything is applied.
#include "net/NetRcvBasicAttackParts.h"

#include "Engine.h"
#include "combat/FTargetIndicator.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "combat/TargetLists.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"

#include <vector>

#include <type_traits>

using ESub = EBasicAttackSub;

namespace
{
// Attacker kinds on the wire.
const BYTE AttackerPlayer = 1;
// These kinds come in the hit and miss messages. They are not the numbers that CheckOtherAttackMe
// or the fight manager's relays take, so each use must go through the right set.
const BYTE AttackerNpc = 2;
const BYTE AttackerPet = 5;
// The victim kinds the pet AI and the own-role checks number.
const BYTE PetsPlayer = 1;
// For players, NPCs and pets these equal the wire's attacker kinds, which lets PetAttacks compare
// a kind from the message with them directly.
const BYTE PetsNpc = 2;
const BYTE PetsPet = 5;
const BYTE PetsTotem = 6;
// What CheckOtherAttackMe calls the attacker.
const BYTE OtherIsNpc = 1;
// The order is the reverse of the wire's: a player is 1 as an attacker in the message but 2 here.
const BYTE OtherIsPlayer = 2;
// Sub 10's flag that keeps automatic play's enemy.
const BYTE KeepsEnemyFlag = 3;
// Marks a hit whose message carried no remaining HP. Zero would not do, as it can be the real HP
// after a deadly hit.
const DWORD NoHPAfter = 0xFFFFFFFF;

// ID 0 is never local, even while the own role has no ID yet and OwnRoleID would also give 0.
bool IsLocal(DWORD ID)
{
    return ID && ID == ZkRoles::OwnRoleID();
}

// The attacker is the own player (or, with the same ID, the own pet).
bool IsLocalAttacker(BYTE Kind, DWORD ID)
{
    // A pet bears its owner's role ID, so one comparison serves both. The kind must be tested too,
    // or an NPC with the same number would pass for the own player.
    return (Kind == AttackerPlayer || Kind == AttackerPet) && IsLocal(ID);
}

// Stores a role's current and maximum HP with the time they came.
template <class TRole> void StoreHP(TRole* Role, DWORD Current, DWORD Maximum)
{
    // Callers pass the result of a search straight in, so a role that is not found is simply
    // skipped.
    if (!Role)
        return;
    Role->CurHP = Current;
    Role->MaxHP = Maximum;
    // Pets keep the time in a field of another name. With if constexpr the branch that does not
    // fit TRole is not compiled.
    if constexpr (std::is_same_v<std::remove_cv_t<TRole>, FTzPet>)
        Role->LastHPTime = appTimeGetTime();
    else
        Role->HPStamp = appTimeGetTime();
}

// --- An attacker starts attacking ---

struct FStart
{
    // What the sub id alone tells about a start message. The last field also decides how many
    // bytes the target takes.
    bool bByPlayer;  // else an NPC attacks
    BYTE StanceKind; // the stance's target kind
    bool bTotemID;   // the target is a 16-bit totem ID
};

// The default stands for NpcAttacksPet, the one sub routed to StartAttack without a case of its
// own. A new sub added to the table needs its case here, or it would be read as an NPC attacking a
// pet.
FStart StartOf(ESub Sub)
{
    switch (Sub)
    {
    case ESub::PlayerAttacksNpc:
        return {true, FTargetIndicator::TARGET_Npc, false};
    case ESub::PlayerAttacksPlayer:
        return {true, FTargetIndicator::TARGET_Player, false};
    case ESub::NpcAttacksPlayer:
        return {false, FTargetIndicator::TARGET_Player, false};
    case ESub::NpcAttacksNpc:
        return {false, FTargetIndicator::TARGET_Npc, false};
    case ESub::PlayerAttacksDevice:
        return {true, FTargetIndicator::TARGET_Device, false};
    case ESub::PlayerAttacksTotem:
        return {true, FTargetIndicator::TARGET_Totem, true};
    case ESub::NpcAttacksTotem:
        return {false, FTargetIndicator::TARGET_Totem, true};
    case ESub::PlayerAttacksPet:
        return {true, FTargetIndicator::TARGET_Pet, false};
    default:
        return {false, FTargetIndicator::TARGET_Pet, false};
    }
}

// The own player's target HP, as the target kind keeps it.
void StoreTargetHP(FZkFightMgr& Fights, BYTE Kind, DWORD Target, DWORD Current, DWORD Maximum)
{
    // HP of NPCs, players and devices goes through the fight manager by ID. Totems and pets keep
    // it on their own objects, which may be missing.
    switch (Kind)
    {
    case FTargetIndicator::TARGET_Npc:
        Fights.SetNpcCurHP(Target, Current);
        Fights.SetNpcMaxHP(Target, Maximum);
        break;
    case FTargetIndicator::TARGET_Player:
        Fights.SetPlayerCurHP(Target, Current);
        Fights.SetPlayerMaxHP(Target, Maximum);
        break;
    case FTargetIndicator::TARGET_Device:
        Fights.SetDeviceCurHP(Target, Current);
        Fights.SetDeviceMaxHP(Target, Maximum);
        break;
    case FTargetIndicator::TARGET_Totem:
        if (ZkGame::Totems())
            StoreHP(ZkGame::Totems()->GetTotemByID(static_cast<WORD>(Target)), Current, Maximum);
        break;
    case FTargetIndicator::TARGET_Pet:
        if (ZkGame::Pets())
            StoreHP(ZkGame::Pets()->SearchPet(Target), Current, Maximum);
        break;
    default:
        break;
    }
}

// Handles nine subs with one layout: attacker, target and, when the own player attacks, the
// target's current and maximum HP.
bool StartAttack(FZkGameMgr&, FPacketReader& In)
{
    const FStart Start = StartOf(static_cast<ESub>(In.SubID()));
    const DWORD Attacker = In.Dword();
    const DWORD Target = Start.bTotemID ? In.Word() : In.Dword();
    // This must be known before the HP is read, since it decides whether those 8 bytes are there.
    // An attack on an NPC takes 8 bytes for another player and 16 for the own one; on a totem,
    // whose ID has 2 bytes, 6 and 14.
    const bool bLocal = Start.bByPlayer && IsLocal(Attacker);
    const DWORD Current = bLocal ? In.Dword() : 0;
    const DWORD Maximum = bLocal ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    // Without a fight manager the message still counts as handled, because its fields were in
    // order.
    FZkFightMgr* Fights = ZkGame::Fight();
    if (!Fights)
        return true;
    if (bLocal)
        StoreTargetHP(*Fights, Start.StanceKind, Target, Current, Maximum);
    if (Start.bByPlayer)
        Fights->SetPlayerFightingStatus(Attacker, true, Start.StanceKind, Target);
    else
        Fights->SetNpcFightingStatus(Attacker, true, Start.StanceKind, Target);
    return true;
}

// --- An attacker stops ---

bool StopAttack(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    if (FZkFightMgr* Fights = ZkGame::Fight())
    {
        // Players and NPCs stop in the same way, with no target kind and target 0; the sub id
        // tells which table of fighters the ID belongs to.
        if (static_cast<ESub>(In.SubID()) == ESub::PlayerStops)
            Fights->SetPlayerFightingStatus(ID, false, FTargetIndicator::TARGET_None, 0);
        else
            Fights->SetNpcFightingStatus(ID, false, FTargetIndicator::TARGET_None, 0);
    }
    return true;
}

bool PetStops(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    if (FTzPet* Pet = ZkGame::Pets() ? ZkGame::Pets()->SearchPet(ID) : nullptr)
    {
        // The fighting state ends for whichever pet is found, but a target is cleared just for the
        // own pet. This mirrors PetAttacks, which sets a target for that pet alone.
        Pet->SetFightingStatus(false);
        if (IsLocal(ID))
            Pet->Target.SetTarget(FTargetIndicator::TARGET_None, 0);
    }
    return true;
}

// --- Hits and misses ---

// What a hit or a miss message is, by its victim.
struct FVictim
{
    // The two numberings differ: an NPC is 0 for the relays and 2 for the pet AI, a pet 3 and 5, a
    // totem 4 and 6. A player is 1 in both.
    BYTE AttackKind; // the attack target kind of the relays
    BYTE PetsKind;   // the victim's kind for the pet AI
};

FVictim VictimOf(ESub Sub)
{
    switch (Sub)
    {
    case ESub::HitOnPlayer:
    case ESub::MissOnPlayer:
        return {1, PetsPlayer};
    case ESub::HitOnNpc:
    case ESub::MissOnNpc:
        return {0, PetsNpc};
    case ESub::HitOnDevice:
        // The pet AI kind is 0 because it is not used for devices: RelayHit leaves before the pet
        // AI when a pet hits one.
        return {2, 0};
    case ESub::HitOnTotem:
        return {4, PetsTotem};
    // HitOnPet and MissOnPet end here.
    default:
        return {3, PetsPet};
    }
}

struct FHit
{
    DWORD Victim = 0;
    DWORD Damage = 0;
    BYTE AttackerKind = 0;
    DWORD Attacker = 0;
    BYTE HitKind = 0;
    WORD Speed = 0;
    BYTE Flag = 0;
    // Keeps the marker unless the message brings the value, which it does for the own player's
    // hits and, except on devices, for the own pet's.
    DWORD HPAfter = NoHPAfter;
};

// The length depends on the sub and on the attacker. A hit on an NPC takes 17 bytes, or 21 with
// the HP for the own side; on a totem it takes 14 or 18, since the victim's ID is shorter and
// there is no flag.
FHit ReadHit(FPacketReader& In, ESub Sub)
{
    FHit Hit;
    Hit.Victim = Sub == ESub::HitOnTotem ? In.Word() : In.Dword();
    Hit.Damage = In.Dword();
    Hit.AttackerKind = In.Byte();
    Hit.Attacker = In.Dword();
    Hit.HitKind = In.Byte();
    Hit.Speed = In.Word();
    // Hits on devices and totems carry no flag byte. Reading one there would shift the HP that may
    // follow.
    const bool bFlag = Sub == ESub::HitOnPlayer || Sub == ESub::HitOnNpc || Sub == ESub::HitOnPet;
    if (bFlag)
        Hit.Flag = In.Byte();
    // For a device the HP comes with the own player's hits but not with the pet's. The test needs
    // the attacker's kind and ID, so it must come after both are read.
    const bool bLocal = Sub == ESub::HitOnDevice ? Hit.AttackerKind == AttackerPlayer && IsLocal(Hit.Attacker)
                                                 : IsLocalAttacker(Hit.AttackerKind, Hit.Attacker);
    if (bLocal)
        Hit.HPAfter = In.Dword();
    return Hit;
}

// The attacker's kind picks the relay, and the victim's kind then picks who else is told. An
// unknown attacker kind changes nothing here.
void RelayHit(FZkFightMgr& Fights, ESub Sub, const FHit& Hit)
{
    const FVictim Victim = VictimOf(Sub);
    FZkSimulator* Sim = ZkGame::Simulator();
    switch (Hit.AttackerKind)
    {
    case AttackerNpc:
        Fights.NpcAttackTarget(Hit.Attacker, Hit.Victim, Victim.AttackKind, Hit.Damage, Hit.HitKind,
                               Hit.Speed);
        // Each hit on a player is passed on with its victim, without a test for the own role at
        // this place. For a pet the test is made here, so automatic play hears just of attacks on
        // the own pet.
        if (Sub == ESub::HitOnPlayer)
            ZkGame::CheckOtherAttackMe(OtherIsNpc, Hit.Attacker, Hit.Victim);
        else if (Sub == ESub::HitOnPet && IsLocal(Hit.Victim) && Sim)
            Sim->CheckNpcAttackMe(Hit.Attacker);
        break;
    case AttackerPlayer:
        // HPAfter goes along for players and pets. NpcAttackTarget takes none, because an NPC is
        // not a local attacker and its messages do not carry the value.
        Fights.PlayerAttackTarget(Hit.Attacker, Hit.Victim, Victim.AttackKind, Hit.Damage, Hit.HitKind,
                                  Hit.Speed, Hit.HPAfter);
        // A hit on an NPC is reported to automatic play unless its flag is 3. A miss has no flag
        // and is reported whenever automatic play exists.
        if (Sub == ESub::HitOnPlayer)
            ZkGame::CheckOtherAttackMe(OtherIsPlayer, Hit.Attacker, Hit.Victim);
        else if (Sub == ESub::HitOnNpc && Hit.Flag != KeepsEnemyFlag && Sim)
            Sim->CheckPlayerAttackNpc(Hit.Attacker, Hit.Victim, true);
        break;
    case AttackerPet:
        // This break skips both the relay and the pet AI, so a pet's hit on a device has no effect
        // here.
        if (Sub == ESub::HitOnDevice)
            break;
        Fights.PetAttackTarget(Hit.Attacker, Hit.Victim, Victim.AttackKind, Hit.Damage, Hit.HitKind,
                               Hit.Speed, Hit.HPAfter);
        if (ZkGame::Pets())
            ZkGame::Pets()->CheckPetAttackEnemy(Hit.Attacker, Victim.PetsKind, Hit.Victim, true);
        break;
    default:
        break;
    }
}

// The own player or pet was the victim: the pet AI hears of the attacker.
void TellPetsOfAttacker(DWORD Victim, BYTE AttackerKind, DWORD Attacker)
{
    // The own player and the own pet share one ID, so a single test covers both victims.
    if (IsLocal(Victim) && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(AttackerKind, Attacker);
}

// The hit is read whole before anything is relayed. The pet AI is told outside the test for the
// fight manager, so it hears of an attacker even when there is none.
bool Hit(FZkGameMgr&, FPacketReader& In)
{
    const ESub Sub = static_cast<ESub>(In.SubID());
    const FHit Hit = ReadHit(In, Sub);
    if (!In.Ok())
        return false;
    if (FZkFightMgr* Fights = ZkGame::Fight())
        RelayHit(*Fights, Sub, Hit);
    if (Sub == ESub::HitOnPlayer || Sub == ESub::HitOnPet)
        TellPetsOfAttacker(Hit.Victim, Hit.AttackerKind, Hit.Attacker);
    return true;
}

// A miss has a fixed layout of 11 bytes: victim, attacker kind, attacker and speed. It has neither
// damage nor HP, so nothing in its length depends on who attacks.
bool Miss(FZkGameMgr&, FPacketReader& In)
{
    const ESub Sub = static_cast<ESub>(In.SubID());
    const DWORD Victim = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Attacker = In.Dword();
    const WORD Speed = In.Word();
    if (!In.Ok())
        return false;
    const FVictim V = VictimOf(Sub);
    FZkFightMgr* Fights = ZkGame::Fight();
    FZkSimulator* Sim = ZkGame::Simulator();
    // Without a fight manager none of the three branches runs, so automatic play is not told
    // either; the notice to the pet AI at the end still is.
    if (Fights && Kind == AttackerPlayer)
    {
        Fights->PlayerAttackMissTarget(Attacker, Victim, V.AttackKind, Speed);
        if (Sub == ESub::MissOnPlayer)
            ZkGame::CheckOtherAttackMe(OtherIsPlayer, Attacker, Victim);
        else if (Sub == ESub::MissOnNpc && Sim)
            Sim->CheckPlayerAttackNpc(Attacker, Victim, true);
    }
    else if (Fights && Kind == AttackerNpc)
    {
        Fights->NpcAttackMissTarget(Attacker, Victim, V.AttackKind, Speed);
        if (Sub == ESub::MissOnPlayer)
            ZkGame::CheckOtherAttackMe(OtherIsNpc, Attacker, Victim);
        else if (Sub == ESub::MissOnPet && IsLocal(Victim) && Sim)
            Sim->CheckNpcAttackMe(Attacker);
    }
    else if (Fights && Kind == AttackerPet)
    {
        Fights->PetAttackMissTarget(Attacker, Victim, V.AttackKind, Speed);
        if (ZkGame::Pets())
            ZkGame::Pets()->CheckPetAttackEnemy(Attacker, V.PetsKind, Victim, true);
    }
    // Same rule as for hits: an attack that misses also makes the attacker known to the pet AI.
    if (Sub == ESub::MissOnPlayer || Sub == ESub::MissOnPet)
        TellPetsOfAttacker(Victim, Kind, Attacker);
    return true;
}

// --- Chases, sieges and position corrections ---

bool Chase(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    In.Skip(4); // the chased target
    // The initialisers of one declaration run from left to right, so the reads keep the order of
    // the message. As arguments of a call they would have no fixed order.
    const WORD FromX = In.Word(), FromY = In.Word(), ToX = In.Word(), ToY = In.Word();
    const BYTE Speed = In.Byte();
    if (!In.Ok())
        return false;
    // The message gives the start before the destination, while NpcSetMove takes the destination
    // first. Mixing them up would send the NPC backwards.
    if (ZkGame::Npcs())
        ZkGame::Npcs()->NpcSetMove(Npc, Speed, ToX, ToY, FromX, FromY, 0);
    return true;
}

// A position correction (subs 7, 8) or the end of a chase (sub 16): read,
// and nothing changes.
bool Unapplied(FZkGameMgr&, FPacketReader& In)
{
    // The end of a chase has 5 bytes and a position correction 8. They are skipped through the
    // reader so that a message that is too short is still refused.
    In.Skip(static_cast<ESub>(In.SubID()) == ESub::NpcStopsChase ? 5 : 8);
    return In.Ok();
}

bool Besiege(FZkGameMgr&, FPacketReader& In)
{
    // The NPC comes first, then the player it besieges. EndSiege needs the NPC alone.
    const DWORD Npc = In.Dword();
    const DWORD Player = In.Dword();
    if (!In.Ok())
        return false;
    if (FZkFightMgr* Fights = ZkGame::Fight())
        Fights->SetNpcBesiege(Npc, Player);
    return true;
}

bool EndSiege(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    if (!In.Ok())
        return false;
    if (FZkFightMgr* Fights = ZkGame::Fight())
        Fights->SetNpcStopBesiege(Npc);
    return true;
}

// --- A pet starts attacking ---

void StorePetTargetHP(FZkFightMgr* Fights, BYTE Kind, DWORD Target, DWORD Current, DWORD Maximum)
{
    // The kind is in the pet AI's numbering (1, 2, 5, 6), not in that of the stances, so
    // StoreTargetHP cannot be used in its place. HP for other kinds, or for a missing manager, is
    // dropped.
    if (Kind == PetsPlayer && Fights)
    {
        Fights->SetPlayerCurHP(Target, Current);
        Fights->SetPlayerMaxHP(Target, Maximum);
    }
    else if (Kind == PetsNpc && Fights)
    {
        Fights->SetNpcCurHP(Target, Current);
        Fights->SetNpcMaxHP(Target, Maximum);
    }
    else if (Kind == PetsPet && ZkGame::Pets())
        StoreHP(ZkGame::Pets()->SearchPet(Target), Current, Maximum);
    else if (Kind == PetsTotem && ZkGame::Totems())
        StoreHP(ZkGame::Totems()->GetTotemByID(static_cast<WORD>(Target)), Current, Maximum);
}

// Unlike StartAttack, the target takes 4 bytes for each kind, also for a totem. The HP follows for
// the own pet alone, so another pet's message has 9 bytes and the own one's 17.
bool PetAttacks(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PetID = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Target = In.Dword();
    const bool bLocal = IsLocal(PetID);
    const DWORD Current = bLocal ? In.Dword() : 0;
    const DWORD Maximum = bLocal ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    if (bLocal)
        StorePetTargetHP(ZkGame::Fight(), Kind, Target, Current, Maximum);
    if (FTzPet* Pet = ZkGame::Pets() ? ZkGame::Pets()->SearchPet(PetID) : nullptr)
    {
        Pet->SetFightingStatus(true);
        // Just the pet's kind is translated to the target numbering; the other kinds are passed on
        // with the number they came with.
        if (bLocal)
            Pet->Target.SetTarget(Kind == PetsPet ? BYTE(FTargetIndicator::TARGET_Pet) : Kind, Target);
    }
    return true;
}

// --- Arrow towers ---

bool TowerShoots(FZkGameMgr&, FPacketReader& In)
{
    // The four fields go to the fight manager in the order they come, with no look-up of the tower
    // or the target here.
    const DWORD Tower = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Target = In.Dword();
    const DWORD Flight = In.Dword();
    if (!In.Ok())
        return false;
    if (FZkFightMgr* Fights = ZkGame::Fight())
        Fights->GuardTowerFireArrow(Tower, Kind, Target, Flight);
    return true;
}

// Count IDs of 32 bits, refused whole (the reader failed) when the payload
// cannot hold them.
std::vector<DWORD> ReadIDs(FPacketReader& In, INT Count)
{
    // The count is checked against the payload before memory is taken for it: 3 IDs need 12 bytes,
    // so with 10 left the read fails. Fail() makes the caller's own In.Ok() test refuse the
    // message.
    if (!In.Ok() || static_cast<long long>(Count) * 4 > In.Remaining())
    {
        In.Fail();
        return {};
    }
    std::vector<DWORD> IDs(Count);
    for (DWORD& ID : IDs)
        ID = In.Dword();
    return IDs;
}

// The target records of IDs with one damage, as a list to hand over.
FZkOwnedTargetList TargetsOf(const std::vector<DWORD>& IDs, DWORD Damage)
{
    // Each ID gets a record made with new, in the order of the IDs. The owning handle keeps the
    // list until a caller releases it.
    FZkOwnedTargetList List = ZkNewTargetList();
    for (DWORD ID : IDs)
        List->AddItem(new ZkInnerKungfuTargetData{ID, Damage, 0, 0});
    return List;
}

bool TowerAreaHit(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Tower = In.Dword();
    const DWORD Damage = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Target = In.Dword();
    const BYTE Players = In.Byte();
    const BYTE Npcs = In.Byte();
    // Players and NPCs come as one run of IDs. Both counts are handed on with the list, since its
    // records do not say which kind they are.
    const std::vector<DWORD> IDs = ReadIDs(In, Players + Npcs);
    if (!In.Ok())
        return false;
    // The list is built inside this branch, so without a fight manager none is made that would
    // have to be freed. release() gives it up to GuardTowerAttack.
    if (FZkFightMgr* Fights = ZkGame::Fight())
        Fights->GuardTowerAttack(Tower, static_cast<WORD>(Damage), Kind, Target, Players, Npcs,
                                 TargetsOf(IDs, Damage).release());
    return true;
}

// --- Lists of ongoing actions ---

struct FOngoing
{
    // One record of the lists. Extra is sent for NPCs alone and is 0 for players.
    DWORD ID;
    BYTE Kind;
    DWORD Target;
    WORD Skill;
    BYTE Extra;
};

// The queue kind of an inner art started toward a target kind; false for
// kinds that start none.
bool ActKind(BYTE Kind, bool bPlayer, ZkFightQueueType& Out)
{
    // A device has no case and ends at the default, so it gets a stance from ApplyOngoing but no
    // inner art.
    switch (Kind)
    {
    case FTargetIndicator::TARGET_None:
        Out = FQ_ActInnerKungfuSelf;
        return true;
    case FTargetIndicator::TARGET_Player:
        Out = FQ_ActInnerKungfuPlayer;
        return true;
    case FTargetIndicator::TARGET_Npc:
        Out = FQ_ActInnerKungfuNpc;
        return true;
    case FTargetIndicator::TARGET_Pet:
        Out = FQ_ActInnerKungfuPet;
        return true;
    case FTargetIndicator::TARGET_GroundPoint:
        // Out is set in either case, but the result is true for players alone: an NPC's art aimed
        // at the ground is not started.
        Out = FQ_ActInnerKungfuGround;
        return bPlayer;
    case FTargetIndicator::TARGET_Totem:
        Out = FQ_ActInnerKungfuTotem;
        return true;
    default:
        return false;
    }
}

// The action is taken by value because its kind may be changed below, while the caller's list is
// const.
void ApplyOngoing(FZkFightMgr& Fights, FOngoing Action, bool bPlayer)
{
    // The message can give a device under the NPC kind. If a device with that ID exists, the kind
    // is corrected first, since both the stance and the queue kind below depend on it.
    if (Action.Kind == FTargetIndicator::TARGET_Npc && ZkGame::Devices() &&
        ZkGame::Devices()->GetDevicebyID(Action.Target))
        Action.Kind = FTargetIndicator::TARGET_Device;
    // An action on oneself or on a point of the ground has no one to face, so it sets no fighting
    // state.
    if (Action.Kind != FTargetIndicator::TARGET_None && Action.Kind != FTargetIndicator::TARGET_GroundPoint)
    {
        if (bPlayer)
            Fights.SetPlayerFightingStatus(Action.ID, true, Action.Kind, Action.Target);
        else
            Fights.SetNpcFightingStatus(Action.ID, true, Action.Kind, Action.Target);
    }
    ZkFightQueueType Queue;
    // Skill 0 means a plain attack with no art under way. The test also keeps Queue from being
    // used unset, as ActKind may leave it alone when it returns false.
    if (!Action.Skill || !ActKind(Action.Kind, bPlayer, Queue))
        return;
    // For an art on oneself the target from the message is ignored and 0 is passed.
    const DWORD Target = Action.Kind == FTargetIndicator::TARGET_None ? 0 : Action.Target;
    if (bPlayer)
        Fights.PlayerActInnerKungfu(Action.ID, Target, Action.Skill, Queue, false);
    else
        Fights.NpcActInnerKungfu(Action.ID, Target, Action.Skill, Queue, Action.Extra);
}

bool OngoingActions(FZkGameMgr&, FPacketReader& In)
{
    const bool bPlayer = static_cast<ESub>(In.SubID()) == ESub::PlayerActions;
    // ID 4, kind 1, target 4 and skill 2 bytes make 11; an NPC's record has one byte more. Three
    // NPC records thus need 36 bytes.
    const INT RecordBytes = bPlayer ? 11 : 12;
    const INT Count = In.Word();
    // The count has 16 bits, so it is held against the payload before the vector takes its memory.
    // The wider type keeps the product from overflowing.
    if (!In.Ok() || static_cast<long long>(Count) * RecordBytes > In.Remaining())
        return false;
    std::vector<FOngoing> Actions(Count);
    for (FOngoing& A : Actions)
    {
        A.ID = In.Dword();
        A.Kind = In.Byte();
        A.Target = In.Dword();
        A.Skill = In.Word();
        A.Extra = bPlayer ? 0 : In.Byte();
    }
    if (!In.Ok())
        return false;
    // The actions are applied after all of them have been read, in the order of the message, so a
    // broken list does not take effect halfway.
    if (FZkFightMgr* Fights = ZkGame::Fight())
        for (const FOngoing& A : Actions)
            ApplyOngoing(*Fights, A, bPlayer);
    return true;
}

// --- Range attacks ---

bool RangeAttack(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Attacker = In.Dword();
    // The four counts come in this order, and the relays take them in the same one. Each is a
    // byte, so together they ask for at most 1020 IDs, which ReadIDs checks against the payload.
    const BYTE Npcs = In.Byte(), Players = In.Byte(), Pets = In.Byte(), Totems = In.Byte();
    const WORD EffectSize = In.Word();
    const DWORD Damage = In.Dword();
    const std::vector<DWORD> IDs = ReadIDs(In, Npcs + Players + Pets + Totems);
    if (!In.Ok())
        return false;
    FZkFightMgr* Fights = ZkGame::Fight();
    // This return must stay ahead of the list below: once released, the list has no owner here and
    // would be lost without a call to take it.
    if (!Fights)
        return true;
    FZkTargetList* Targets = TargetsOf(IDs, Damage).release();
    // Exactly one of the two relays receives the list. The damage is not an argument, as each
    // target record already carries it.
    if (static_cast<ESub>(In.SubID()) == ESub::PlayerRangeAttack)
        Fights->PlayerRangeAttack(Attacker, Npcs, Players, Pets, Totems, EffectSize, Targets);
    else
        Fights->NpcRangeAttack(Attacker, Npcs, Players, Pets, Totems, EffectSize, Targets);
    return true;
}

// Several subs share a handler, which then reads the sub id again to learn its layout. Routing a
// further sub to StartAttack, Hit or Miss therefore also means extending StartOf, VictimOf or
// ReadHit.
const FZkRcvCase BasicAttackCases[] = {
    {ESub::PlayerAttacksNpc, &StartAttack},
    {ESub::PlayerAttacksPlayer, &StartAttack},
    {ESub::NpcAttacksPlayer, &StartAttack},
    {ESub::NpcAttacksNpc, &StartAttack},
    {ESub::NpcChasesPlayer, &Chase},
    {ESub::NpcChasesNpc, &Chase},
    {ESub::PlayerPosition, &Unapplied},
    {ESub::NpcPosition, &Unapplied},
    {ESub::HitOnPlayer, &Hit},
    {ESub::HitOnNpc, &Hit},
    {ESub::PlayerStops, &StopAttack},
    {ESub::NpcStops, &StopAttack},
    {ESub::MissOnPlayer, &Miss},
    {ESub::MissOnNpc, &Miss},
    {ESub::AttackRefused, &ZkBasicAttack::AttackRefused},
    {ESub::NpcStopsChase, &Unapplied},
    {ESub::NpcBesieges, &Besiege},
    {ESub::NpcEndsSiege, &EndSiege},
    {ESub::DeathProtection, &ZkBasicAttack::DeathProtection},
    {ESub::PlayerAttacksDevice, &StartAttack},
    {ESub::HitOnDevice, &Hit},
    {ESub::TowerShoots, &TowerShoots},
    {ESub::TowerAreaHit, &TowerAreaHit},
    {ESub::PKLevel, &ZkBasicAttack::PKLevel},
    {ESub::PetStops, &PetStops},
    {ESub::PetAttacks, &PetAttacks},
    {ESub::PKSwitch, &ZkBasicAttack::PKSwitch},
    {ESub::PlayerActions, &OngoingActions},
    {ESub::NpcActions, &OngoingActions},
    {ESub::FlagrantCrime, &ZkBasicAttack::FlagrantCrime},
    {ESub::DuelInvitation, &ZkBasicAttack::DuelInvitation},
    {ESub::DuelAnswer, &ZkBasicAttack::DuelAnswer},
    {ESub::DuelFlag, &ZkBasicAttack::DuelFlag},
    {ESub::DuelEnded, &ZkBasicAttack::DuelEnded},
    {ESub::DuelResult, &ZkBasicAttack::DuelResult},
    {ESub::Killed, &ZkBasicAttack::Killed},
    {ESub::KnockedOut, &ZkBasicAttack::KnockOut},
    {ESub::PlayerAttacksTotem, &StartAttack},
    {ESub::NpcAttacksTotem, &StartAttack},
    {ESub::HitOnTotem, &Hit},
    {ESub::HitOnPet, &Hit},
    {ESub::MissOnPet, &Miss},
    {ESub::PlayerAttacksPet, &StartAttack},
    {ESub::NpcAttacksPet, &StartAttack},
    {ESub::NpcChasesPet, &Chase},
    {ESub::PlayerRangeAttack, &RangeAttack},
    {ESub::KnockedOutBy, &ZkBasicAttack::KnockOut},
    {ESub::NpcRangeAttack, &RangeAttack},
};

// Binds the table to the name of the entry point below, for ZkRcvDispatch.
const FZkRcvFamily BasicAttackFamily{TEXT("FZKNetRcv::RCV_BasicAttack"), BasicAttackCases};
} // namespace

void FZKNetRcv::RCV_BasicAttack(FSMessagePacket& Packet)
{
    // The handlers are not called from here directly; the family's table decides by the packet's
    // sub id.
    ZkRcvDispatch(BasicAttackFamily, Packet);
}
