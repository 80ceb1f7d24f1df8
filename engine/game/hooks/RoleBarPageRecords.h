// The parameter record of the HUD bars' native (RoleBarNatives.cpp): the
// own role's HP, MP and rage as its panel shows them, and the same of the
// target the player selected, as far as the game knows them.
#pragma once

#include "Core.h"

class AActor;

// A bar's value and its limit; 0 of 0 when the game does not know it.
struct FGUIRoleBar
{
    INT Cur = 0;
    INT Max = 0;
};

struct FGUINativeRoleBars // GetRoleBars
{
    enum
    {
        BAR_HP,
        BAR_MP,
        BAR_RAGE,
        BARS
    };
    // The own role, false before it is in the world.
    UBOOL bOwn = 0;
    FString Name{};
    INT Level = 0;
    FGUIRoleBar Bars[BARS]{};
    // The selected actor (a player, an NPC or a totem), false without one.
    UBOOL bTarget = 0;
    AActor* Target = nullptr;
    FString TargetName{};
    UBOOL bTargetDead = 0;
    FGUIRoleBar TargetBars[BARS]{};
};
