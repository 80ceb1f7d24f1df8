#include "pets/FTzPetMgr.h"

#include "Pawn.h"
#include "pets/FTzPet.h"
#include "roles/ActorRemoval.h"
#include "roles/player/FZkPlayer.h"

FTzPetMgr::FTzPetMgr()
{
    guard(FTzPetMgr::FTzPetMgr);
    m_PetLookTable = new PetLookTable("Pets_Ext.dat", DataFolder);
    m_PetValTable = new PetValTable("Pets_Val.dat", DataFolder);
    m_PetExpTable = new PetExpTable("Pets_Exp.dat", DataFolder);
    m_PetAssWogonTable = new PetAssWogonTable("Pet_AssWogon.dat", DataFolder);
    unguard;
}

FTzPetMgr::~FTzPetMgr()
{
    guard(FTzPetMgr::~FTzPetMgr);
    ClearPets();
    delete m_PetLookTable;
    delete m_PetValTable;
    delete m_PetExpTable;
    delete m_PetAssWogonTable;
    m_PetLookTable = nullptr;
    m_PetValTable = nullptr;
    m_PetExpTable = nullptr;
    m_PetAssWogonTable = nullptr;
    unguard;
}

void FTzPetMgr::Tick(FLOAT)
{
    // The pets' actions and growth come with the pet code.
}

void FTzPetMgr::AddPet(FTzPet* Pet, bool bOwn)
{
    if (Pet)
        (bOwn ? MyPets : Pets).AddItem(Pet);
}

void FTzPetMgr::ResetAutoSelected()
{
    for (FTzPet* Pet : Pets)
        Pet->AutoSelected = 0;
    for (FTzPet* Pet : MyPets)
        Pet->AutoSelected = 0;
}

void FTzPetMgr::PurgeSelectActor(AActor* Actor)
{
    if (Actor && SelectActor == Actor)
        SelectActor = nullptr;
}

void FTzPetMgr::FreePet(FTzPet* Pet)
{
    ZkDestroyActor(Pet->Pawn);
    delete Pet;
}

void FTzPetMgr::CheckPurgedMaster(AActor* MasterPawn)
{
    guard(FTzPetMgr::CheckPurgedMaster);
    if (!MasterPawn)
        return;
    for (TArray<FTzPet*>* List : {&Pets, &MyPets})
        for (INT i = List->Num() - 1; i >= 0; i--)
        {
            FTzPet* Pet = (*List)(i);
            if (!Pet->Master || Pet->Master->Pawn != MasterPawn)
                continue;
            List->Remove(i);
            FreePet(Pet);
        }
    unguard;
}

void FTzPetMgr::ClearPets()
{
    guard(FTzPetMgr::ClearPets);
    for (FTzPet* Pet : Pets)
        FreePet(Pet);
    for (FTzPet* Pet : MyPets)
        FreePet(Pet);
    Pets.Empty();
    MyPets.Empty();
    bSummoning = 0;
    unguard;
}
