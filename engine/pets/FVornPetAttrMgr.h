// Pet attributes and looks: the look effects of the pets.
#pragma once

#include "Core.h"

#include "pets/PetTables.h"

class ENGINE_API FVornPetAttrMgr
{
public:
    FVornPetAttrMgr();
    ~FVornPetAttrMgr();
    FVornPetAttrMgr(const FVornPetAttrMgr&) = delete;
    FVornPetAttrMgr& operator=(const FVornPetAttrMgr&) = delete;

    // The maximum HP of the pet in slot 1 to 3; 0 for another slot.
    WORD GetPetHpMaxValue(BYTE Slot);
    // Recomputes the summoned pet's attributes (after its statuses changed).
    void UpdateSummonPetAttr();
    // Computes the attributes of a traded pet (Side 0 own, 1 partner; Index
    // 0 to 2) from the safe trade's pet record, for the trade page.
    void UpdateTradePetAttr(INT Side, INT Index);

    PetLookEffTable* m_PetLookEffTable{};
    // Strength, physique, agility, spirit and fortune of the current and of
    // the summoned pet.
    WORD CurPetAttr[5]{};
    WORD SummonPetAttr[5]{};
    // The melee and internal damage of the current and of the summoned pet
    // (the pets' art descriptions add them).
    INT CurPetDamage[2]{};
    INT SummonPetDamage[2]{};
};
