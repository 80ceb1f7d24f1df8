// The combat and team manager: its combat tables, the fight target, the
// ground-targeted martial art in waiting, the team, the duel and the cast
// bar.
#pragma once

#include "Core.h"

#include "combat/CombatTables.h"
#include "combat/MartialTreeTables.h"
#include "combat/LearnedMartialTypes.h"
#include "combat/WogonDataType.h"
#include "roles/status/FZkStatusArray.h"

class AActor;
class APawn;
class FZkDevice;
class FZkNpc;
class FZkPlayer;
class UCanvas;
class UTexture;
struct _ZK_RoleOnlineData;

enum ECastBarType : INT
{
    ECBT_None = 0,   // a channel bar: counts down the art's channel status
    ECBT_Kungfu = 1, // a preparation bar
};

// Whose values a martial formula is evaluated with.
enum EPetNdxType : INT
{
    EPNT_CurrentPet = 0,
    EPNT_SummonPet = 1,
    EPNT_None = 2, // no role or pet values, level 0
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
    // Clears the fight state for a new login; the data stays loaded.
    void Reset();
    // Draws the cast bar and the forced-ground-click notice on the HUD
    // canvas, once a frame after the world.
    void Draw(UCanvas* Canvas);

    // The data files, read once by the constructor in this order.
    void LoadWogonData();
    void LoadWogonBook();
    void LoadStatusData(const char* FileName);
    void LoadStrengthenRibbonData(const char* FileName);

    // The martial art's record, or null; the run-time bytes of a record
    // change when the learned lists are applied.
    WogonDataType* GetWogonData(WORD WogonID);
    WogonDataType* GetWogonDataByIndex(WORD Position);
    INT GetWogonDataCount() const;
    // The numeric field of a designers' column (1 to 101), zero-extended;
    // -1 for no record, another column or a text column.
    static INT GetWogonDataValueByColumn(const WogonDataType* Record, INT Column);
    bool IsPetWogon(WORD WogonID);
    // The art IDs of a long-cooldown group (1 to 20), in file order.
    const TArray<WORD>* GetLongCoolDownGroup(INT Group) const;
    const StatusDataType* GetStatusData(WORD StatusID) const;
    // Only statuses 243 and 217 may pause their countdown.
    static bool IsCanPauseCountDownStatus(WORD StatusID);
    const StrengthenRibbonDataType* GetStrengthenRibbonData(BYTE RibbonID) const;
    BYTE GetStrengthenRibbonDataCount() const;
    const WogonBookType* GetWogonBookData(WORD BookID) const;

    // The value of a formula of "Wogon2.dat" for an art; OutValue gets the
    // unrounded value. 0 for a missing art, formula or role record.
    INT CountMartialValue(WORD WogonID, WORD FactorID, BYTE AddLevel, bool bFixedLevel, EPetNdxType PetNdx,
                          double* OutValue);
    // The art's parameters at its learned level raised by AddLevel, from
    // Record or else the art's own record (bMostAdvanced: the most advanced
    // learned rank of its chain); 0 without a record.
    INT GetMartialPoint(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetEffectRange(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetAttackDistance(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetHitProbability(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetCostHP(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetCostMP(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetCostSP(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetHurtValue(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetWogonCommonCD(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetWogonIndependentCD(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetChannelTime(WORD WogonID, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    // Milliseconds; bBase: unscaled by the charge speed.
    INT GetPrepareTime(WORD WogonID, bool bBase, BYTE AddLevel, WogonDataType* Record, bool bMostAdvanced);
    INT GetStatusActiveTime(WORD WogonID, bool bBase, BYTE AddLevel, WogonDataType* Record,
                            bool bMostAdvanced);
    INT GetNPCPrepareTime(WORD WogonID);

    // The learned lists (built with the learned arts): the own role's level
    // of an art (-1 not learned), a pet's, and the most advanced learned rank
    // of the art's chain.
    INT GetLearnedWogonLVByID(WORD WogonID);
    INT GetPetLearnedWogonLVByID(WORD WogonID, EPetNdxType PetNdx);
    void GetMostAdvancedWogonIDData(WORD WogonID, WORD& OutID, WogonDataType** OutRecord,
                                    WogonDataType* Record);
    // Marks an art and every higher rank of its chain with the own learned
    // list's entry (0 unmarks); the pets' marks likewise.
    void SetLearnedWogonNdx(WORD WogonID, BYTE Position);
    void ClearLearnedWogonNdx();
    void UpdateLearnedWogonAmount();
    INT GetLearnedWogonAmount() const { return LearnedWogonAmount; }
    void SetPetLearnedWogonNdx(WORD WogonID, BYTE Position, EPetNdxType PetNdx);
    void ClearPetLearnedWogonNdx(EPetNdxType PetNdx);
    // The learned entry of an art (a gem in slot 15, an activity or fate art
    // included); empty when not learned.
    _ZK_MartialType GetLearnedWogonByID(WORD WogonID);
    INT GetLearnedWogonLVPercentByID(WORD WogonID);
    void GetMostLowLevelWogonIDData(WORD WogonID, WORD& OutID, WogonDataType** OutRecord,
                                    WogonDataType* Record);
    WORD GetPreRankWogonID(WORD WogonID);
    DWORD GetRoleMaxMartialPoint() const;

    // The learning requirements, one at a time: the result and (bMakeText)
    // the requirement's text.
    enum ELearnWogonLimit : INT
    {
        ELWL_Level = 0,
        ELWL_PreWogon = 1,
        ELWL_Attribute = 2,
        ELWL_PreRank = 3,
        ELWL_Class = 4,
        ELWL_Exclusive1 = 5,
        ELWL_Exclusive4 = 8,
    };
    enum ELearnWogonLimitResult : INT
    {
        ELWR_Invalid = 0,
        ELWR_None = 1, // the art has no such requirement
        ELWR_Passed = 2,
        ELWR_Failed = 3,
    };
    ELearnWogonLimitResult IsPassLearnWogonLimit(WORD WogonID, ELearnWogonLimit Limit, FString& Text,
                                                 bool bMakeText);
    bool IsPassAllLearnWogonLimit(WORD WogonID);

    // The skill gate: checks whether the art may be used now, says why not
    // (bShowMsg) and sends the request; true when one was sent.
    bool TriggerKungfu(WORD WogonID, bool bShowMsg, bool bAtTargetGround);
    bool IsHPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg);
    bool IsMPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg);
    bool IsSPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg);
    bool IsKDEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg);
    bool IsFPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg);
    bool IsFitDistanceToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg);

    // Fight requests to the server.
    void TriggerFight(BYTE Kind, DWORD TargetID);
    void StopFight();
    // Starts charging the charged art (the other-skill button).
    void PowerUpKungfu();

    // Ground targeting.
    void SetClickGroundStatus(BYTE Status, WORD KungfuID, BYTE Level, WORD ActivityID);
    bool IsClickGroundMode() const { return ClickGroundStatus == CLICKGROUND_Waiting; }
    BYTE GetClickGroundStatus() const { return ClickGroundStatus; }
    WORD GetClickGroundKungfuID() const { return ClickGroundKungfuID; }
    WORD GetClickGroundActivityID() const { return ClickGroundActivityID; }
    void SendClickGroundKungfu(WORD X, WORD Y);

    // Searches of the scene's roles; null for an unknown ID.
    FZkPlayer* SearchPlayer(DWORD RoleID);
    FZkNpc* SearchNpc(DWORD NpcID);
    FZkDevice* SearchDevice(DWORD DeviceID);
    // The team member's place among the members, or -1.
    INT SearchTeammateIndex(DWORD RoleID) const;
    // The roster reports a role coming online and leaving.
    void NotifyPlayerOnline(DWORD RoleID);
    void NotifyPlayerOffline(DWORD RoleID);

    // Team.
    INT GetTeamMemberCount() const { return PartyMemberCount; }
    DWORD GetTeamMemberID(INT Index) const;
    void ClearTeamMember(INT Flag);
    APawn* GetFollowTargetPawn() const { return FollowTargetPawn; }
    void StopFollowingTeamMember();

    // Duel.
    bool IsInDuel() const { return DuelOpponentID != 0; }
    void DestroyDuelFlag();

    // Cast bar: opens it for Time seconds or the art's preparation or
    // channel time, or (bVisible false) lets it fade out.
    void SetCastBarVisible(bool bVisible, WORD WogonID, FLOAT Time, bool bEventBar, ECastBarType Type);
    BYTE GetBarState() const { return bBarVisible; }
    bool IsTimeOut() const { return bBarVisible && BarElapsed >= BarTotal; }

    FLOAT GetFlagrantCrimeSurplusSec() const { return FlagrantCrimeSurplusSec; }
    void SetFlagrantCrimeSurplusSec(FLOAT Seconds) { FlagrantCrimeSurplusSec = Seconds; }

    // "1天2時3分4秒" and shorter forms, from the largest unit that is not 0.
    static FString SecondsToDayHourMinSec(double Seconds, bool bFraction);
    bool TriggerDamageLv(BYTE, bool) { return true; }
    INT GetWogonFactor(WORD, BYTE) { return 1; }

    // The most martial arts the own role may learn.
    DWORD GetRoleMaxMartialNum() const;
    // The charged art being charged; 0 none.
    WORD GetKungfuID() const { return KungfuID; }

    // The NPC relays: the NPC found by its ID gets the entry of the same
    // meaning; an unknown ID is skipped.
    void SetNpcDeath(DWORD NpcID);
    void SetNpcDramaAnim(DWORD NpcID, BYTE Anim);
    // The life of an NPC, the current one with the time of its arrival.
    void SetNpcCurHP(DWORD NpcID, DWORD Life);
    void SetNpcMaxHP(DWORD NpcID, DWORD Life);
    void NpcRemoveStatus(DWORD NpcID, WORD StatusID);

    static constexpr INT CONST_LONGCOOLDOWN_WOGON_MAPTABLE_ARRAYSIZE = 20;
    static constexpr INT SkillCDGroup_MAX = 20;
    static const WORD LongCoolDownWogonMapTable[CONST_LONGCOOLDOWN_WOGON_MAPTABLE_ARRAYSIZE];

    FZkStatusArray OwnStatus;
    FZkBadStatusArray OwnBadStatus;
    FZkGoodStatusArray OwnGoodStatus;
    FZkStatusArray PetStatus;
    FZkStatusArray TeamStatus[MAX_TEAM_MEMBERS];
    FZkBadStatusArray TeamBadStatus[MAX_TEAM_MEMBERS];

    TriggerLimitTable* m_TriggerLimitTable{};
    TotemTable* m_TotemTable{};
    UltraAttackTable* m_UltraAttackTable{};
    StatusValueTable* m_StatusValueTable{};
    MartialTreeTable* m_MartialTreeTable{};
    PetMartialTreeTable* m_PetMartialTreeTable{};
    FuncFactorTable* m_FuncFactorTable{};
    StatusDataTable* m_StatusDataTable{};
    WogonDataTable* m_WogonDataTable{};
    StrengthenRibbonTable* m_StrengthenRibbonTable{};
    TArray<WogonBookType> WogonBooks;
    TArray<WORD> LongCoolDownGroups[SkillCDGroup_MAX];
    INT LearnedWogonAmount{};
    INT CurPetLearnedSlot{};
    INT SummonPetLearnedSlot{};
    WORD KungfuID{};

    BYTE ClickGroundStatus{};
    WORD ClickGroundKungfuID{};
    BYTE ClickGroundLevel{};
    WORD ClickGroundActivityID{};
    INT PartyMemberCount{};
    DWORD TeamMemberIDs[MAX_TEAM_MEMBERS]{};
    BYTE TeamMemberOnline[MAX_TEAM_MEMBERS]{};
    FLOAT TeamMemberOfflineTime[MAX_TEAM_MEMBERS]{};
    WORD OfflineRemovalTime = 3600;
    BYTE bRequesting{};
    FLOAT RequestTimer{};
    APawn* FollowTargetPawn{};
    FLOAT FollowTimer{};
    DWORD FollowedMemberID{};
    BYTE PrivateMode{};
    DWORD DuelOpponentID{};
    AActor* DuelFlag{};
    BYTE DuelFlagState{};
    FLOAT DuelFlagTime = -1.f;
    FLOAT DuelFlagBaseHeight{};
    BYTE bInDuel{};
    FLOAT DuelCountdownTime = -1.f;
    BYTE DuelCountdownSeconds{};
    FLOAT FlagrantCrimeSurplusSec{};
    DWORD MarkedNpcID{};
    FLOAT MarkedNpcTimer{};

    // Cast bar.
    BYTE bBarVisible{};
    BYTE bBarClosing{};
    BYTE bBarEventBar{};
    BYTE bBarChannel{};
    FLOAT BarElapsed{};
    FLOAT BarTotal{};
    UTexture* BarBackground{};
    UTexture* BarFill{};
    UTexture* BarHead{};
    UTexture* BarPlate{};
    UTexture* BarIcon{};
    FString BarCaption;

private:
    // The parts of the skill gate.
    bool TriggerFateKungfu(WORD WogonID, WogonDataType* Art, bool bShowMsg);
    bool SendKungfuToTarget(WORD WogonID, const WogonDataType& Art, WORD AdvancedID, WogonDataType* Advanced,
                            bool bShowMsg, bool bAtTargetGround);
    bool SendAtTarget(BYTE Request, WORD WogonID, DWORD TargetID, WORD AdvancedID, WogonDataType* Advanced,
                      bool bShowMsg);
    bool SelfCast(WORD WogonID, const WogonDataType& Art);
    bool HelpsRole(const FZkPlayer& Target);
    bool MoveToTarget(WORD WogonID, WORD AdvancedID, WogonDataType* Advanced, bool bShowMsg);
    void TickCastBar(FLOAT DeltaSeconds);
    void HideCastBar();
    void TickFollow(FLOAT DeltaSeconds);
    void TickDuel(FLOAT DeltaSeconds);
    void TickTeam(FLOAT DeltaSeconds);
    void DrawCastBar(UCanvas* Canvas);
    void LoadCastBarTextures();
    // The record a getter works on (see GetMartialPoint), with the ID it
    // evaluates.
    WogonDataType* GetterRecord(WORD& WogonID, WogonDataType* Record, bool bMostAdvanced, bool bAdvancedID);
    INT FactorValue(WORD WogonID, WORD WogonDataType::*Field, BYTE AddLevel, WogonDataType* Record,
                    bool bMostAdvanced, bool bAdvancedID = false);
};
