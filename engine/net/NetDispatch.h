// The binding of the server's messages to the receive object: each main id
// to the top-level handler of its family. The network package delivers
// every received message through it, and so do the fuzz targets.
#pragma once

#include "Core.h"

#include "data/ZKNetRcv.h"

// Whether a top-level handler is bound to the main id.
ENGINE_API bool ZkNetHandles(BYTE MainID);
// Calls the top-level handler bound to the packet's main id; a main id
// without one is the caller's concern (nothing happens here).
ENGINE_API void ZkNetDispatch(FZKNetRcv& Rcv, FSMessagePacket& Packet);
