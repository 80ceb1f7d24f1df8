// The combat and team manager: its combat tables, the fight target, the
// ground-targeted martial art in waiting, the team, the duel and the cast
// bar.
#pragma once

#include "Core.h"

#include "combat/MartialTreeTables.h"
#include "combat/CombatTables.h"

class AActor;
class APawn;

// A martial art as the fight code knows it (read from "wogon1.DAT" by the
// fight code).
struct WogonDataType
{
    WORD ID;
    BYTE Kind;
    BYTE AreaKind;
    WORD EffectRange;
    WORD AttackDistance;
    // Byte 413 of the record: while the art waits for its ground point, the
    // approach over the terrain is walked in a straight line.
    BYTE bStraightApproach = 0;
};

enum ECastBarType : INT
{
    ECBT_None = 0,
    ECBT_Kungfu = 1,
};

class ENGINE_API FZkFightMgr
{
public:
    enum
    {
        MAX_TEAM_MEMBERS = 6,
        CLICKGROUND_Waiting = 1, // a click-ground martial art waits for its point
    };
    // Kinds of fight targets.
    enum
    {
        FIGHT_Npc = 0,
        FIGHT_Player = 1,
        FIGHT_Device = 2,
        FIGHT_Totem = 4,
        FIGHT_Pet = 5,
    };

    FZkFightMgr();
    ~FZkFightMgr();
    FZkFightMgr(const FZkFightMgr&) = delete;
    FZkFightMgr& operator=(const FZkFightMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Clears the fight state for a new login.
    void Reset();
    // Reads the status definitions (the constructor, with "Status.dat").
    void LoadStatusData(const char* FileName);

    // The martial art's record, or null.
    const WogonDataType* GetWogonData(WORD SkillID);
    // The status definition of "Status.dat", or null for an unknown ID.
    const StatusDataType* GetStatusData(WORD StatusID) const;
    // The effect range and the attack distance of the martial art at that
    // level, from Record or else from the art's own record; 0 without one.
    INT GetEffectRange(WORD SkillID, BYTE Level, const WogonDataType* Record, bool bMostAdvanced);
    INT GetAttackDistance(WORD SkillID, BYTE Level, const WogonDataType* Record, bool bMostAdvanced);

    // Fight target.
    void TriggerFight(BYTE Kind, DWORD ID);
    void StopFight();
    bool IsFighting() const { return FightTargetID != 0; }

    // Ground targeting.
    void SetClickGroundStatus(BYTE Status, WORD KungfuID, BYTE Level, WORD ActivityID);
    bool IsClickGroundMode() const { return ClickGroundStatus == CLICKGROUND_Waiting; }
    WORD GetClickGroundKungfuID() const { return ClickGroundKungfuID; }
    WORD GetClickGroundActivityID() const { return ClickGroundActivityID; }
    FLOAT GetClickGroundMinRange() const { return ClickGroundMinRange; }
    FLOAT GetClickGroundMaxRange() const { return ClickGroundMaxRange; }
    void SendClickGroundKungfu(WORD X, WORD Y);

    // Team.
    INT GetTeamMemberCount() const { return PartyMemberCount; }
    DWORD GetTeamMemberID(INT Index) const;
    void ClearTeamMember(INT Flag);
    APawn* GetFollowTargetPawn() const { return FollowTargetPawn; }
    void StopFollowingTeamMember();

    // Duel.
    bool IsInDuel() const { return DuelOpponentID != 0; }
    void DestroyDuelFlag();

    // Cast bar.
    void SetCastBarVisible(bool bVisible, WORD KungfuID, FLOAT Seconds, bool bReverse, ECastBarType Type);
    BYTE GetBarState() const { return bCastBarShown; }

    TriggerLimitTable* m_TriggerLimitTable{};
    TotemTable* m_TotemTable{};
    UltraAttackTable* m_UltraAttackTable{};
    StatusValueTable* m_StatusValueTable{};
    MartialTreeTable* m_MartialTreeTable{};
    PetMartialTreeTable* m_PetMartialTreeTable{};
    FuncFactorTable* m_FuncFactorTable{};
    StatusDataTable* m_StatusDataTable{};

    // Martial arts of "wogon1.DAT", loaded by the fight code.
    TArray<WogonDataType> WogonData;

    BYTE FightTargetKind{};
    DWORD FightTargetID{};
    BYTE ClickGroundStatus{};
    WORD ClickGroundKungfuID{};
    BYTE ClickGroundLevel{};
    WORD ClickGroundActivityID{};
    FLOAT ClickGroundMinRange{};
    FLOAT ClickGroundMaxRange{};
    INT PartyMemberCount{};
    DWORD TeamMemberIDs[MAX_TEAM_MEMBERS]{};
    APawn* FollowTargetPawn{};
    DWORD FollowedMemberID{};
    DWORD DuelOpponentID{};
    AActor* DuelFlag{};
    BYTE DuelFlagState{};
    BYTE bCastBarShown{};
    WORD CastBarKungfuID{};
    FLOAT CastBarSeconds{};
    ECastBarType CastBarType{};
};
