// The combat and team manager: its combat tables, the fight target, the
// ground-targeted martial art in waiting, the team, the duel and the cast
// bar.
#pragma once

#include "Core.h"

#include "combat/CombatTables.h"
#include "combat/MartialTreeTables.h"
#include "combat/TeamMember.h"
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
struct ZkInnerKungfuTargetData;
enum ZkFightQueueType : DWORD;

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

    // --- Martial arts: pets' learning requirements, the tooltips' numbers
    // and texts, and the ranged special attack (arts).
    ELearnWogonLimitResult IsPetPassLearnWogonLimit(WORD WogonID, ELearnWogonLimit Limit, FString& Text,
                                                    bool bMakeText, EPetNdxType PetNdx);
    bool IsPetPassAllLearnWogonLimit(WORD WogonID, EPetNdxType PetNdx);
    // Up to six numbers of an art from its parameter codes, at the learned
    // level or (AddLevel not 0) at level AddLevel.
    void GetWogonDescParms(WORD WogonID, TArray<DOUBLE>& Out, INT AddLevel, EPetNdxType PetNdx);
    // An art's tooltip template with its placeholders filled from Parms;
    // bHideDollar drops the "$" sections, else only their marks.
    FString DecodeWogonDescriptionStr(WORD WogonID, FString Template, const TArray<DOUBLE>& Parms,
                                      bool bHideDollar, EPetNdxType PetNdx);
    static FString DecodeStatusDescriptionStr(FString Template, const TArray<DWORD>& Values,
                                              bool bHideDollar);
    // A received ranged special attack of a role: the list goes to the
    // role's fight queue, or is freed when no player has that ID.
    void PlayerSpRangeAttack(DWORD RoleID, TArray<ZkInnerKungfuTargetData*>* Targets, ZkFightQueueType Queue);
    // A pet's learned entry of an art (empty when not learned); the marks
    // follow a change of the pet slot on the next query.
    VORN_Pet_Wugon GetPetLearnedWogonByID(WORD WogonID, EPetNdxType PetNdx);
    void UpdateNowUsePetLearnedNdx(EPetNdxType PetNdx, INT PetSlot);
    void GetPetMostAdvancedWogonIDData(EPetNdxType PetNdx, WORD WogonID, WORD& OutID,
                                       WogonDataType** OutRecord, WogonDataType* Record);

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
    // The team member's place among the members, or -1; its data, or null.
    INT SearchTeammateIndex(DWORD RoleID) const;
    FZkTeamMember* SearchTeammateData(DWORD RoleID);
    // The roster reports a role coming online and leaving.
    void NotifyPlayerOnline(DWORD RoleID);
    void NotifyPlayerOffline(DWORD RoleID);

    // Team requests of the player (the GUI package calls them).
    void TeamRequestOther(DWORD RoleID);
    void JoinRequestOther(DWORD RoleID);
    void JoinRequestOtherBySearch(DWORD RoleID);
    void LeaveTeam();
    void DemoteFromLeader();
    void DisbandTeam();
    void UninviteTeamMember(INT Index);
    void PromoteToLeader(INT Index);
    // The server's questions: a yes/no box, or the answer at once.
    void TeamRequest(DWORD InviterID);
    void JoinRequest(DWORD RequesterID);
    void JoinRequestBySearch(DWORD RequesterID);
    void TeamTeleportAsk(DWORD AskerID, FString& Place);
    void TeamTeleportRespond(DWORD MemberID, BYTE Answer);

    // Member data from the team messages; an ID that is no member changes
    // nothing.
    void AddTeamMember(DWORD RoleID, BYTE Unused, char* Name, bool bOnline, DWORD CurHP, DWORD MaxHP,
                       WORD Level, WORD SceneID, WORD CurMP, WORD MaxMP, _ZK_TeamMemberLook Look);
    void ClearTeamMember(INT bFull);
    void SetTeamMemberHP(DWORD RoleID, DWORD Cur, DWORD Max);
    void SetTeamMemberMP(DWORD RoleID, WORD Cur, WORD Max);
    void SetTeamMemberLv(DWORD RoleID, WORD Level);
    void SetTeamMemberSceneID(DWORD RoleID, WORD SceneID);
    void SetTeamMemberParty(DWORD RoleID, BYTE Party);
    void SetTeamMemberLook(DWORD RoleID, _ZK_TeamMemberLook Look);
    void AddTeamMemberStatus(DWORD RoleID, WORD StatusID);
    void RemoveTeamMemberStatus(DWORD RoleID, WORD StatusID);
    void SetTeamRequesting(bool bOn);
    bool IsTeamRequesting() const { return bRequesting != 0; }

    // Following a member on foot and teleporting to one.
    void FollowTeamMember(INT Index);
    void StopFollowingTeamMember();
    void TraceTpTeamMember(INT Index);
    APawn* GetFollowTargetPawn() const { return FollowTargetPawn; }
    bool IsFollowingTeamMember() const { return FollowTargetPawn != nullptr; }
    const char* GetFollowingTeamMemberName() const;

    // Team getters: the own member's values come from the own role; an index
    // outside 0 to 5 answers as each says.
    INT GetTeamMemberCount() const { return PartyMemberCount; }
    DWORD GetTeamMemberID(INT Index) const;
    const char* GetTeamMemberName(INT Index) const;
    BYTE GetTeamMemberParty(INT Index) const;
    WORD GetTeamMemberLv(INT Index) const;
    WORD GetTeamMemberSceneID(INT Index) const;
    DWORD GetTeamMemberCurHP(INT Index) const;
    DWORD GetTeamMemberMaxHP(INT Index) const;
    WORD GetTeamMemberCurMP(INT Index) const;
    WORD GetTeamMemberMaxMP(INT Index) const;
    FZkStatusArray* GetTeamMemberStatus(INT Index);
    FZkStatusArray* GetTeamMemberBadStatus(INT Index);
    const char* GetTeamMemberNameByID(DWORD RoleID) const;
    bool IsTeamMemberOnline(INT Index) const;
    FLOAT GetTeamMemberOffLineTime(INT Index) const;
    _ZK_TeamMemberLook* GetTeamMemberLook(INT Index);
    bool IsTeamMemberLookChanged(INT Index) const;
    void SetTeamMemberLookChanged(INT Index, bool bChanged);
    bool GetTeamMemberIsMiniType() const { return bTeamMiniType != 0; }
    void SetTeamMemberMiniType(bool bMini) { bTeamMiniType = bMini; }
    void SetTeamExpMode(eTeamExpMode Mode) { TeamExpMode = Mode; }
    eTeamExpMode GetTeamExpMode() const { return TeamExpMode; }
    void SetTeamPrivateMode(BYTE Mode) { PrivateMode = Mode; }
    BYTE GetTeamPrivateMode() const { return PrivateMode; }
    void SetAcceptJoinTeam(BYTE bAccept) { bAcceptJoinTeam = bAccept; }
    BYTE GetAcceptJoinTeam() const { return bAcceptJoinTeam; }
    WORD GetTeamMemberOffLineRemoveTime() const { return OfflineRemovalTime; }
    void SetTeamMemberOffLineRemoveTime(WORD Seconds) { OfflineRemovalTime = Seconds; }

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

    // --- The basic-attack relays: the server's stances, attacks, misses,
    // HP, chases, towers, PK, duel and revival, passed to the role of the
    // ID (an unknown ID is skipped). Attack target kinds: 0 NPC, 1 player,
    // 2 device, 3 pet, 4 totem; stance target kinds: 0 none, 1 player, 2
    // NPC, 3 device, 4 pet, 5 ground point, 6 totem.
    void SetPlayerCurHP(DWORD RoleID, DWORD Value);
    void SetPlayerMaxHP(DWORD RoleID, DWORD Value);
    void SetDeviceCurHP(DWORD DeviceID, DWORD Value);
    void SetDeviceMaxHP(DWORD DeviceID, DWORD Value);
    // The own player's stance also moves the fight ring to the target.
    void SetPlayerFightingStatus(DWORD RoleID, bool bFighting, BYTE TargetKind, DWORD TargetID);
    void SetNpcFightingStatus(DWORD NpcID, bool bFighting, BYTE TargetKind, DWORD TargetID);
    // An attack on an NPC raises its count of hits on the way.
    void PlayerAttackTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind,
                            WORD AttackSpeed, DWORD TargetHPAfter);
    void PetAttackTarget(DWORD PetID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind,
                         WORD AttackSpeed, DWORD TargetHPAfter);
    // Also puts an NPC that fell under the ground back on it.
    void NpcAttackTarget(DWORD NpcID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind,
                         WORD AttackSpeed);
    void PlayerAttackMissTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, WORD AttackSpeed);
    void NpcAttackMissTarget(DWORD NpcID, DWORD TargetID, BYTE TargetKind, WORD AttackSpeed);
    void PetAttackMissTarget(DWORD PetID, DWORD TargetID, BYTE TargetKind, WORD AttackSpeed);
    // A pet's skill attack (on an NPC with target kind 0).
    void PetCastAtkSkill(DWORD PetID, DWORD TargetID, BYTE TargetKind, WORD SkillID, DWORD Damage,
                         WORD Duration, DWORD TargetHPAfter);
    void SetNpcBesiege(DWORD NpcID, DWORD RoleID);
    void SetNpcStopBesiege(DWORD NpcID);
    // Starts preparing an inner art (queue kinds 23 to 28).
    void PlayerActInnerKungfu(DWORD RoleID, DWORD TargetID, WORD SkillID, ZkFightQueueType Kind, bool bFlag);
    void NpcActInnerKungfu(DWORD NpcID, DWORD TargetID, WORD SkillID, ZkFightQueueType Kind, BYTE Extra);
    // Arrow towers: an arrow flying to a player (1) or an NPC (2), and a hit
    // on the main target and the listed players and NPCs; the list is the
    // relay's, freed whatever happens.
    void GuardTowerFireArrow(DWORD DeviceID, BYTE TargetKind, DWORD TargetID, DWORD FlightTime);
    void GuardTowerAttack(DWORD DeviceID, WORD Damage, BYTE TargetKind, DWORD TargetID, BYTE PlayerCount,
                          BYTE NpcCount, TArray<ZkInnerKungfuTargetData*>* Targets);
    void SetPlayerPKStatus(DWORD RoleID, BYTE On);
    // A player's death; Value goes to the player's death as it is (its
    // death spot, 0 for none).
    void SetPlayerDeath(DWORD RoleID, DWORD Value);
    // Another player offers to revive the own player: a yes/no box.
    void PlayerResurrect(DWORD CasterID, WORD WogonID);
    // The online record of a role, or null.
    _ZK_RoleOnlineData* SearchOnlineData(DWORD RoleID);
    // The duel's display: the count-down, the flag at a point, its rise.
    void ReadyToDuel();
    void CreateDuelFlag(FVector Location);
    void MoveUpDuelFlag();

    // --- The martial-art, inner-art and status relays: passed to the role
    // of the ID (an unknown ID is skipped). A relay that takes a target list
    // hands it to the role, or frees it when there is none; the list's counts
    // are used only as far as it holds entries.
    void SetPlayerKungfuStatus(DWORD RoleID, bool bOn, WORD WogonID);
    void PlayerPowerUpKungfu(DWORD RoleID, BYTE Stage);
    // Attack target kinds 0 NPC, 1 player, 2 device; an NPC's count of hits
    // on the way goes up.
    void PlayerKungfuAttackTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, DWORD Damage, WORD SkillID,
                                  BYTE DamageLevel, BYTE EffectByte, BYTE HitKind, WORD AttackSpeed,
                                  DWORD TargetHPAfter);
    void PlayerKungfuAttackMissTarget(DWORD RoleID, DWORD TargetID, BYTE TargetKind, WORD SkillID,
                                      BYTE DamageLevel, WORD AttackSpeed, BYTE EffectByte);
    void PetActInnerKungfu(DWORD PetID, DWORD TargetID, WORD SkillID, ZkFightQueueType Kind);
    void CancelPlayerActInnerKungfu(DWORD RoleID);
    void CancelNpcActInnerKungfu(DWORD NpcID);
    void CancelPetActInnerKungfu(DWORD PetID);
    // Casts: the listed targets are NPCs, players, pets and totems in that
    // order; queue 30 (an attack) raises the NPCs' counts of hits.
    void PlayerCastInnerKungfu(DWORD RoleID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount,
                               BYTE PlayerCount, BYTE PetCount, BYTE TotemCount, BYTE HitKind,
                               WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* Targets,
                               ZkFightQueueType Queue, DWORD TargetHPAfter, DWORD GroundPoint);
    void NpcCastInnerKungfu(DWORD NpcID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount, BYTE PlayerCount,
                            BYTE PetCount, BYTE TotemCount, BYTE HitKind, WORD EffectScale,
                            TArray<ZkInnerKungfuTargetData*>* Targets, ZkFightQueueType Queue,
                            DWORD GroundPoint);
    void PetCastInnerKungfu(DWORD PetID, WORD SkillID, BYTE CastTargetKind, BYTE NpcCount, BYTE PlayerCount,
                            BYTE PetCount, BYTE TotemCount, BYTE HitKind, WORD EffectScale,
                            TArray<ZkInnerKungfuTargetData*>* Targets, ZkFightQueueType Queue,
                            DWORD TargetHPAfter, DWORD GroundPoint);
    // Target kind 2 (an NPC) raises its count of hits.
    void PlayerCastAbsorbKungfu(DWORD RoleID, WORD SkillID, BYTE TargetKind, DWORD TargetID, BYTE Flag,
                                DWORD Value, DWORD TargetHPAfter);
    void NpcCastAbsorbKungfu(DWORD NpcID, WORD SkillID, BYTE TargetKind, DWORD TargetID, BYTE Flag,
                             DWORD Value);
    void PlayerLaunchFlyingInnerKungfu(DWORD RoleID, WORD SkillID, BYTE TargetKind, DWORD Target,
                                       WORD FlightMilliseconds);
    void NpcLaunchFlyingInnerKungfu(DWORD NpcID, WORD SkillID, BYTE TargetKind, DWORD Target,
                                    WORD FlightMilliseconds);
    void PetLaunchFlyingInnerKungfu(DWORD PetID, WORD SkillID, BYTE TargetKind, DWORD Target,
                                    WORD FlightMilliseconds);
    // Area attacks: the first NpcCount targets are NPCs.
    void PlayerUltraAreaEffect(DWORD RoleID, BYTE A, BYTE B, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                               BYTE C, WORD D, TArray<ZkInnerKungfuTargetData*>* Targets);
    void PlayerRangeAttack(DWORD RoleID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE TotemCount,
                           WORD EffectSize, TArray<ZkInnerKungfuTargetData*>* Targets);
    void NpcRangeAttack(DWORD NpcID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE TotemCount,
                        WORD EffectSize, TArray<ZkInnerKungfuTargetData*>* Targets);
    // Target kind 2 (an NPC) raises its count of hits.
    void PlayerUltraAttack(DWORD RoleID, BYTE A, BYTE TargetKind, DWORD TargetID, BYTE B, BYTE C,
                           DWORD Damage, BYTE D, DWORD TargetHPAfter);
    void PlayerChopAttack(DWORD RoleID, BYTE A, BYTE TargetKind, DWORD TargetID, BYTE B, BYTE C, DWORD Damage,
                          BYTE D);
    void PlayerStartTrueAura(DWORD RoleID);
    void PlayerStopTrueAura(DWORD RoleID, BYTE Kind);
    void PlayerActivateSpState(DWORD RoleID, WORD ID);
    void PlayerActivateSpKungfu(DWORD RoleID, WORD ID);
    void PlayerActivateSpItem(DWORD RoleID, WORD ID);
    // The own player's combo states are kept (3 kept as 0); a state of 0
    // plays nothing.
    void PlayerActComboStatus(DWORD RoleID, BYTE Which, BYTE State);
    void PlayerActExtraDamage(DWORD RoleID, DWORD Damage, DWORD TargetHPAfter);
    void PlayerCastChannelKungfu(DWORD RoleID, WORD SkillID, WORD Value, BYTE Kind, DWORD A, DWORD B);
    void PlayerStopChannelKungfu(DWORD RoleID, BYTE Kind);
    // Statuses: only statuses with a record are added; the own player's and
    // the own pet's are mirrored in OwnStatus and PetStatus.
    void PlayerAddStatus(DWORD RoleID, WORD StatusID, FLOAT Seconds, DWORD P1, DWORD P2, DWORD P3, BYTE Slot);
    void PlayerRemoveStatus(DWORD RoleID, WORD StatusID, BYTE Slot);
    void PlayerClearStatus(DWORD RoleID);
    void NpcAddStatus(DWORD NpcID, WORD StatusID);
    void NpcClearStatus(DWORD NpcID);
    void PetAddStatus(DWORD PetID, WORD StatusID, FLOAT Seconds, DWORD P1, DWORD P2, DWORD P3, BYTE Slot);
    void PetRemoveStatus(DWORD PetID, WORD StatusID, BYTE Slot);
    // A status tick shown on the role (kind 0 shows no number).
    void PlayerStatusEffect(DWORD RoleID, WORD StatusID, BYTE Kind, WORD Value, DWORD TargetHPAfter);
    void NpcStatusEffect(DWORD NpcID, WORD StatusID, BYTE Kind, WORD Value, DWORD TargetHPAfter);
    void PetStatusEffect(DWORD PetID, WORD StatusID, BYTE Kind, WORD Value, DWORD TargetHPAfter);
    // The NPC NpcAddStatus marks with status 1810: the tick takes the status
    // off 6 seconds later.
    enum
    {
        MARKED_NPC_ID = 19162,
        MARKED_NPC_STATUS = 1810,
    };
    // The own player's combo states (kind 0 and 1).
    BYTE ComboStates[2]{};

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
    // The team: the first PartyMemberCount places are members.
    INT PartyMemberCount{};
    FZkTeamMember TeamMembers[MAX_TEAM_MEMBERS];
    WORD OfflineRemovalTime = 3600;
    BYTE bRequesting{};
    FLOAT RequestTimer{};
    BYTE bTeamMiniType{};
    APawn* FollowTargetPawn{};
    FLOAT FollowTimer{};
    eTeamExpMode TeamExpMode = ETEM_Alone;
    BYTE PrivateMode{};
    BYTE bAcceptJoinTeam{};
    // Per member place, 0 when that member accepts no teleport; nothing in
    // the client lowers it, so every member accepts.
    BYTE TeleportAccept[MAX_TEAM_MEMBERS] = {1, 1, 1, 1, 1, 1};
    // The team search lists, for the GUI package; the byte before them is 1
    // from construction.
    BYTE TeamSearchHeader = 1;
    TArray<FZkTeamSearchEntry> TeamSearchList;
    TArray<FZkUnteamedEntry> UnteamedList;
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
