// The binding of received messages to the receive object: each main id to
// the handler of its family.
#pragma once

#include "data/ZKNetRcv.h"

// Calls the handler bound to the packet's main id; false when none is.
bool ZkDeliverMessage(FZKNetRcv& Receiver, FSMessagePacket& Packet);
