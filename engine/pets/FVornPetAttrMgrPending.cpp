// The pet attribute manager's operations that the fight code calls before
// the pet code brings them; each does the least.
#include "pets/FVornPetAttrMgr.h"

// The pets' attributes come with the pet code: no pet has HP yet.
WORD FVornPetAttrMgr::GetPetHpMaxValue(BYTE)
{
    return 0;
}

// The summoned pet's attributes come with the pet code.
void FVornPetAttrMgr::UpdateSummonPetAttr() {}

// The traded pets' attributes come with the pet code: nothing is computed.
void FVornPetAttrMgr::UpdateTradePetAttr(INT, INT) {}
