// The activities' codes that the own role's info and login messages read:
// the quests whose pages they refresh, an activity mark's shown kind and
// the arena state that holds the relogin.
#pragma once

#include "CoreTypes.h"

namespace ZkActivityPlayer
{
// The massacre's quests (their step is the massacre's step).
constexpr INT MassacreA = 211;
constexpr INT MassacreB = 176;
// The quests of the unfeared page, which opens on them.
constexpr INT UnfearedA = 168;
constexpr INT UnfearedB = 183;
// The pumpkin's and the rich boat's quests.
constexpr INT Pumpkin = 641;
constexpr INT BoatRich = 845;

// An activity mark record's kind that the activity shows (the mark is kept).
constexpr BYTE MarkShown = 1;

// The arena state while the player is in an arena: no automatic relogin.
constexpr BYTE ArenaIn = 1;
} // namespace ZkActivityPlayer
