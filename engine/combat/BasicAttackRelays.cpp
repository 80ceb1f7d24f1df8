// The fight manager's relays of the server's basic attacks: stances,
// attacks, misses, sieges, the start of an inner art, a player's PK state
// and death, each passed to the player, NPC or pet of the ID; an attack on
// an NPC raises its count of hits on the way first, and an NPC that fell
// under the ground is put back on it before it attacks a player.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "combat/RelayLookups.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <cmath>

namespace
{
// An attack target kind of an NPC.
const BYTE AttackOnNpc = 0;
// Tested before a target ID is used as a player's ID: NpcAttackTarget makes the height check for
// this kind alone, since for any other the ID would be looked up among the wrong roles.
const BYTE AttackOnPlayer = 1;
// An NPC this far above or below the player it attacks stands under the
// ground.
const FLOAT FallenHeight = 1000.f;

// Puts the NPC's pawn back on the ground at its place when the player it
// attacks stands more than FallenHeight above or below it.
void PutBackOnGround(FZkNpc& Npc, DWORD PlayerID)
{
    FZkPlayer* Player = ZkRelay::Player(PlayerID);
    APawn* NpcPawn = Npc.Pawn;
    APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
    CI_ZKGameMapDataManager* Map = ZkRoles::MapData();
    ULevel* Level = ZkRoles::Level();
    // Both pawns, the map data and the level must be there before anything moves. The limit itself
    // still counts as standing right: with the player at Z 200, an NPC at Z -800 is exactly 1000
    // away and stays, while one at Z -801 is moved.
    if (!NpcPawn || !PlayerPawn || !Map || !Level ||
        std::fabs(NpcPawn->Location.Z - PlayerPawn->Location.Z) <= FallenHeight)
        return;
    // The map is asked with whole offsets from Start, not with world coordinates. With Start.X at
    // 1000 and the pawn at X 1250.7, X becomes 250, the cast cutting the fraction off.
    FVector Start, End;
    Map->GetStartEnd(Start, End);
    const INT X = static_cast<INT>(NpcPawn->Location.X - Start.X);
    const INT Y = static_cast<INT>(NpcPawn->Location.Y - Start.Y);
    const FVector Ground = Map->GetZKWorldPos(X, Y, NpcPawn, 0);
    Level->FarMoveActor(NpcPawn, Ground, 0, 0, 0);
    // The X and Y logged are the offsets from Start, so they differ from the pawn's Location by
    // the map's start. Without a game root the scene number is logged as 0.
    GNull->Logf(*appBig5ToString("NPC掉落地底: [%s] %d X:%f Y:%f"), *NpcPawn->ShowName,
                INT(ZkGame::Root() ? ZkGame::SceneNo() : 0), DOUBLE(X), DOUBLE(Y));
}
} // namespace

FZkDevice* FZkFightMgr::SearchDevice(DWORD DeviceID)
{
    return ZkRelay::Device(DeviceID);
}

void FZkFightMgr::SetNpcFightingStatus(DWORD NpcID, bool bFighting, BYTE TargetKind, DWORD TargetID)
{
    guard(FZkFightMgr::SetNpcFightingStatus);
    // An ID that finds no NPC drops the notice silently. The other relays that look up their role
    // in an if do the same.
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->SetFightingStatus(bFighting, TargetKind, TargetID);
    unguard;
}

void FZkFightMgr::PlayerAttackTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, DWORD Damage,
                                     BYTE HitKind, WORD AttackSpeed, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PlayerAttackTarget);
    // PassHit gets the attacker, whether the target is an NPC, the target's ID and the action for
    // the attacker. The lambda captures this call's parameters by reference, so it must run before
    // the relay returns and can't be stored for later.
    ZkRelay::PassHit(
        ZkRelay::Player(RoleID), TargetKind == AttackOnNpc, TargetID,
        [&](FZkPlayer& Player)
        { Player.AttackTarget(TargetID, TargetKind, Damage, HitKind, AttackSpeed, TargetHPAfter); });
    unguard;
}

void FZkFightMgr::PetAttackTarget(DWORD PetID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind,
                                  WORD AttackSpeed, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PetAttackTarget);
    // The same path as a player's hit, with the attacker's ID looked up among the pets.
    ZkRelay::PassHit(ZkRelay::Pet(PetID), TargetKind == AttackOnNpc, TargetID,
                     [&](FTzPet& Pet) {
                         Pet.AttackTarget(TargetID, TargetKind, Damage, HitKind, AttackSpeed, TargetHPAfter);
                     });
    unguard;
}

void FZkFightMgr::NpcAttackTarget(DWORD NpcID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind,
                                  WORD AttackSpeed)
{
    guard(FZkFightMgr::NpcAttackTarget);
    ZkRelay::PassHit(ZkRelay::Npc(NpcID), TargetKind == AttackOnNpc, TargetID,
                     [&](FZkNpc& Npc)
                     {
                         // This must come before AttackTarget, so that the attack starts from the
                         // corrected place and not from under the ground. It runs for each attack
                         // on a player, but moves the pawn only when the height differs by more
                         // than FallenHeight.
                         if (TargetKind == AttackOnPlayer)
                             PutBackOnGround(Npc, TargetID);
                         // Unlike the relays of players and pets, this one has no HP of the target
                         // after the hit to pass on.
                         Npc.AttackTarget(TargetID, TargetKind, Damage, HitKind, AttackSpeed);
                     });
    unguard;
}

// A miss goes straight to the attacker and not through PassHit, so it does not raise the target
// NPC's count of hits on the way. The misses of NPCs and pets below follow the same rule.
void FZkFightMgr::PlayerAttackMissTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, WORD AttackSpeed)
{
    guard(FZkFightMgr::PlayerAttackMissTarget);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->AttackMissTarget(TargetID, TargetKind, AttackSpeed);
    unguard;
}

void FZkFightMgr::NpcAttackMissTarget(DWORD NpcID, DWORD TargetID, BYTE TargetKind, WORD AttackSpeed)
{
    guard(FZkFightMgr::NpcAttackMissTarget);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->AttackMissTarget(TargetID, TargetKind, AttackSpeed);
    unguard;
}

void FZkFightMgr::PetAttackMissTarget(DWORD PetID, DWORD TargetID, BYTE TargetKind, WORD AttackSpeed)
{
    guard(FZkFightMgr::PetAttackMissTarget);
    if (FTzPet* Pet = ZkRelay::Pet(PetID))
        Pet->AttackMissTarget(TargetID, TargetKind, AttackSpeed);
    unguard;
}

void FZkFightMgr::PetCastAtkSkill(DWORD PetID, DWORD TargetID, BYTE TargetKind, WORD SkillID, DWORD Damage,
                                  WORD Duration, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PetCastAtkSkill);
    // A pet's skill carries damage as a plain attack does, so it takes the PassHit path and counts
    // as a hit on the way to an NPC.
    ZkRelay::PassHit(ZkRelay::Pet(PetID), TargetKind == AttackOnNpc, TargetID,
                     [&](FTzPet& Pet)
                     { Pet.CastAtkSkill(TargetID, TargetKind, SkillID, Damage, Duration, TargetHPAfter); });
    unguard;
}

void FZkFightMgr::SetNpcBesiege(DWORD NpcID, DWORD RoleID)
{
    guard(FZkFightMgr::SetNpcBesiege);
    // Only the NPC is looked up here; the RoleID is handed on as a bare ID, whether or not such a
    // player is known.
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->SetBesiege(RoleID);
    unguard;
}

void FZkFightMgr::SetNpcStopBesiege(DWORD NpcID)
{
    guard(FZkFightMgr::SetNpcStopBesiege);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->SetStopBesiege();
    unguard;
}

void FZkFightMgr::PlayerActInnerKungfu(DWORD RoleID, DWORD TargetID, WORD SkillID, ZkFightQueueType Kind,
                                       bool bFlag)
{
    guard(FZkFightMgr::PlayerActInnerKungfu);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->ActInnerKungfu(TargetID, SkillID, Kind, bFlag);
    unguard;
}

void FZkFightMgr::NpcActInnerKungfu(DWORD NpcID, DWORD TargetID, WORD SkillID, ZkFightQueueType Kind,
                                    BYTE Extra)
{
    guard(FZkFightMgr::NpcActInnerKungfu);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->ActInnerKungfu(TargetID, SkillID, Kind, Extra);
    unguard;
}

void FZkFightMgr::SetPlayerPKStatus(DWORD RoleID, BYTE On)
{
    guard(FZkFightMgr::SetPlayerPKStatus);
    // Only the value 1 turns the state on; 0 turns it off, and so does any value from 2 up.
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->SetPKStatus(On == 1);
    unguard;
}

void FZkFightMgr::SetPlayerDeath(DWORD RoleID, DWORD Value)
{
    guard(FZkFightMgr::SetPlayerDeath);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->SetDeath(Value);
    unguard;
}
