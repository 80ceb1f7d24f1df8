// The client's model of pets: the player's three pet slots, the pet tables,
// the live pets and follow NPCs of the scene, the own pet's commands and its
// AI.
#pragma once

#include "Core.h"

#include "data/ExternalTable.h"
#include "pets/FTarget.h"
#include "pets/VORN_Pet_AssWogon_Table.h"
#include "pets/VORN_Pet_Data.h"
#include "pets/VORN_Pet_Exp_Table.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "pets/VORN_Pet_Val_Table.h"

class AActor;
class FTzPet;
class FZkPlayer;
struct WogonDataType;
enum EPetNdxType : INT;

// The own pet's commands.
enum PetCommandType : INT
{
    PETCMD_Attack = 0, // attack the selected target
    PETCMD_Follow = 1, // come back
    PETCMD_Stay = 2,
};

// A slot's state: the slot (1 to 3) when it holds a pet, the slot + 3 when
// it is empty, 7 for a slot byte outside 1 to 3.
enum EGetSlotResult : BYTE
{
    EGSR_Slot1 = 1,
    EGSR_Slot2 = 2,
    EGSR_Slot3 = 3,
    EGSR_EmptySlot1 = 4,
    EGSR_EmptySlot2 = 5,
    EGSR_EmptySlot3 = 6,
    EGSR_NoSlot = 7,
};

class ENGINE_API FTzPetMgr
{
public:
    enum
    {
        SLOTS = 3,
        TAMING_LOOKS = 1280, // look IDs 1 to 1280
        PET_KUNGFUS = 19,
    };

    FTzPetMgr();
    ~FTzPetMgr();
    FTzPetMgr(const FTzPetMgr&) = delete;
    FTzPetMgr& operator=(const FTzPetMgr&) = delete;

    // --- Lifecycle ---
    // A new login's fresh start: slots, flags, pets and AI.
    void Reset();
    // Deletes every pet and follow NPC (level load, reset of all actors).
    void ClearPets();
    void Tick(FLOAT DeltaTime);

    // --- Pet lists ---
    FTzPet* InsertPet(DWORD PetID, WORD ValKey, WORD PetItemID, char* Name, WORD Power, BYTE EnchantLevel,
                      WORD X, WORD Y, BYTE Floor);
    // The follow NPC of a player; replaces the player's previous one.
    FTzPet* InsertNpc(DWORD PlayerID, WORD NpcRow);
    // InsertNpc and the follow time (one for the whole manager).
    void SummonNpc(DWORD PlayerID, WORD NpcRow, BYTE Minutes);
    // Mode 0 at once, 1 fade-out, 2 and 3 flight (with the own NPC's notice).
    void RetrieveNpc(DWORD NpcID, BYTE Mode);
    // Mode 1 fade-out, 3 death, any other at once.
    void RemovePet(DWORD PetID, BYTE Mode);
    FTzPet* SearchPet(DWORD PetID);
    FTzPet* SearchNpc(DWORD NpcID);
    TArray<FTzPet*>& GetPetList() { return PetList; }
    // A player object was created: its waiting pet binds to it.
    void CheckMasterAppear(DWORD PlayerID, FZkPlayer* Player);
    // A player's pawn goes away: its pet waits again, its follow NPC fades.
    void CheckPurgedMaster(AActor* Pawn);
    void ResetAutoSelected();

    // --- Messages applied to pets ---
    // Points: the start and the destination cell (X, Y pairs).
    void PetRcvMove(DWORD PetID, BYTE SpeedKind, WORD* Points, BYTE Floor);
    void PetRcvStop(DWORD PetID, WORD* Point, BYTE Floor);
    void SetPetPower(DWORD PetID, WORD Power);
    void SetPetHidden(DWORD PetID, bool bHidden);
    void SetNpcHidden(DWORD NpcID, bool bHidden);
    void ChangePetName(BYTE Slot, char* Name);
    // The pet of that slot was released for good.
    void BanishPet(BYTE Slot);
    void SetPetEventMark(BYTE Slot, BYTE Mark, BYTE Value);
    bool GetPetEventMark(BYTE Slot, BYTE Mark);
    // Data: 160 bytes, one bit per look ID.
    void RcvAllTamingPetInfo(const char* Data);
    void PetSpit(BYTE Kind);

    // --- Slots and the user interface ---
    VORN_Pet_Data* GetCurrentPetSlotPet();
    VORN_Pet_Data* GetSummonPetSlotPet();
    VORN_Pet_Data* GetSelectPet();
    EGetSlotResult GetCurrentPetSlot();
    EGetSlotResult GetSummonPetSlot();
    BYTE GetMyPetCount();
    bool IsMyPetStandingBy();
    bool IsMyPetReturning();
    // The slot's pet is offered in the secure-trade window.
    bool PetTrading(BYTE Slot);
    // A pet operation is blocked (shows why).
    bool PetModifying();
    // Slot 0: the call-out hotkey's slot; 1 to 3: that slot.
    void CallOutPet(int Slot);
    void UsePetCommand(PetCommandType Command);
    // The look record of a look item; null without the item or the look.
    const VORN_Pet_Look_Table* GetPetLookData(WORD ItemID);
    // The first slot whose look item has that look ID; 0 none.
    BYTE SurInUse(WORD LookID);
    // Dresses a preview actor as a pet item shows it.
    bool CreatePetSpinnyAvatar(AActor* Avatar, WORD ItemID, FLOAT& Height);
    // The player owns the look with that look ID (1 to 1280).
    bool IsLookOwned(WORD LookID) const
    {
        return LookID >= 1 && LookID <= TAMING_LOOKS && TamingFlags[LookID - 1] == 1;
    }

    // --- Pet AI (PetAI) ---
    void CheckEnemyAttackUs(BYTE Kind, DWORD ID);
    void CheckMasterAttackEnemy(BYTE Kind, DWORD ID);
    void CheckPetAttackEnemy(DWORD PetID, BYTE Kind, DWORD ID, bool bResetChase);
    void PurgeSelectActor(AActor* Actor);
    void CheckTravelMap(WORD Scene, WORD X, WORD Y);
    void ResetAIData();
    // Sorts the configured arts into the buff, heal and attack lists.
    void NotifyUpdateKungfuIDs();

    // --- Pet martial-art gates (PetAI) ---
    bool PetTriggerKungfu(WORD ArtID, bool bShowMsg, AActor* Target);
    bool IsPetHPEnoughToTriggerKungfu(EPetNdxType Ndx, WORD ArtID, WogonDataType* Data, bool bShowMsg);
    bool IsPetMPEnoughToTriggerKungfu(EPetNdxType Ndx, WORD ArtID, WogonDataType* Data, bool bShowMsg);
    bool IsPetFitDistanceToTriggerKungfu(EPetNdxType Ndx, WORD ArtID, WogonDataType* Data, bool bShowMsg,
                                         AActor* Target);
    INT GetPetWogonAttackDistance(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data,
                                  bool bMostAdvanced);
    INT GetPetWogonEffectRange(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data,
                               bool bMostAdvanced);
    INT GetPetWogonIndependentCD(EPetNdxType Ndx, WORD ArtID, BYTE Level, WogonDataType* Data,
                                 bool bMostAdvanced);
    INT GetPetWogonPrepareTime(EPetNdxType Ndx, bool bRaw, WORD ArtID, BYTE Level, WogonDataType* Data,
                               bool bMostAdvanced);
    bool bPetMergeWogonIncomp(BYTE SlotA, BYTE SlotB);

private:
    // The pet manager's own helpers.
    bool IsOwnRole(DWORD ID) const;
    void DeletePet(FTzPet* Pet);
    void BindMaster(FTzPet* Pet, FZkPlayer* Player);
    void LoseMaster(FTzPet* Pet);
    void ClearStateBytes();
    BYTE FirstSlotWithPet() const;
    bool SlotHoldsPet(BYTE Slot) const;

public:
    // The player's pet slots: slot n is element n - 1; a slot holds a pet
    // when its PetKind is not 0.
    VORN_Pet_Data PetSlots[SLOTS]{};
    WORD SlotMaxHP[SLOTS]{};
    WORD SlotMaxMP[SLOTS]{};
    BYTE CurrentSlot{}; // selected in the user interface; 0 none
    BYTE SummonSlot{};  // whose pet is summoned; 0 none
    BYTE HotkeySlot{};  // what the call-out hotkey summons; 0 not chosen
    // Further state of the pet messages and the pet window.
    BYTE bRenaming{};       // the rename dialog is open
    BYTE bRefineConfirm{};  // a spirit refinement waits for the confirmation
    WORD NewTamingLookID{}; // the look the pet messages just marked as owned
    // 1 from a new login until the pet messages take it (the one state byte
    // that starts at 1).
    BYTE bFirstPetInfo{};
    BYTE bCallOutPending{};     // a call-out was sent and no reply came yet
    BYTE bPetItemPending{};     // a pet item is locked until its result arrives
    FLOAT FollowNpcTimeLeft{};  // seconds of the timed follow NPC
    FLOAT CallOutPendingTime{}; // seconds since bCallOutPending was set
    CExternalTable<VORN_Pet_Look_Table, WORD>* PetLookTable{};         // "Pets_Ext.dat"
    CExternalTable<VORN_Pet_Val_Table, WORD>* PetValTable{};           // "Pets_Val.dat"
    CExternalTable<VORN_Pet_Exp_Table, WORD>* PetExpTable{};           // "Pets_Exp.dat"
    CExternalTable<VORN_Pet_AssWogon_Table, WORD>* PetAssWogonTable{}; // "Pet_AssWogon.dat"
    // Element n - 1 is 1 when the player owns the look with look ID n.
    BYTE TamingFlags[TAMING_LOOKS]{};

    // --- AI settings (PetAI) ---
    // 0 joins fights by itself; not 0 only on command; 1 also drops a fight
    // with only a candidate left. Written by the user interface.
    INT AIEngageMode{};
    WORD PetKungfuIDs[PET_KUNGFUS]{}; // the configured arts, 0 empty
    BYTE AutoHealHPPercent{};
    BYTE AutoHealMPPercent{};
    WORD AutoUseHPItemID{}; // used by the user interface's automatic pet items
    WORD AutoUseMPItemID{};
    // --- end AI settings ---

    TArray<FTzPet*> PetList;       // every live pet; owned
    TArray<FTzPet*> OrphanPetList; // pets of PetList without a master object; not owned
    TArray<FTzPet*> SummonNpcList; // follow NPCs; owned

    // --- AI state (PetAI) ---
    INT AIState{}; // 0 following, 1 returning, 2 fighting, 3 standing by, 4 stopping
    FTzPet* MyPet{};
    AActor* MyPetPawn{};
    FZkPlayer* MasterPlayer{};
    AActor* MasterPawn{};
    FTarget CommandTarget;
    FTarget AttackTarget;
    FTarget EnemyCandidate;
    INT AIMode{}; // what a fight or a return falls back to: 0 or 3
    TArray<FPetEnemyTarget*> EnemyList;
    FVector StandPoint{};
    FLOAT AttackChaseTime{};
    FLOAT FightTime{};
    FLOAT StopWaitTime{};
    BYTE bChaseReached{};
    FLOAT ChaseDist{};
    INT BuffKungfuCount{};
    WORD BuffKungfuIDs[PET_KUNGFUS]{};
    INT HealKungfuCount{};
    WORD HealKungfuIDs[PET_KUNGFUS]{};
    INT AttackKungfuCount{};
    WORD AttackKungfuIDs[PET_KUNGFUS]{};
    // The values of AIState and AIMode.
    enum
    {
        AI_Following = 0,
        AI_Returning = 1,
        AI_Fighting = 2,
        AI_StandingBy = 3,
        AI_Stopping = 4,
    };
    // The AI steps' own countdowns (seconds). There is one own pet, so one
    // set serves the whole program; ResetAIData leaves them alone.
    FLOAT FollowPlanTimer{};
    FLOAT ReturnMoveTimer{};
    FLOAT ReturnStopTimer{};
    FLOAT StandByTimer{};
    FLOAT ChaseTimer{};
    FLOAT MasterTargetTimer{};
    FLOAT DeadTargetTimer{0.5f};
    FVector StuckLocation{0, 0, 0}; // where the chasing pet stood last
    FLOAT StuckTime{};
    FLOAT AttackRepeatTimer{1.f};
    FLOAT AttackArtTimer{};
    FLOAT BuffArtTimer{};

private:
    void AI_Tick(FLOAT DeltaTime);
    void SetPetAITarget(FTarget Target);
    void CheckFollowing(FLOAT DeltaTime);
    void CheckReturning(FLOAT DeltaTime);
    void CheckStandingBy(FLOAT DeltaTime);
    void CheckFighting(FLOAT DeltaTime);
    void CheckChase(FLOAT DeltaTime);
    void CheckMasterCurrentTarget(FLOAT DeltaTime);
    bool CheckHealKungfu();
    void CheckBuffKungfu(FLOAT DeltaTime);
    void CheckFightKungfu(FLOAT DeltaTime);
    void ChaseTargetActor();
    void CalcChaseTargetDist(FTarget Target);
    void PetTriggerFight(FTarget Target);
    FTarget FindNearestEnemy();
    // The AI's own helpers.
    void ClearEnemyList();
    void NoteEnemy(BYTE Kind, DWORD ID);
    bool IsNearerCandidate(const FTarget& Target) const;
    const FTarget& ChasedTarget() const;
    void CheckStuck(FLOAT DeltaTime);
    bool NeedsHeal(const WogonDataType& Art, AActor*& Target);
    bool ArtStepDue(FLOAT& Timer, FLOAT DeltaTime);
    // One pet martial art on its way to a target actor.
    struct FPetKungfuAim
    {
        WORD ArtID;
        WORD AdvancedID;
        WogonDataType* Advanced;
        bool bShowMsg;
        AActor* Actor;
        bool bSupport;
        BYTE TargetKind;
    };
    bool AimPetKungfu(const FPetKungfuAim& Aim);
    bool SupportGoesToOwnPet(const FZkPlayer& Player) const;
    DWORD OwnPetTargetID() const;
    bool SendPetKungfu(WORD ArtID, DWORD TargetID, BYTE TargetType);
    bool SendPetKungfuAt(const FPetKungfuAim& Aim, DWORD TargetID, BYTE TargetType);
    bool SendPetKungfuOnOwnPet(const FPetKungfuAim& Aim);
    // --- end AI state ---
};
