// A totem a role has set up: its master and its pawn.
#pragma once

#include "Core.h"

class APawn;
class FZkBaseRole;

class ENGINE_API FTotem
{
public:
    FTotem() = default;
    virtual ~FTotem() = default;
    FTotem(const FTotem&) = delete;
    FTotem& operator=(const FTotem&) = delete;

    FZkBaseRole* Master{};
    DWORD MasterID{};
    WORD TotemID{};
    BYTE AutoSelected{};
    APawn* Pawn{};
};
