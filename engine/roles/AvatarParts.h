// The parts a player wears over its looks (avatar part 1 is the weapon):
// putting an item on and taking it off again.
#pragma once

#include "Core.h"

class FZkPlayer;

enum EAvatarPartType : BYTE
{
    AVATAR_Weapon = 1,
};

// Puts the item on as that part; with bQueued the change waits for the
// player's action queue.
ENGINE_API void PutOnEquipment(FZkPlayer& Player, WORD ItemID, BYTE Part, bool bQueued);
ENGINE_API void TakeOffEquipment(FZkPlayer& Player, BYTE Part);
// The item worn as that part, 0 when none.
ENGINE_API WORD WornEquipment(const FZkPlayer& Player, BYTE Part);
