// The argument codes of the pets' requests, sent by the pet manager, the
// automatic play, the clicks and the continuous item uses: what each number
// asks of the server.
#pragma once

#include "CoreTypes.h"

namespace ZkPetRequest
{
// Send_PetCommand's kinds: call a pet out (with its slot and CallOutAsked),
// call it back, the timed pet action (broken off by a click, or finished by
// its time).
constexpr BYTE CallOut = 1;
constexpr BYTE CallOutAsked = 1;
constexpr BYTE CallBack = 2;
constexpr BYTE TimedAction = 6;
constexpr BYTE ActionBrokenOff = 2;
constexpr BYTE ActionFinished = 3;

// Send_PetItemPacket's kind of a packet that uses an item on the summoned
// pet, and the packet's first byte.
constexpr BYTE ItemPacket = 1;
constexpr BYTE PacketUseItem = 24;
} // namespace ZkPetRequest
