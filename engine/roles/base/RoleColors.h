// The colours of the roles' colour effects, 1 to 6.
#pragma once

#include "Core.h"

struct FZkRoleColor
{
    BYTE R, G, B;
};

// The colour of a colour effect; neutral (130, 130, 130) outside 1 to 6.
inline FZkRoleColor ZkRoleColor(BYTE Color)
{
    static const FZkRoleColor Table[] = {
        {255, 45, 45}, {255, 240, 0}, {0, 143, 151}, {78, 247, 26}, {81, 39, 255}, {255, 255, 255},
    };
    if (Color < 1 || Color > 6)
        return {130, 130, 130};
    return Table[Color - 1];
}
