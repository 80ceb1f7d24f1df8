#include "pets/FTzPet.h"

void FTzPet::AnimEndNotify(INT)
{
    // The pet's actions come with the pet code.
}
