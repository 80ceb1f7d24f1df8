// The item a player shows as an equipment part, as the console and the
// lobby tests read a role's looks.
#pragma once

#include "roles/player/FZkPlayer.h"

namespace GameTest
{
// The weapons, the tattoos and the skinned slots the parts go to.
inline WORD Worn(const FZkPlayer& P, INT Part)
{
    switch (Part)
    {
    case APT_Weapon:
        return P.WeaponID;
    case APT_SecondWeapon:
        return P.SecondWeaponID;
    case APT_Tattoo1:
    case APT_Tattoo2:
    case APT_Tattoo3:
        return P.TattooIDs[Part - APT_Tattoo1];
    default:
        break;
    }
    static const INT Slots[] = {-1,         -1,       SAT_Hair,         SAT_Slot4, SAT_UpperGarment,
                                SAT_Slot10, -1,       SAT_LowerGarment, SAT_Slot2, SAT_Gloves,
                                SAT_Shoes,  SAT_Slot6};
    return Part > 0 && Part < 12 && Slots[Part] >= 0 ? P.EquipIDs[Slots[Part]] : 0;
}
} // namespace GameTest
