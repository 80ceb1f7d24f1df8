// The codes of the own role's and the players' info messages that the roles
// hold: a switch byte's "on", the sect that picks the spawn page, and the
// levels at which a risen level shows a page.
#pragma once

#include "CoreTypes.h"

namespace ZkRoleInfo
{
// A player's switch byte (flying, mount transformed): 1 turns it on, any
// other value off.
constexpr BYTE SwitchOn = 1;

// The sect whose spawn page opens as "A" (the others as "B").
constexpr BYTE SpawnPageASect = 1;

// The levels at which a risen level opens the action info page and cues the
// main menu.
constexpr WORD ActionInfoLevel = 10;
constexpr WORD MainMenuCueLevel = 20;

// The nickname's change: done (the nickname follows), refused as invalid.
constexpr BYTE NickChanged = 1;
constexpr BYTE NickInvalid = 2;
} // namespace ZkRoleInfo
