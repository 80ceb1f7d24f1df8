// The answers of the teleport-call questions (the boxes that RCV_TranCall
// opens): being called to another's side, and another asking to be
// teleported to this player's side.
#pragma once

#include "Core.h"

ENGINE_API void OnTranCallAccept();
ENGINE_API void OnTranCallRefuse();
ENGINE_API void OnTeleportRequestAccept();
ENGINE_API void OnTeleportRequestRefuse();
