// The own pets' slots: which slot is the current and which the summoned
// one, and their records.
#include "pets/FTzPetMgr.h"

namespace
{
const BYTE NoSlot = 7;

// The slot when it holds a pet, the slot + 3 when it is empty, 7 for a slot
// byte outside 1 to 3.
BYTE SlotResult(const VORN_Pet_Data (&Slots)[3], BYTE Slot)
{
    if (Slot < 1 || Slot > 3)
        return NoSlot;
    return Slots[Slot - 1].PetTypeID ? Slot : static_cast<BYTE>(Slot + 3);
}
} // namespace

BYTE FTzPetMgr::GetCurrentPetSlot()
{
    return SlotResult(PetSlots, SelectedPet);
}

BYTE FTzPetMgr::GetSummonPetSlot()
{
    return SlotResult(PetSlots, SummonSlot);
}

VORN_Pet_Data* FTzPetMgr::GetCurrentPetSlotPet()
{
    const BYTE Slot = GetCurrentPetSlot();
    return Slot <= 3 ? &PetSlots[Slot - 1] : nullptr;
}

VORN_Pet_Data* FTzPetMgr::GetSummonPetSlotPet()
{
    const BYTE Slot = GetSummonPetSlot();
    return Slot <= 3 ? &PetSlots[Slot - 1] : nullptr;
}
