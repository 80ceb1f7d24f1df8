// The bomb battle (activity 2): the bomb a player holds is a body effect,
// it flies from player to player as a chase, and it explodes at the
// holder's feet. The activity manager's operations call these.
#pragma once

#include "Core.h"
#include "society/activity/FTzActivity.h"

class FZkPlayer;

namespace ActivityBomb
{
enum : WORD
{
    ActivityID = FTzActivity::ACT_Bomb,
    // The bomb's button and effect.
    BombEffect = 1,
    // The action that explodes the bomb.
    ExplodeAction = 1,
};

void Give(FZkPlayer& Holder);
void Take(FZkPlayer& Holder);
// The bomb flies from one player's pawn to the other's; nothing when either
// has no pawn.
void Throw(FZkPlayer& From, FZkPlayer& To);
void Explode(FZkPlayer& Holder);
} // namespace ActivityBomb
