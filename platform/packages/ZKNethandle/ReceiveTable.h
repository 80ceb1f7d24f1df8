// The delivery of received messages to the receive object, by the game's
// binding of main ids to handlers (net/NetDispatch.h).
#pragma once

#include "data/ZKNetRcv.h"

// Calls the handler bound to the packet's main id; false when none is.
bool ZkDeliverMessage(FZKNetRcv& Receiver, FSMessagePacket& Packet);
