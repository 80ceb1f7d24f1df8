// The two commands of FZkRoleMgr::HideOtherPlayers. Both run the hide
// filter again over every player; callers that map the user's hide mode
// send the second for "hide everyone" and the first for the modes that keep
// the team shown.
#pragma once

#include "CoreTypes.h"

namespace HidePlayersCommand
{
constexpr BYTE TeamShown = 1;
constexpr BYTE HideEveryone = 2;
} // namespace HidePlayersCommand
