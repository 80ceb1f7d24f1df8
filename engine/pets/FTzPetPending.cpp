// The pet's operations that the animation notifies call before the pet code
// brings them; each does the least.
#include "pets/FTzPet.h"

#include "roles/effects/HitSound.h"

// The pet's action queue and its hit come with the pet code: the sound plays.
void FTzPet::HitEffectSoundNotify(INT, bool, bool, USound* Sound, USound*, FLOAT Volume, INT Radius)
{
    ZkPlayHitSound(Pawn, Sound, Volume, Radius);
}
