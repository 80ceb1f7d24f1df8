// The colour of a player's name on its plate: a flashing mark, the team, the
// sides of battle scenes, guild and alliance wars, the activities' PK rules.
#pragma once

#include "Core.h"

class FZkPlayer;

// The colour the name takes; Keep is the PK colour it keeps where no rule
// changes it.
FColor ZkPlayerNameColour(FZkPlayer& Player, FColor Keep);
