// The pets of the scene (the own ones and the others'), their tables and
// the summoning state.
#pragma once

#include "Core.h"

#include "pets/PetTables.h"
#include "pets/VORN_Pet_Data.h"

class AActor;
class FTzPet;
class FZkPlayer;
struct WogonDataType;

// The own pet's commands.
enum PetCommandType : INT
{
    PETCMD_Follow = 1,
};

class ENGINE_API FTzPetMgr
{
public:
    FTzPetMgr();
    ~FTzPetMgr();
    FTzPetMgr(const FTzPetMgr&) = delete;
    FTzPetMgr& operator=(const FTzPetMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // A new session's fresh start of the pets.
    void Reset();
    // The server's moves of a pet: a walk to the second of two points (X, Y
    // pairs from the scene's start corner) at a speed index, and a stop at a
    // point on a floor.
    void PetRcvMove(DWORD PetID, BYTE SpeedIndex, const WORD Points[4], BYTE Unused);
    void PetRcvStop(DWORD PetID, const WORD Point[2], BYTE FloorID);
    // Adds a pet to the scene's pets (bOwn: to the own pets); the manager
    // owns it.
    void AddPet(FTzPet* Pet, bool bOwn);
    TArray<FTzPet*>& GetPetList() { return Pets; }
    // The current and the summoned pet's slot: 1 to 3 with a pet, the slot
    // + 3 for an empty one, 7 for none.
    BYTE GetCurrentPetSlot();
    BYTE GetSummonPetSlot();
    void ResetAutoSelected();
    // The pet record of the current and of the summoned slot when that
    // slot holds a pet, else null.
    VORN_Pet_Data* GetCurrentPetSlotPet();
    VORN_Pet_Data* GetSummonPetSlotPet();
    // Calls out the current pet (the skill bar's button; the argument is 0).
    void CallOutPet(INT Mode);
    // Milliseconds of a pet art's preparation for the current (0) or the
    // summoned pet (1); 0 without the art's record.
    INT GetPetWogonPrepareTime(INT PetNdx, bool bMostAdvanced, WORD WogonID, BYTE AddLevel,
                               WogonDataType* Record, bool bFixedLevel);
    // Forgets a destroyed actor that a pet had chosen.
    void PurgeSelectActor(AActor* Actor);
    // Removes and frees the pets whose master's pawn was destroyed.
    void CheckPurgedMaster(AActor* MasterPawn);
    // Destroys every pet of both lists and clears the summoning state.
    void ClearPets();
    // The pet of that master, or null.
    FTzPet* SearchPet(DWORD MasterID);
    // The NPC that accompanies a player who came into sight.
    void InsertNpc(DWORD MasterID, WORD NpcID);
    // The NPC that follows a player, found by its master's role ID.
    FTzPet* SearchNpc(DWORD MasterID);
    // The own role's following NPC of that type, for Minutes minutes.
    void SummonNpc(DWORD MasterID, WORD Type, BYTE Minutes);
    void RetrieveNpc(DWORD MasterID, BYTE Kind);
    // Pets waiting for this master bind to it.
    void CheckMasterAppear(DWORD MasterID, FZkPlayer* Master);
    // Hides or shows the pet of that master, and the NPC that follows that
    // player.
    void SetPetHidden(DWORD MasterID, bool bHidden);
    void SetNpcHidden(DWORD MasterID, bool bHidden);
    // The pet AI's view of the fight (target kinds of FTarget: 1 player,
    // 2 NPC, 5 pet, 6 totem): the own pet's enemy, an attacker of the own
    // player or pet, the enemy the master attacks; and the own pet's
    // commands (1: follow, forgetting its enemies).
    void CheckPetAttackEnemy(DWORD PetID, BYTE TargetKind, DWORD TargetID, bool bReset);
    void CheckEnemyAttackUs(BYTE AttackerKind, DWORD AttackerID);
    void CheckMasterAttackEnemy(BYTE TargetKind, DWORD TargetID);
    void UsePetCommand(PetCommandType Command);

    // Seconds left of the own following NPC.
    FLOAT FollowNpcTime{};
    PetLookTable* m_PetLookTable{};
    PetValTable* m_PetValTable{};
    PetExpTable* m_PetExpTable{};
    PetAssWogonTable* m_PetAssWogonTable{};
    // The pet looks the player owns (1 = owned), by look number, and the
    // look number of an item's look key (its AtkRankID).
    enum
    {
        PET_LOOKS = 1281,
    };
    BYTE PetLookOwned[PET_LOOKS]{};
    TMap<WORD, WORD> PetLookByItemKey;
    TArray<FTzPet*> Pets;   // the pets of the scene
    TArray<FTzPet*> MyPets; // the own pets
    BYTE SelectedPet{};     // 1 to 3: the current pet's slot
    // The pet records of slots 1 to 3, and the summoned slot (1 to 3, 0
    // none).
    VORN_Pet_Data PetSlots[3]{};
    BYTE SummonSlot{};
    // Set while a pet page an item opened waits for the item's answer.
    BYTE bPetItemPending{};
    WORD PetMaxHP[3]{}; // per slot
    BYTE bSummoning{};
    BYTE bBlocking{}; // tested before early local moves
    // --- What the item use reads and writes: the own pets (records with a
    // pet), whether a pet change is in progress, and the mark set while a
    // pet page of the item use works.
    INT GetMyPetCount() const;
    bool PetModifying() const;
    BYTE bItemPageBusy{};
    AActor* SelectActor{};
    // The own summoned pet's pawn; null while no pet is out.
    AActor* MyPetPawn{};

private:
    static void FreePet(FTzPet* Pet);
};
