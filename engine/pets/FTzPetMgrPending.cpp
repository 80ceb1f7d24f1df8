// The pet manager's operations that the receive messages call before the
// pet code brings them; each does the least.
#include "pets/FTzPetMgr.h"

// The pets' summoning and AI state to clear comes with the pet code.
void FTzPetMgr::Reset() {}

// The pets' walks come with the pet code: no pet of the server moves yet.
void FTzPetMgr::PetRcvMove(DWORD, BYTE, const WORD*, BYTE) {}

// Likewise for the pets' stops.
void FTzPetMgr::PetRcvStop(DWORD, const WORD*, BYTE) {}

// No pet of the server is in the scene yet.
FTzPet* FTzPetMgr::SearchPet(DWORD)
{
    return nullptr;
}

// The accompanying NPCs come with the pet code.
void FTzPetMgr::InsertNpc(DWORD, WORD) {}

// No pet waits for its master yet.
void FTzPetMgr::CheckMasterAppear(DWORD, FZkPlayer*) {}

// No pet of the server is in the scene yet to hide.
void FTzPetMgr::SetPetHidden(DWORD, bool) {}

// The accompanying NPCs come with the pet code.
void FTzPetMgr::SetNpcHidden(DWORD, bool) {}

// The following NPCs come with the pet code: none follows yet.
FTzPet* FTzPetMgr::SearchNpc(DWORD)
{
    return nullptr;
}

// As above.
void FTzPetMgr::SummonNpc(DWORD, WORD, BYTE) {}

// As above.
void FTzPetMgr::RetrieveNpc(DWORD, BYTE) {}

// The pet AI comes with the pet code: the own pet does not choose enemies yet.
void FTzPetMgr::CheckPetAttackEnemy(DWORD, BYTE, DWORD, bool) {}

// As above.
void FTzPetMgr::CheckEnemyAttackUs(BYTE, DWORD) {}

// As above.
void FTzPetMgr::CheckMasterAttackEnemy(BYTE, DWORD) {}

// The own pet's commands come with the pet code.
void FTzPetMgr::UsePetCommand(PetCommandType) {}

// The pets' learned ranks and speed come with the pet code: no pet art is prepared.
INT FTzPetMgr::GetPetWogonPrepareTime(INT, bool, WORD, BYTE, WogonDataType*, bool)
{
    return 0;
}

// The summoning comes with the pet code: no pet is called out.
void FTzPetMgr::CallOutPet(INT) {}

// The own pets are the slot records that hold a pet.
INT FTzPetMgr::GetMyPetCount() const
{
    INT Count = 0;
    for (const VORN_Pet_Data& Pet : PetSlots)
        Count += Pet.PetTypeID != 0;
    return Count;
}

// The pet changes come with the pet code: none is in progress.
bool FTzPetMgr::PetModifying() const
{
    return false;
}
