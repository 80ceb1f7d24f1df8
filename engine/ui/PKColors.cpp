// The name colours of the PK states.
#include "ui/FZkGUIDataMgr.h"

FColor FZkGUIDataMgr::GetPKColor(BYTE PKState)
{
    // One row per PK state with a colour of its own; the others are white.
    static const struct
    {
        BYTE PKState;
        FColor Colour;
    } Rows[] = {
        {0, FColor(173, 0, 20)},    {1, FColor(173, 0, 20)},    {2, FColor(255, 39, 40)},
        {3, FColor(255, 156, 201)}, {5, FColor(135, 206, 250)}, {6, FColor(0, 191, 255)},
        {7, FColor(30, 144, 255)},  {9, FColor(222, 39, 255)},
    };
    for (const auto& Row : Rows)
        if (Row.PKState == PKState)
            return Row.Colour;
    return FColor(255, 255, 255);
}
