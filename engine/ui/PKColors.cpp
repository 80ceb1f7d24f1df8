// The name colours of the PK states.
#include "ui/FZkGUIDataMgr.h"

FColor FZkGUIDataMgr::GetPKColor(BYTE PKState)
{
    switch (PKState)
    {
    case 0:
    case 1:
        return FColor(173, 0, 20);
    case 2:
        return FColor(255, 39, 40);
    case 3:
        return FColor(255, 156, 201);
    case 5:
        return FColor(135, 206, 250);
    case 6:
        return FColor(0, 191, 255);
    case 7:
        return FColor(30, 144, 255);
    case 9:
        return FColor(222, 39, 255);
    default:
        return FColor(255, 255, 255);
    }
}
