// The own bag and equipment changed slot by slot (player-info sub id 2):
// its entry point and the bag slots it remembers for the item code.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"

// Runs a sub-2 message through its kinds.
void ZkRcvOwnBag(const FSMessagePacket& Packet);

// The bag slots whose special entries went: the last one that held
// 0xFFFE or 0xFFFC, and the last one that held 0xFFFF or 0xFFFD.
extern ENGINE_API BYTE GZkSpecialSlotA;
extern ENGINE_API BYTE GZkSpecialSlotB;
