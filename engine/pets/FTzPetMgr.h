// The pets of the scene (the own ones and the others'), their tables and
// the summoning state.
#pragma once

#include "Core.h"

#include "pets/PetTables.h"

class AActor;
class FTzPet;

class ENGINE_API FTzPetMgr
{
public:
    FTzPetMgr();
    ~FTzPetMgr();
    FTzPetMgr(const FTzPetMgr&) = delete;
    FTzPetMgr& operator=(const FTzPetMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Adds a pet to the scene's pets (bOwn: to the own pets); the manager
    // owns it.
    void AddPet(FTzPet* Pet, bool bOwn);
    TArray<FTzPet*>& GetPetList() { return Pets; }
    void ResetAutoSelected();
    // Forgets a destroyed actor that a pet had chosen.
    void PurgeSelectActor(AActor* Actor);
    // Removes and frees the pets whose master's pawn was destroyed.
    void CheckPurgedMaster(AActor* MasterPawn);
    // Destroys every pet of both lists and clears the summoning state.
    void ClearPets();

    PetLookTable* m_PetLookTable{};
    PetValTable* m_PetValTable{};
    PetExpTable* m_PetExpTable{};
    PetAssWogonTable* m_PetAssWogonTable{};
    TArray<FTzPet*> Pets;   // the pets of the scene
    TArray<FTzPet*> MyPets; // the own pets
    BYTE SelectedPet{};     // 1 to 3
    BYTE bSummoning{};
    BYTE bBlocking{}; // tested before early local moves
    AActor* SelectActor{};

private:
    static void FreePet(FTzPet* Pet);
};
