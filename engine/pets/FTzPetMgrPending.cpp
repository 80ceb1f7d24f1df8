// The pet manager's operations that the receive messages call before the
// pet code brings them; each does the least.
#include "pets/FTzPetMgr.h"

// The pets' summoning and AI state to clear comes with the pet code.
void FTzPetMgr::Reset() {}

// The pets' walks come with the pet code: no pet of the server moves yet.
void FTzPetMgr::PetRcvMove(DWORD, BYTE, const WORD*, BYTE) {}

// Likewise for the pets' stops.
void FTzPetMgr::PetRcvStop(DWORD, const WORD*, BYTE) {}
