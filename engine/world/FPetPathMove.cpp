#include "world/FPetPathMove.h"

FPetPathMove::FPetPathMove() {}

FPetPathMove::~FPetPathMove() {}

void FPetPathMove::CheckMove(FLOAT)
{
    // The pet's path and its following of the own player come with the pet
    // path code.
}
