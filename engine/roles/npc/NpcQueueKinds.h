// The queue kinds an NPC's relays map their target codes to, shared with the
// pets, whose queue follows the NPC's.
#pragma once

#include "Core.h"

namespace ZkNpcQueue
{
// The kinds whose arrival behind a playing animation makes it faster.
ENGINE_API bool HurriesQueue(DWORD Kind);
// The attack kind of a target code (an EZkAttackTarget); 0 for none.
ENGINE_API DWORD AttackKind(BYTE Code);
// The miss kind of a target code (an EZkAttackTarget: NPC, player or pet);
// 0 for none.
ENGINE_API DWORD MissKind(BYTE Code);
// The indicator kind of a flying kungfu's target code (an EZkTargetMode);
// 0 binds nothing.
ENGINE_API BYTE FlightTargetKind(BYTE Code);
} // namespace ZkNpcQueue
