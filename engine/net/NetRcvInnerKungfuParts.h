// What the martial-art, inner-art and status families share: the local role
// test, the "no HP after" value, the notices' HUD colour and the reading of
// counted target lists, whose counts are checked against the payload before
// anything is allocated.
#pragma once

#include "Core.h"

#include "combat/TargetLists.h"
#include "net/PacketReader.h"

class AActor;
class FZkGameMgr;

namespace ZkCombatRcv
{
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

// The actor of a role by its kind (1 player, 2 NPC, 5 pet, 6 totem with its
// 16-bit ID); null for another kind or a role without one.
AActor* ActorOf(BYTE Kind, DWORD ID);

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
