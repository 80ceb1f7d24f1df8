// Path movement of the pet that follows the own player (embedded in the game
// manager).
#pragma once

#include "Core.h"

class ENGINE_API FPetPathMove
{
public:
    FPetPathMove();
    ~FPetPathMove();
    FPetPathMove(const FPetPathMove&) = delete;
    FPetPathMove& operator=(const FPetPathMove&) = delete;

    // Moves the own pet along its path.
    void CheckMove(FLOAT DeltaSeconds);
};
