// The codes a trace teleport is asked with (FXqSocietyMgr::TraceTeleport):
// whether the party comes along, and the kind of the request, which the
// pages, the party panel and the event messages pass.
#pragma once

#include "CoreTypes.h"

namespace SocietyTrace
{
enum EPartyFlag : BYTE
{
    PARTY_Alone = 0,
    PARTY_WithParty = 1,
};

enum EKind : BYTE
{
    KIND_Friend = 1,
    KIND_Enemy = 2,
    KIND_Destination = 3,
    KIND_RoleByName = 4,
    KIND_FirstNumber = 5,
    KIND_LastNumber = 9,
    KIND_Destination3 = 10,
    KIND_Destination4 = 11,
    KIND_TeamMember = 12,
    KIND_CallToSide = 13, // the called player accepted a call to the side
};
} // namespace SocietyTrace
