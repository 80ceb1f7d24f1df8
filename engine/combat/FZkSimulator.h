// Automatic play: hunts the monsters around a centre with the player's arts,
// drinks drugs, meditates, keeps equipment in repair, helps a teammate, walks
// back when it strays, and leaves (or leaves and logs in again) when a danger
// rule fires. One instance, owned by the game manager and ticked by it.
#pragma once

#include "Core.h"

#include "data/SimulatorCondition.h"

class AActor;
class FZkNpc;
class FZkPlayer;
struct WogonDataType;

enum EZkSimState : INT
{
    SIM_Off = 0,
    SIM_Hunt = 1,
    SIM_Rest = 2,
    SIM_Rescan = 3,
    SIM_ZenSit = 4,
    SIM_Travel = 5,
    SIM_HandleExit = 6,
    SIM_Exit = 7,
    SIM_InCity = 8,
};

// A monster that attacked the own player, remembered for Seconds.
struct SimAttacker
{
    FZkNpc* Npc;
    FLOAT Seconds;
};

// A monster no path reaches, skipped for Seconds.
struct SimUnreachableNpc
{
    FZkNpc* Npc;
    FLOAT Seconds;
};

#pragma pack(push, 1)
// One point of a route: the scene and a grid position from the map's start
// corner.
struct TravelPoint
{
    WORD Scene;
    WORD X;
    WORD Y;
};
#pragma pack(pop)
static_assert(sizeof(TravelPoint) == 6);

// A button of the automatic-play bar: kind 1 an item, kind 2 an art.
struct SimBtnInfo
{
    BYTE Kind;
    WORD ID;
};

class ENGINE_API FZkSimulator
{
public:
    enum
    {
        NO_ACTION = 255,
    };
    // Why the automatic play leaves (ExitReason): HP or MP below its
    // percentage, a strong enemy met or attacking, besieged, too few HP or
    // MP medicines.
    enum : BYTE
    {
        REASON_LowHP = 0,
        REASON_LowMP = 1,
        REASON_MeetStrong = 2,
        REASON_AttackedByStrong = 3,
        REASON_Besieged = 4,
        REASON_FewHPDrugs = 5,
        REASON_FewMPDrugs = 6,
    };
    // The steps of an exit action (HandleStep): try it, wait for its art's
    // cast, rest after it, end it.
    enum : BYTE
    {
        STEP_Try = 0,
        STEP_WaitArt = 1,
        STEP_Rest = 2,
        STEP_End = 3,
    };

    FZkSimulator();
    ~FZkSimulator();
    FZkSimulator(const FZkSimulator&) = delete;
    FZkSimulator& operator=(const FZkSimulator&) = delete;

    // --- Control and tick ---
    void SetOn(bool bOn);
    bool IsOn() const { return bIsOn != 0; }
    SimulatorCondition* GetSimCondition() { return &Condition; }
    void SetCondition(const SimulatorCondition* From);
    void SetSimState(EZkSimState NewState);
    void Tick(FLOAT DeltaSeconds);
    // The danger watch, and the exit action it chose.
    void CheckHandle(FLOAT DeltaSeconds);
    void CheckExit(FLOAT DeltaSeconds);
    // Forgets an actor that goes away, so that no pointer dangles.
    void PurgeSelectActor(AActor* Actor);
    // The server's answer to the skill 9 use of exit action 3.
    void CheckMeCastInnerKungfu(bool bSucceeded);
    void CheckNpcAttackMeDamage(DWORD Damage);
    // A status hurt the own player: in ZenSit the drugs are looked at at once.
    void CheckPlayerStatusDamage();

    // The control's own steps.
    void CheckStrongOnSwitchOn();
    void FindAssistMate(FLOAT DeltaSeconds);
    void ShowAssistMessage(const char* Big5);
    void AgeLists(FLOAT DeltaSeconds);
    void RunState(FLOAT DeltaSeconds);
    void RunHunt(FLOAT DeltaSeconds);
    void CloseQuestTalk();
    void LimitLongCasts(FLOAT DeltaSeconds);
    void WatchDangers();
    void HandleExitAction(FLOAT DeltaSeconds);
    bool WalkToRallyFirst();
    void StartExitAction();
    bool UseExitItem();
    void EndExitAction();
    void RestAfterExitAction();
    void CountLowDrugs();

    // The first three bytes are read by the login lobby and the relogin.
    BYTE ReloginPending{};
    BYTE ReloginDelay{};
    // Switched on. Named bIsOn: the operation callers use is IsOn().
    BYTE bIsOn{};
    EZkSimState State{SIM_Off};
    SimulatorCondition Condition{};
    FZkPlayer* OwnPlayer{};
    FZkNpc* CurrentTarget{};
    FZkNpc* EngagedNpc{};
    FZkNpc* NearestAggressor{};
    TMap<DWORD, FZkNpc*>* NpcMap{};
    FZkNpc* TotemTarget{};
    BYTE OpeningPending[4]{};
    DWORD MaxDamageTaken{};
    TArray<SimAttacker*> AttackerList;
    TArray<SimUnreachableNpc*> UnreachableList;
    BYTE HandleStep{};
    BYTE ExitAction{};
    BYTE GoRallyFirst{};
    BYTE ExitReason{};
    FLOAT ChaseTime{};
    FLOAT IdleTime{};
    TravelPoint RallyTravel{};
    // Per exit action 0, 1, 3, 2, in this order.
    FLOAT ActionCooldown[4]{};
    INT AssistIndex{-1};
    FZkPlayer* AssistPlayer{};
    INT TravelIndex{-1};
    INT TravelCount{};
    TravelPoint* TravelPoints{}; // owned by the caller
    INT StateAfterTravel{};

    // The control's own countdowns.
    FLOAT HandleCountdown{};        // the danger watch, once per second
    FLOAT HandleStepTimer{};        // step 0 once per 0.5 s; step 1's 3 s wait
    FLOAT AssistMessageCountdown{}; // 2 s between assist messages
    FLOAT InnerKungfuTime{};        // how long the own inner art has been activated
    FLOAT ChannelTime{};            // how long the own channel has run

    // --- Hunting and supplies (simhunt) ---
    // Targets and fighting.
    void ScanTarget(FLOAT DeltaSeconds);
    FZkNpc* FindNearestAggroNpc();
    bool IsNpcReachable(FZkNpc* Npc);
    void CheckNpcAttackMe(DWORD NpcID);
    void CheckNpcAttemptToAttackMe(FZkNpc* Npc, FVector Location, bool bShow);
    void CheckPlayerAttackNpc(DWORD RoleID, DWORD NpcID, bool bResetChase);
    void CheckTotemTarget(DWORD NpcID);
    void CheckFightKungfu(FLOAT DeltaSeconds);
    bool AutoTriggerKungfu(WORD SkillID, WogonDataType* Data);
    bool UseSimBtn(SimBtnInfo Btn);

    // Drugs, buffs, meditation, equipment, travel and following.
    bool UseItem(WORD ItemID);
    bool AutoUseMaxHPItem(WORD AmountLimit);
    bool AutoUseMaxMPItem(WORD AmountLimit);
    bool AutoUseMinHPItem(WORD AmountLimit);
    bool AutoUseMinMPItem(WORD AmountLimit);
    bool AutoUseTreaseHPDrug();
    bool AutoUseTreaseMPDrug();
    INT CountHPItem(WORD SmallestAmount);
    INT CountMPItem(WORD SmallestAmount);
    void CheckFightDrug(FLOAT DeltaSeconds);
    void CheckBreakDrugnZen(FLOAT DeltaSeconds);
    void CheckZenSit(FLOAT DeltaSeconds);
    void CheckInsideCity(FLOAT DeltaSeconds);
    void CheckBuff(FLOAT DeltaSeconds, bool bFighting);
    void CheckTravel(FLOAT DeltaSeconds);
    void CheckFollow(FLOAT DeltaSeconds);
    void SetTravelState(TravelPoint* Route, INT Count, EZkSimState After);
    void CheckTravelMap(WORD Scene, WORD GridX, WORD GridY);
    void CheckEquipPre(BYTE Part);
    void CheckPetEquipPre();

    // The steps these share.
    void ApproachNpc(FZkNpc* Npc);
    void TravelBackToCentre(EZkSimState After);
    bool IsUnreachable(const FZkNpc* Npc) const;
    void AddUnreachable(FZkNpc* Npc);
    bool PassesLevelFilter(const FZkNpc& Npc) const;
    bool InHuntSquare(const FZkNpc& Npc) const;
    void TakeNewTarget(FZkNpc* Npc);
    void ForgetDeadTargets(FLOAT DeltaSeconds);
    void KeepApproaching(FLOAT DeltaSeconds);
    FZkNpc* HelperTarget() const;
    bool ScanSquare(FZkNpc*& Candidate);
    bool ScanTeamTargets(FZkNpc*& Candidate);
    bool ExitCooldownRunning(BYTE Action) const;
    void StartStrongExit(INT Rule, BYTE Reason);
    void OfferAggressor(FZkNpc* Npc);
    void NoteAttacker(FZkNpc* Npc);
    // Empty the lists, freeing their entries.
    void ClearAttackers();
    void ClearUnreachables();
    bool TryArt(WORD ArtID);
    void WaitForCast();
    bool TryOwnNeeds();
    bool TryAttackArts();
    void TryAssistArts();
    bool TryFightRule(bool bHP, INT Rule);
    bool TryRestRule(bool bHP, bool& bNeeded);
    bool SummonPet();
    bool TrySelfBuffs();
    void TryPeriodicArts();
    void UseFood();
    bool QualifiesForUpkeep(const struct _ZK_ItemDataType& Item, bool bWeapon) const;
    void EndTravel();
    INT NearestTravelPoint() const;

    // The scan's countdowns and the pawn place its stuck watch compares.
    FLOAT EngagedForgetTimer{1.5f};
    FLOAT FightStartTimer{};
    FLOAT FullScanTimer{};
    FLOAT ApproachStuckTime{};
    FLOAT SinceMoveTime{};
    FVector ScanPawnPos{};
    // The interval timers of the rotation and the supplies.
    FLOAT KungfuTimer{};
    FLOAT FightDrugTimer{};
    FLOAT RestDrugTimer{};
    FLOAT ZenTimer{};
    FLOAT CityTimer{};
    FLOAT PetTimer{};
    FLOAT BuffTimer{};
    FLOAT PeriodicTimer{};
    FLOAT FoodTimer{};
    // The route's walk: its countdown, stuck watch and the scene last seen.
    FLOAT TravelTimer{};
    FLOAT TravelStuckTime{};
    FVector TravelPawnPos{};
    WORD TravelScene{};
    FLOAT FollowTimer{};
    // --- end Hunting and supplies ---
};
