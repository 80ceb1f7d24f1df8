#include "pets/FVornPetAttrMgr.h"

FVornPetAttrMgr::FVornPetAttrMgr()
{
    guard(FVornPetAttrMgr::FVornPetAttrMgr);
    m_PetLookEffTable = new PetLookEffTable("Pim_PetEffect.dat", "..\\Data\\");
    unguard;
}

FVornPetAttrMgr::~FVornPetAttrMgr()
{
    guard(FVornPetAttrMgr::~FVornPetAttrMgr);
    delete m_PetLookEffTable;
    m_PetLookEffTable = nullptr;
    unguard;
}
