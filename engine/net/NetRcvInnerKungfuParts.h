// What the martial-art, inner-art and status families share: the role kinds
// and lookups, the local role test, the "no HP after" value, the notices' HUD
// colour, the targets' HP pairs, the families' readiness and the reading of
// counted target lists, whose counts are checked against the payload before
// anything is allocated.
#pragma once

#include "Core.h"

#include "combat/TargetLists.h"
#include "data/PacketReader.h"

class AActor;
class FTotem;
class FTzPet;
class FZkGameMgr;
class FZkNpc;
class FZkPlayer;

namespace ZkCombatRcv
{
// The role kinds of these families' messages.
enum : BYTE
{
    ROLE_None = 0,
    ROLE_Player = 1,
    ROLE_Npc = 2,
    ROLE_Pet = 5,
    ROLE_Totem = 6,
};

// The damage kinds of these families' hits (the kinds BeAttacked takes).
enum : DWORD
{
    DAMAGE_Inner = 3,
    DAMAGE_InnerWeapon = 5, // an inner art of the weapon type
    DAMAGE_LabelledA = 9,   // a cast's result 1
    DAMAGE_LabelledB = 11,  // a cast's result 2
    DAMAGE_BadStatus = 13,
    DAMAGE_GoodStatus = 15,
    DAMAGE_Heal = 17,
    DAMAGE_Amount = 18,
    DAMAGE_SelfEffect = 24,
    DAMAGE_ExtraCast = 28,
    DAMAGE_Effect = 30,
};

// A target's HP after a hit, when the message carries none.
constexpr DWORD NoHPAfter = 0xFFFFFFFF;
// The notices of these families: red 255, green 240, blue 0, for 5 seconds.
const FColor NoticeColor(255, 240, 0, 255);
constexpr FLOAT NoticeSeconds = 5.f;

// The local role's ID (the own role record's), 0 before the world entry.
DWORD LocalRoleID();
// Whether ID is the local role's (never before the world entry).
bool IsLocal(DWORD ID);

// The HUD line of a Big5 literal, plain or replacing the latest one.
void Notice(const char* Big5);
void LatestNotice(const char* Big5);

// The roles by ID (a totem's ID is 16-bit); null without the manager or the
// role.
FZkPlayer* PlayerOf(DWORD ID);
FZkNpc* NpcOf(DWORD ID);
FTzPet* PetOf(DWORD ID);
FTotem* TotemOf(DWORD ID);

// The actor of a role by its kind (a totem with its 16-bit ID); null for
// another kind or a role without one.
AActor* ActorOf(BYTE Kind, DWORD ID);

// A target's HP pair, which the starts carry only for the local caster.
struct FTargetHP
{
    DWORD Cur = 0;
    DWORD Max = 0;
};
// Reads the pair when bPresent, else leaves it 0.
FTargetHP ReadTargetHP(FPacketReader& In, bool bPresent);
// Keeps the pair on the target of that role kind: a player's or an NPC's
// through the fight manager, a pet's or a totem's on the role with the time
// it came; another kind keeps nothing.
void StoreTargetHP(BYTE Kind, DWORD Target, FTargetHP HP);

// The families' readiness: they need the fight manager.
bool FightReady(const FZkGameMgr& Mgr);

// What one listed target record carries after its 32-bit ID.
enum class ERecord
{
    IdOnly,        // 4 bytes: the value is 0
    IdValue,       // 8 bytes
    IdValueSecond, // 12 bytes: a second value
    IdValueResult, // 9 bytes: a result byte
    Totem,         // 6 bytes: a 16-bit totem ID and a value
};

// Reads Count records of that layout into List (appended, in payload order).
// A count whose records the payload cannot hold fails the reader and reads
// nothing; the list then holds what it held.
void ReadTargets(FPacketReader& In, INT Count, ERecord Layout, FZkTargetList& List);
} // namespace ZkCombatRcv
