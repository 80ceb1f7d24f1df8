// The fight manager's relays of the martial arts and the inner arts that
// carry no target list: stances, charges, martial-art hits and misses,
// absorbing, ultimate and chopping attacks, flying arts, preparations and
// their cancels, auras, special states, combos, extra damage and channelled
// arts. Each is passed to the player, NPC or pet of the ID; a hit on an NPC
// raises its count of hits on the way first.
#include "combat/FZkFightMgr.h"

#include "combat/RelayLookups.h"
#include "pets/FTzPet.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <iterator>

namespace
{
// The NPC kind of the martial-art hits (attack target kinds) and of the
// casts (role kinds).
const BYTE HitOnNpc = 0;
// Hits and casts number their target kinds differently, so each relay below must compare with the
// constant of its own numbering; with the wrong one, hits on NPCs would go uncounted.
const BYTE CastOnNpc = 2;
// A combo state the own player keeps as 0.
const BYTE ComboStateKeptAsNone = 3;
} // namespace

// For the own role the art is noted before the lookup, so KungfuID is set even when the player
// object is not found. It takes WogonID as sent, also when bOn is false.
void FZkFightMgr::SetPlayerKungfuStatus(DWORD RoleID, bool bOn, WORD WogonID)
{
    guard(FZkFightMgr::SetPlayerKungfuStatus);
    if (ZkRelay::IsOwn(RoleID))
        KungfuID = WogonID;
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->SetKungfuStatus(bOn ? 1 : 0, true, WogonID);
    unguard;
}

// Uses the same player call as SetPlayerKungfuStatus, with the charge stage in place of the on/off
// value and no art. KungfuID stays as it was.
void FZkFightMgr::PlayerPowerUpKungfu(DWORD RoleID, BYTE Stage)
{
    guard(FZkFightMgr::PlayerPowerUpKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->SetKungfuStatus(Stage, true, 0);
    unguard;
}

// The player is looked up first and handed to PassHit together with whether the target is an NPC.
// The lambda captures by reference, which is fine only as long as PassHit calls it at once and
// does not store it.
void FZkFightMgr::PlayerKungfuAttackTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, DWORD Damage,
                                           WORD SkillID, BYTE DamageLevel, BYTE EffectByte, BYTE HitKind,
                                           WORD AttackSpeed, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PlayerKungfuAttackTarget);
    ZkRelay::PassHit(ZkRelay::Player(RoleID), TargetKind == HitOnNpc, TargetID,
                     [&](FZkPlayer& Player)
                     {
                         Player.KungfuAttackTarget(TargetID, TargetKind, Damage, SkillID, DamageLevel,
                                                   EffectByte, HitKind, AttackSpeed, TargetHPAfter);
                     });
    unguard;
}

// A miss goes straight to the player instead of through PassHit, so it does not add to the NPC's
// hits on the way. The player's method takes its arguments in another order than the matching hit.
void FZkFightMgr::PlayerKungfuAttackMissTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, WORD SkillID,
                                               BYTE DamageLevel, WORD AttackSpeed, BYTE EffectByte)
{
    guard(FZkFightMgr::PlayerKungfuAttackMissTarget);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->KungfuAttackMissTarget(TargetID, TargetKind, SkillID, DamageLevel, AttackSpeed, EffectByte);
    unguard;
}

// Counts as a cast, so an NPC target has kind 2 here and not 0 as in PlayerKungfuAttackTarget.
void FZkFightMgr::PlayerCastAbsorbKungfu(DWORD RoleID, WORD SkillID, BYTE TargetKind, DWORD TargetID,
                                         BYTE Flag, DWORD Value, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PlayerCastAbsorbKungfu);
    ZkRelay::PassHit(ZkRelay::Player(RoleID), TargetKind == CastOnNpc, TargetID,
                     [&](FZkPlayer& Player)
                     { Player.CastAbsorbKungfu(SkillID, TargetKind, TargetID, Flag, Value, TargetHPAfter); });
    unguard;
}

// The same path with an NPC as the attacker. Unlike the player's relay it carries no HP of the
// target after the hit.
void FZkFightMgr::NpcCastAbsorbKungfu(DWORD NpcID, WORD SkillID, BYTE TargetKind, DWORD TargetID, BYTE Flag,
                                      DWORD Value)
{
    guard(FZkFightMgr::NpcCastAbsorbKungfu);
    ZkRelay::PassHit(ZkRelay::Npc(NpcID), TargetKind == CastOnNpc, TargetID,
                     [&](FZkNpc& Npc) { Npc.CastAbsorbKungfu(SkillID, TargetKind, TargetID, Flag, Value); });
    unguard;
}

// The single-letter bytes are passed through unread; only TargetKind and TargetID matter here, for
// the hit count.
void FZkFightMgr::PlayerUltraAttack(DWORD RoleID, BYTE A, BYTE TargetKind, DWORD TargetID, BYTE B, BYTE C,
                                    DWORD Damage, BYTE D, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PlayerUltraAttack);
    ZkRelay::PassHit(ZkRelay::Player(RoleID), TargetKind == CastOnNpc, TargetID,
                     [&](FZkPlayer& Player)
                     { Player.UltraAttack(A, TargetKind, TargetID, B, C, Damage, D, TargetHPAfter); });
    unguard;
}

// Differs from PlayerUltraAttack in the method called and in having no target HP to hand on.
void FZkFightMgr::PlayerChopAttack(DWORD RoleID, BYTE A, BYTE TargetKind, DWORD TargetID, BYTE B, BYTE C,
                                   DWORD Damage, BYTE D)
{
    guard(FZkFightMgr::PlayerChopAttack);
    ZkRelay::PassHit(ZkRelay::Player(RoleID), TargetKind == CastOnNpc, TargetID,
                     [&](FZkPlayer& Player) { Player.ChopAttack(A, TargetKind, TargetID, B, C, Damage, D); });
    unguard;
}

// Only starts the flight. No hit is counted here, even for an NPC target, as the call does not go
// through PassHit.
void FZkFightMgr::PlayerLaunchFlyingInnerKungfu(DWORD RoleID, WORD SkillID, BYTE TargetKind, DWORD Target,
                                                WORD FlightMilliseconds)
{
    guard(FZkFightMgr::PlayerLaunchFlyingInnerKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->LaunchFlyingInnerKungfu(SkillID, TargetKind, Target, FlightMilliseconds);
    unguard;
}

// TargetKind and Target describe whom the art flies at; NpcID is the one who launches it.
void FZkFightMgr::NpcLaunchFlyingInnerKungfu(DWORD NpcID, WORD SkillID, BYTE TargetKind, DWORD Target,
                                             WORD FlightMilliseconds)
{
    guard(FZkFightMgr::NpcLaunchFlyingInnerKungfu);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->LaunchFlyingInnerKungfu(SkillID, TargetKind, Target, FlightMilliseconds);
    unguard;
}

// The pet's counterpart, with the same arguments, so a change to the flight data has to be made in
// all three launch relays.
void FZkFightMgr::PetLaunchFlyingInnerKungfu(DWORD PetID, WORD SkillID, BYTE TargetKind, DWORD Target,
                                             WORD FlightMilliseconds)
{
    guard(FZkFightMgr::PetLaunchFlyingInnerKungfu);
    if (FTzPet* Pet = ZkRelay::Pet(PetID))
        Pet->LaunchFlyingInnerKungfu(SkillID, TargetKind, Target, FlightMilliseconds);
    unguard;
}

// SkillID and TargetID swap places compared with the launch relays. Both are integers, so the
// compiler would accept them in the wrong order.
void FZkFightMgr::PetActInnerKungfu(DWORD PetID, DWORD TargetID, WORD SkillID, ZkFightQueueType Kind)
{
    guard(FZkFightMgr::PetActInnerKungfu);
    if (FTzPet* Pet = ZkRelay::Pet(PetID))
        Pet->ActInnerKungfu(TargetID, SkillID, Kind);
    unguard;
}

// Names no art: whatever the player is preparing is cancelled. An ID without a player is ignored.
void FZkFightMgr::CancelPlayerActInnerKungfu(DWORD RoleID)
{
    guard(FZkFightMgr::CancelPlayerActInnerKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->CancelActInnerKungfu();
    unguard;
}

void FZkFightMgr::CancelNpcActInnerKungfu(DWORD NpcID)
{
    guard(FZkFightMgr::CancelNpcActInnerKungfu);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->CancelActInnerKungfu();
    unguard;
}

// Player, NPC and pet IDs are looked up separately, so a cancel has to arrive through the relay of
// its own kind.
void FZkFightMgr::CancelPetActInnerKungfu(DWORD PetID)
{
    guard(FZkFightMgr::CancelPetActInnerKungfu);
    if (FTzPet* Pet = ZkRelay::Pet(PetID))
        Pet->CancelActInnerKungfu();
    unguard;
}

void FZkFightMgr::PlayerStartTrueAura(DWORD RoleID)
{
    guard(FZkFightMgr::PlayerStartTrueAura);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->StartTrueAura(true);
    unguard;
}

// Kind is handed on unchanged, whereas the start relay above has a fixed argument and no kind.
void FZkFightMgr::PlayerStopTrueAura(DWORD RoleID, BYTE Kind)
{
    guard(FZkFightMgr::PlayerStopTrueAura);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->StopTrueAura(Kind);
    unguard;
}

// This relay and the two after it have the same signature but reach different player methods, so
// swapping them would compile without a warning.
void FZkFightMgr::PlayerActivateSpState(DWORD RoleID, WORD ID)
{
    guard(FZkFightMgr::PlayerActivateSpState);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->ActivateSpState(ID);
    unguard;
}

void FZkFightMgr::PlayerActivateSpKungfu(DWORD RoleID, WORD ID)
{
    guard(FZkFightMgr::PlayerActivateSpKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->ActivateSpKungfu(ID);
    unguard;
}

void FZkFightMgr::PlayerActivateSpItem(DWORD RoleID, WORD ID)
{
    guard(FZkFightMgr::PlayerActivateSpItem);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->ActivateSpItem(ID);
    unguard;
}

// Keeps the own player's combo states for the manager and passes the change to the player object.
void FZkFightMgr::PlayerActComboStatus(DWORD RoleID, BYTE Which, BYTE State)
{
    guard(FZkFightMgr::PlayerActComboStatus);
    // The bound protects the array only: a Which past its end is not stored but still reaches the
    // player. State 3 is stored as 0, yet the player below receives the 3.
    if (ZkRelay::IsOwn(RoleID) && Which < std::size(ComboStates))
        ComboStates[Which] = State == ComboStateKeptAsNone ? 0 : State;
    // Has to come after the store above: a state of 0 clears the own entry but is not passed on to
    // the player.
    if (State == 0)
        return;
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->ActComboStatus(Which, State);
    unguard;
}

// Comes without a target ID, so no NPC's hit count can be raised here; the player object gets just
// the damage and the HP left.
void FZkFightMgr::PlayerActExtraDamage(DWORD RoleID, DWORD Damage, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PlayerActExtraDamage);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->ActExtraDamage(Damage, TargetHPAfter);
    unguard;
}

// Goes directly to the player and counts no hit, whatever the kind.
void FZkFightMgr::PlayerCastChannelKungfu(DWORD RoleID, WORD SkillID, WORD Value, BYTE Kind, DWORD A, DWORD B)
{
    guard(FZkFightMgr::PlayerCastChannelKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->CastChannelKungfu(SkillID, Value, Kind, A, B);
    unguard;
}

// Carries no art ID, so it applies to whichever channelled art the player has running.
void FZkFightMgr::PlayerStopChannelKungfu(DWORD RoleID, BYTE Kind)
{
    guard(FZkFightMgr::PlayerStopChannelKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->StopChannelKungfu(Kind);
    unguard;
}
