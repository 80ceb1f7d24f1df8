// The log of received messages whose fields do not fit: the receive
// dispatcher writes it for its handlers, and the models that read a whole
// message they are handed write it for theirs.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"

// Logs a message whose fields do not fit under Name (once per pair of ids).
ENGINE_API void ZkRcvDropped(const TCHAR* Name, const FSMessagePacket& Packet);
