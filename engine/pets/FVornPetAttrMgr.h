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

    PetLookEffTable* m_PetLookEffTable{};
};
