// Parameter record of the castle war page's native (CastleWarNatives.cpp).
#pragma once

#include "Core.h"

// GetCastleWar: the castle war record the page keeps for a king scene (in):
// its castle, and the alliance and role holding each of the five castle
// slots and each of the four gates (out); bValid when the society is there.
struct FGUINativeCastleWar
{
    INT Scene = 0;
    UBOOL bValid = 0;
    INT CastleID = 0;
    INT CastleAllyIDs[5] = {};
    INT CastleRoleIDs[5] = {};
    INT GateAllyIDs[4] = {};
};
