// What the pet manager reads of the world around it: the own role, the HUD
// notices it shows and the run-time map data.
#pragma once

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"
#include "roles/RoleWorld.h"

namespace ZkPets
{
using ZkRoles::MapData;
using ZkRoles::OwnRoleID;

inline const FColor Yellow(255, 255, 0, 255);
inline const FColor Red(255, 0, 0, 255);

// A HUD notice of a Big5 text.
inline void Notice(const char* Big5Text, const FColor& Colour = Yellow, FLOAT Seconds = 5.f)
{
    ZkUi::HudMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

// The same through the controller's repeat filter.
inline void LatestNotice(const char* Big5Text, const FColor& Colour, FLOAT Seconds = 5.f)
{
    ZkUi::LatestHudMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

// Horizontal (X-Y) distance of two points.
inline FLOAT Dist2D(const FVector& A, const FVector& B)
{
    return appSqrt((A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y));
}
} // namespace ZkPets
