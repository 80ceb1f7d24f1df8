// The society manager: the player's social world as the server reports it.
// Friends, enemies, the blacklist and fated ones; the sect with master and
// pupils; the player's guild with its members, flags, coffer, applications,
// convening orders and message board; the brief record of every guild and
// alliance on the server; the player's alliance with its warehouse, flags,
// king-alliance and challenge data; the guild salary and the twelve-animals
// game. The receive handlers write into it, the event scripts, the role and
// item managers and the script pages read it. One instance, owned by the
// game manager; every collection is a fixed table inside the object, so
// messages never allocate except in the two arrays.
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h"
#include "society/AllyRecords.h"
#include "society/GuildRecords.h"
#include "society/SocietyOwnRecords.h"
#include "society/SocietyRanks.h"
#include "society/SocietyRecords.h"

class ENGINE_API FXqSocietyMgr
{
public:
    enum
    {
        MAX_FRIENDS = 100,
        MAX_ENEMIES = 50,
        MAX_BLACKS = 200,
        MAX_FATES = 5,
        GUILD_MAX_ID = 7000, // guild IDs 0 to 7,000
        GUILD_MAX_MEMBERS = 33,
        GUILD_MAX_LEVEL = 10,
        GUILD_MSGS = 50,
        MQ_RECORDS = 1501,
        KING_ALLY_STRONGHOLDS = 48,
        ALLY_CHALLENGE_FLAGS = 16,
    };

    FXqSocietyMgr();
    ~FXqSocietyMgr();
    FXqSocietyMgr(const FXqSocietyMgr&) = delete;
    FXqSocietyMgr& operator=(const FXqSocietyMgr&) = delete;

    // Every login of a role: the blacklist is loaded again and everything the
    // server sends again is cleared (see the member table for what stays).
    void Reset();
    // Once a frame: the convening timers, then the challenge evaluation.
    void Tick(FLOAT DeltaSeconds);
    // The trace teleport (SocietyTrace*.cpp): asks how to pay for a teleport
    // to a friend, an enemy, a role, a destination or a team member, or for
    // a call to one's side, and sends it on the answer; ClearTrace drops the
    // request.
    void TraceTeleport(BYTE PartyFlag, BYTE Kind, FString Name);
    void ClearTrace();

    // --- Plain accessors.
    DWORD GetGuildInviter() const { return GuildInviter; }
    void SetGuildInviter(DWORD RoleID) { GuildInviter = RoleID; }
    DWORD GetAllyInviter() const { return AllyInviter; }
    void SetAllyInviter(DWORD RoleID) { AllyInviter = RoleID; }
    DWORD GetEnrollPupilID() const { return EnrollPupilID; }
    void SetEnrollPupilID(DWORD RoleID) { EnrollPupilID = RoleID; }
    DWORD GetMasterID() const { return MasterID; }
    void SetMasterID(DWORD RoleID) { MasterID = RoleID; }
    BYTE GetBeTeachPupilRespect() const { return static_cast<BYTE>(BeTeachPupilRespect & 0xFF); }
    void SetBeTeachPupilRespect(BYTE Respect) { BeTeachPupilRespect = Respect; }
    DOUBLE GetMasterSkillTeachTick() const { return MasterSkillTeachTick; }
    void SetMasterSkillTeachTick(DOUBLE Tick) { MasterSkillTeachTick = Tick; }
    bool GetMySalaryState() const { return MySalaryState != 0; }
    void SetMySalaryState(bool bTaken) { MySalaryState = bTaken; }
    bool GetbShowGetSalaryMsg() const { return bShowGetSalaryMsg != 0; }
    void SetbShowGetSalaryMsg(bool bShown) { bShowGetSalaryMsg = bShown; }
    DWORD GetConvener() const { return Convener; }
    INT GetGuildSOSNum() const { return GuildSOSData.Num(); }
    void SetGuildSOSCDTime(FLOAT Seconds) { GuildSOSCDTime = Seconds; }
    TArray<FXQ_GuildSOSDatum>& GetGuildSOSData() { return GuildSOSData; }
    const FXQ_RoleGuildDatum& GetRoleGuildDatum() const { return RoleGuild; }
    void SetRoleGuildDatum(const FXQ_RoleGuildDatum& Datum) { RoleGuild = Datum; }
    FXQ_SectInfo& GetRoleSectInfo() { return RoleSectInfo; }
    void GetRoleSectInfo(FXQ_SectInfo& Out) const { Out = RoleSectInfo; }
    void SetRoleSectInfo(const FXQ_SectInfo& In) { RoleSectInfo = In; }

    // --- Friends, blacklist, fates and the sect (SocietyFriends.cpp,
    // SocietyBlackList.cpp, SocietySect.cpp).
    enum ERelationList
    {
        LIST_Friends = 0,
        LIST_Enemies = 1,
        LIST_Black = 2,
        LIST_Fates = 3,
    };
    // Blanks every record of one list; only the blacklist's count drops to 0.
    void ClearList(BYTE Kind);
    // The friend-list entry of that role, or null.
    const FXQ_FriendDatum* FindFriend(DWORD RoleID) const;
    bool IsMyFriend(DWORD RoleID) const;
    // The name of the first friend of that role, or an empty text.
    FString GetMyFriendName(DWORD RoleID) const;
    // Whether the player blocks a role: its lines, whispers and mail are dropped.
    bool IsMyBlackMan(DWORD RoleID) const;
    // The role's saved blacklist ("..\Save\<folder>\<role ID>.Blst"):
    // read at every login, written when the player changed it.
    void LoadBlackList();
    void SaveBlackList();
    // The best fate among the fated ones; 0 without any.
    WORD GetMaxFate() const;
    // The role ID of a fated one by name (any of the five records), or 0.
    DWORD GetFateIDByName(const FString& Name) const;
    // Invites a role to become a fated one.
    void AddNewFate(DWORD RoleID);
    // The Big5 names of a friend and of a guild or alliance member, for the
    // chat lines (null for a role not listed).
    const char* GetFriendName(DWORD RoleID) const;
    const char* GetGuildMemberName(DWORD RoleID) const;
    const char* GetAllyMemberName(DWORD RoleID) const;
    // A sect's name and its boss NPC's name (scratch texts; "無門無派" and an
    // empty text outside sects 1 to 4) and its dubbing sound (null outside).
    const TCHAR* GetSectName(BYTE Sect);
    const TCHAR* GetSectNPCBossName(BYTE School);
    class USound* GetSectDub(BYTE Sect, BYTE bFemale);
    // The own sect's circle: the relation of a role, its record, and the
    // line and respect the server reports for it.
    ESectionRank GetSectionRankByRoleID(DWORD RoleID) const;
    bool IsMyPupil(DWORD RoleID) const;
    bool IsSectMember(DWORD RoleID) const;
    FXQ_SectMemberInfo* GetSectMemberInfo(DWORD RoleID);
    void SetSectMemberServerID(DWORD RoleID, WORD ServerLine);
    void SetSectMemberRespect(DWORD RoleID, BYTE Respect);

    // --- The guild: the full record and its changes (payload and its
    // declared length; fixed fields that do not fit drop the message, a
    // list that runs out stops keeping what it stored).
    void SetRoleGuildDatum(const char* Payload, INT Length);
    void UpdateRoleGuildDatum(const char* Payload, INT Length);
    void UpdateBriefGuildDatum(const char* Payload, INT Length);
    // The brief table of every guild; names are scratch texts.
    void SetGuildBriefDatum(WORD GuildID, const FXQ_GuildBriefDatum& Datum);
    FXQ_GuildBriefDatum* GetGuildBriefDatum(WORD GuildID);
    bool IsGuildBriefDatumExists(WORD GuildID);
    const TCHAR* GetGuildName(WORD GuildID);
    WORD GetGuildScore(WORD GuildID);
    // The alliance a guild belongs to, 0 when none.
    WORD GetGuildAllyRelation(WORD GuildID);
    void SetGuildAllyRelation(WORD GuildID, WORD AllyID);
    // The first guild, in arrival order, of exactly that name; -1 when none.
    INT GetGuildBreifIDbyName(const TCHAR* Name);
    void DeleteGuild(WORD GuildID);
    // Members (slots 1 to 33) and ranks.
    FXQ_GuildMemberDatum* GetGuildMemberDatumByIndex(INT Slot);
    INT GetGuildMemberDatumIndexByRoleID(DWORD RoleID);
    FXQ_GuildMemberDatum* GetGuildMemberDatumByRoleID(DWORD RoleID);
    EGuildRank GetGuildMemberRankByRoleID(DWORD RoleID);
    EGuildRank GetMyGuildRank() const { return static_cast<EGuildRank>(RoleGuild.MyRank); }
    INT GetGuildMemberCount();
    void UpdateGuildMemberRank(DWORD RoleID, BYTE Rank);
    // The rank's name (scratch text); below 0 reads as 0, above 4 as 4.
    const TCHAR* GetGuildRankName(EGuildRank Rank);
    // Flags: static 1 to 320, dynamic in 30 slots (flag ID 0: a free one).
    void SetGuildStaticFlag(WORD Flag, BYTE bOn);
    bool GetGuildStaticFlag(WORD Flag);
    FXQ_GADynamicFlag* GetGuildDynamicFlag(WORD FlagID);
    INT GetGuildDynamicFlagIndex(WORD FlagID);
    INT GetEmptyGuildDynamicFlagIndex();
    void SetGuildDynamicFlag(const FXQ_GADynamicFlag& Flag);
    void ClearGuildDynamicFlag(WORD FlagID);
    // The level table's row (null for a level outside 1 to 10 or while the
    // own guild's level is outside them) and the duel limit of a level.
    const FXQ_GuildLevelInfo* GetGuildLevelInfo(INT Level);
    BYTE GetGuildDuelMaxCountByLevel(BYTE Level);
    void SetGuildBulletin(const char* Text);
    // The player left the guild: the own role record and the guild record
    // are cleared, then the alliance.
    void ResignGuild();
    void UpdateLastRescueTime(const _XQ_ServerTime& Time);
    void SortGuildInfoData(JQ_GuildSort* Items, INT Count, INT Descending);
    void SetApplyListData(INT Index, const FJQ_ApplyMember& Datum);
    FJQ_ApplyMember GetGuildApplyDatum(INT Index);
    INT GetApplyListNum();
    // Posts each "|"-separated line of a donation text as an alliance line.
    void ShowDonateMsg(const TCHAR* Text);
    // Guild salary.
    void SetSalaryOnLineTime();
    void SetThisMonthSalaryOnLineTime(DWORD Minutes) { ThisMonthSalaryOnLineTime = Minutes; }
    DWORD GetSalaryOnLineTime() const { return SalaryOnLineTime; }
    DWORD GetThisMonthSalaryOnLineTime() const { return ThisMonthSalaryOnLineTime; }
    void SetSalaryDblData(INT Index, WORD ID, BYTE Count);
    BYTE GetSalaryDblNum(INT Index);
    WORD GetSalaryDblID(INT Index);
    void CheckShowMySalaryHint();

    // --- Guild rules: each shows its red reason when asked and sends nothing.
    bool CanApplyBrandNewGuild(bool bShow);
    bool CanUpGradeGuild(bool bShow, bool bCheckReputation);
    bool IsValidUseGuildCoffer(bool bShow);
    // 0 refused, 1 may leave, 2 may dissolve the guild.
    INT CanResignGuild(bool bShow);
    bool IsGuildNameValid(const TCHAR* Name, bool bShow);
    bool CanConferMemberGuildRank(DWORD RoleID, bool bShow);
    bool CanDepositGuildCoffer(DWORD Amount, bool bShow);
    bool CanDrawGuildCoffer(DWORD Amount, bool bShow);
    bool CanConferGuildMemberTitle(DWORD RoleID, const TCHAR* Title, bool bShow);
    bool CanInviteJoinGuild(DWORD RoleID);

    // --- Convening orders and the guild board.
    void UseGuildSOS();
    bool IsValidUseGuildSOS(bool bUnused);
    FXQ_GuildSOSDatum* GetGuildSOSDatum(INT Index);
    INT FindGuildSOS(DWORD RoleID);
    void AddGuildSOS(const FXQ_GuildSOSDatum& Datum);
    void RemoveGuildSOS(DWORD RoleID);
    void CheckGoConvene(const FXQ_GuildSOSDatum& Datum);
    bool IsValidSaveGuildMember(DWORD ConvenerID, bool bShow);
    void UpdateGuildSOS(FLOAT DeltaSeconds);
    void Rcv_GuildMsg_AllData(const char* Payload, INT Length);
    void Rcv_GuildMsg_AddData(const char* Payload, INT Length);
    void Rcv_GuildMsg_DeleteData(const char* Payload, INT Length);
    void ClearGuildMsg();
    void UpdateGuildMsgList();

    // --- Alliance warehouse and flags (their own code).
    // Alliance flags (SocietyAllyFlagCache.cpp): the 32 x 32 images the
    // server sends, kept per role in the save folder's "AllyFlags.data" so
    // that a later run asks again only for a new version. Data is the flag
    // data of the server's answer (the stream's length field, then the zlib
    // stream) and Length the bytes of it the message holds.
    void SetAllyFlagTex(WORD AllyID, DWORD Version, const char* Data, INT Length);
    class UTexture* GetAllyFlagTex(WORD AllyID);
    bool LoadClientAllyFlagData(WORD AllyID);
    void SaveClientAllyFlagData();
    void SetAllyFlagVer(WORD AllyID, DWORD Version);
    DWORD GetAllyFlagVer(WORD AllyID);
    void SetAllyFlagUpdateState(WORD AllyID, EXQ_ALLYFLAG_UPDATE_TYPE State);
    EXQ_ALLYFLAG_UPDATE_TYPE GetAllyFlagUpdateState(WORD AllyID);

    // --- The stronghold contest (king alliance) and the alliance challenge
    // (SocietyKingAlly.cpp, SocietyAllyChallenge.cpp, SocietyACEvaluate.cpp).
    // Strongholds 1 to 4 of the twelve king scenes and flags 1 to 4 of the
    // current challenge scene; invalid indexes are ignored by the setters and
    // give 0, -1 or null. A device's holder is looked up by its DWORD device
    // ID: the INT and DWORD forms of GetAllyChallengeID differ only in that.
    INT GetKingAllyFlagIdx(WORD Scene, INT Stronghold);
    bool SetKingAllyID(WORD Scene, INT Stronghold, WORD AllyID);
    WORD GetKingAllyID(WORD Scene, INT Stronghold);
    WORD GetKingAllyID(DWORD EventID);
    WORD GetKingAllyIDByStone(DWORD StoneID);
    DWORD GetKingAllyEventID(WORD Scene, BYTE Stronghold);
    BYTE GetKingAllySelectServer(WORD Scene);
    void ClearKingAllyData();
    void SetKingAllyScore(INT Rank, WORD AllyID, WORD Score);
    KingAllyScore* GetKingAllyScore(INT Rank);
    void ClearKingAllyScore();
    void SetMyKingAllyScore(WORD Score) { MyKingAllyScore = Score; }
    WORD GetMyKingAllyScore() const { return MyKingAllyScore; }
    void ClearMyKingAllyScore() { MyKingAllyScore = 0; }
    void SetbInKingAlly(bool bIn) { bInKingAlly = bIn; }
    bool GetbInKingAlly() const { return bInKingAlly != 0; }
    // Mode 0: the alliance's contest mark (static flag 7 and status kind 17);
    // any other mode also needs a king scene of the selected server group and
    // the running contest.
    bool CheckInKingAllyActivity(INT Mode);

    bool SetAllyChallengeAllyID(INT Flag, WORD AllyID);
    WORD GetAllyChallengeID(INT Flag);
    WORD GetAllyChallengeID(DWORD EventID);
    WORD GetAllyChallengeAllyIDByStone(DWORD StoneID);
    DWORD GetAllyChallengeEventID(BYTE Flag);
    // Whether the current scene is one of the four challenge scenes.
    bool CheckInAllyChallengeScene();
    void ClearAllyChallengeID();

    // The challenge evaluation: three top-ten lists (ascending, element 9
    // the best) and the player's place in each, built from 660 records.
    enum
    {
        AC_EVALUATE_RECORDS = 660,
        AC_EVALUATE_LISTS = 3,
        AC_EVALUATE_TOP = 10,
    };
    void SortACEvaluateData(AllyCha_Evaluate* Records);
    AllyCha_Evaluate* GetAllyChaEvaluateData(INT List);
    void SetAllyChaEvaluateData(INT List, INT Index, AllyCha_Evaluate* Record);
    void Setm_ACEvaluate(AllyCha_Evaluate& Record, INT Index);
    void ClearAllyChaEvaluateData();
    void SetMyACEvaluateData(AllyCha_Evaluate* Record);
    AllyCha_Evaluate* GetMyACEvaluateData() { return &MyACEvaluate; }
    void ClearMyACEvaluateData();
    void SetMyACEvaRank(const WORD* Ranks);
    void ClearMyACEvaRank();
    WORD GetMyACEvaRank(INT List);
    // True at most once per 15 seconds of frame time.
    bool CheckACEvaluateSec();
    void UpdateACEvaluateTick(FLOAT DeltaSeconds);
    void SetbStopAskACEvaluate(bool bStop) { bStopAskACEvaluate = bStop; }
    bool GetbStopAskACEvaluate() const { return bStopAskACEvaluate != 0; }
    // --- end of the contest block.

    // --- The alliance: the own alliance's record and its parsers, the brief
    // record of every alliance, lookups, ranks, flags, reputation, the
    // checks before a request and the forces. Slot numbers are 1-based. The
    // parsers take a payload and its length; what does not fit is dropped.
    FXQ_RoleAllyDatum& GetRoleAllyDatum() { return RoleAlly; }
    void SetRoleAllyDatum(const FXQ_RoleAllyDatum& Datum);
    void SetRoleAllyDatum(const char* Payload, INT Length);
    void UpdateRoleAllyDatum(const char* Payload, INT Length);
    void UpdateBriefAllyDatum(const char* Payload, INT Length);
    void SetAllyBulletin(const char* Text);
    void ResignAlly();
    void DeleteAlly(WORD AllyID);

    void SetAllyBriefDatum(WORD AllyID, const FXQ_AllyBriefDatum& Datum);
    bool IsAllyBriefDatumExists(WORD AllyID);
    FXQ_AllyBriefDatum* GetAllyBriefDatum(WORD AllyID);
    // Scratch texts (empty for an unknown alliance).
    TCHAR* GetAllyName(WORD AllyID);
    INT GetAllyNum();
    WORD GetAllyScore(WORD AllyID);

    INT GetAllyGuildDatumIndexByGuildID(WORD GuildID);
    INT GetAllyGuildDatumIndexByRoleID(DWORD RoleID);
    INT GetAllyGuildMemberDatumIndexByRoleID(DWORD RoleID);
    FXQ_AllyGuildDatum* GetAllyGuildDatumByGuildID(WORD GuildID);
    FXQ_AllyGuildDatum* GetAllyGuildDatumByRoleID(DWORD RoleID);
    FXQ_AllyGuildDatum* GetAllyGuildDatumByIndex(INT Index);
    FXQ_AllyMemberDatum* GetAllyMemberDatumByTwoIndex(INT GuildIndex, INT MemberIndex);
    FXQ_AllyMemberDatum* GetAllyMemberDatumByIndex(WORD GuildID, INT MemberIndex);
    FXQ_AllyMemberDatum* GetAllyMemberDatumByRoleID(DWORD RoleID);
    FXQ_AllyMemberDatum* GetAllyMemberDatumByRoleID(WORD GuildID, DWORD RoleID);
    DWORD GetAllyMemberRoleIDbyName(const TCHAR* Name);
    INT GetAllyGuildNum();
    INT GetMyAllyAllMemberNum();
    INT GetAllyMemberCount();
    INT GetAllyApplyListNum();

    EAllyRank GetAllyMemberRankByRoleID(DWORD RoleID);
    EAllyRank GetMyAllyRank();
    TCHAR* GetAllyRankName(EAllyRank Rank);
    void UpdateAllyMemberRank(WORD GuildID, BYTE Rank);

    void SetAllyStaticFlag(WORD FlagID, BYTE On);
    bool GetAllyStaticFlag(WORD FlagID);
    FXQ_GADynamicFlag* GetAllyDynamicFlag(WORD FlagID);
    INT GetAllyDynamicFlagIndex(WORD FlagID);
    INT GetEmptyAllyDynamicFlagIndex();
    void SetAllyDynamicFlag(const FXQ_GADynamicFlag& Flag);
    void ClearAllyDynamicFlag(WORD FlagID);

    void UpdateAllyReputation();
    DWORD GetAllyReputation();
    void UpdateAllyMemberDonateSum();
    // Null outside levels 1 to 10, of the argument or of the own alliance.
    FXQ_AllyLevelInfo* GetAllyLevelInfo(INT Level);
    void SortAllyInfoData(JQ_AllySort* Rows, INT Count, INT Descending);

    bool CanApplyBrandNewAlly(bool bShow);
    bool IsAllyNameValid(const TCHAR* Name, bool bShow);
    bool CanUpGradeAlly(bool bShow);
    // 0 no; 1 the guild may leave; 2 the leader of a one-guild alliance.
    INT CanResignAlly(bool bShow);
    bool CanConferAllyMemberTitle(DWORD RoleID, const TCHAR* Title, bool bShow);
    bool CanInviteJoinAlly(DWORD RoleID);
    TCHAR* GetGuildAllyTitleFromOnlineData(DWORD RoleID);

    BYTE GetForceID(WORD AllyID);
    TCHAR* GetForceName(INT Force);
    TCHAR* GetForceNameByAllyID(WORD AllyID);
    INT GetForceAllyCount(BYTE Force);
    void SetForceBalanceMoney(DWORD Money);
    DWORD GetForceBalanceMoney() const { return ForceBalanceMoney; }
    // --- end of the alliance block.

    // --- The alliance warehouse: its rights, its slots (0 to 119), the item
    // the warehouse page moves, its figures and the local checks
    // (SocietyAllyWarehouse.cpp). Out-of-range indexes are ignored.
    void ClearWHPower();
    bool ClearOneWHPower(DWORD RoleID);
    bool CheckHaveWHPower(DWORD RoleID);
    DWORD GetWHPowerIDbyIndex(INT Index);
    // Whether that alliance member is his guild's master.
    bool CheckBeChair(DWORD RoleID);
    _ZK_ObjType* GetAWHItemData(INT Index);
    void SetAWHItemData(INT Index, const _ZK_ObjType& Item);
    void ClearAWHItemData();
    _ZK_ObjType* GetTmpAWHItemData() { return &TmpAWHItem; }
    void SetTmpAWHItemData(_ZK_ObjType& Item);
    void ClearTmpAWHItemData();
    BYTE GetTmpAWHItemIndex() const { return TmpAWHItemIndex; }
    // 120 and above are kept as the last slot.
    void SetTmpAWHItemIndex(BYTE Index);
    BYTE GetTmpAWHTakeOutIndex() const { return TmpAWHTakeOutIndex; }
    void SetTmpAWHTakeOutIndex(BYTE Index) { TmpAWHTakeOutIndex = Index; }
    DWORD GetAWHMaxMoney() const { return AWHMaxMoney; }
    void SetAWHMaxMoney(DWORD Money) { AWHMaxMoney = Money; }
    DWORD GetAWHNowMoney() const { return AWHNowMoney; }
    void SetAWHNowMoney(DWORD Money) { AWHNowMoney = Money; }
    WORD GetAWHMaxStack() const { return AWHMaxStack; }
    void SetAWHMaxStack(WORD Stack) { AWHMaxStack = Stack; }
    BYTE GetAWHMaxSlot() const { return AWHMaxSlot; }
    void SetAWHMaxSlot(BYTE Slots) { AWHMaxSlot = Slots; }
    WORD GetAWHItemNum() const { return AWHItemNum; }
    void SetAWHItemNum(WORD Count) { AWHItemNum = Count; }
    bool GetInAllyWarehouseOpenState() const { return InAllyWarehouseOpenState != 0; }
    void SetInAllyWarehouseOpenState(bool bOpen) { InAllyWarehouseOpenState = bOpen; }
    // The warehouse opens only for a guild in an alliance.
    bool CheckIfCanOpenAllyWarehouse();
    // Whether an item of that kind (or with either flag) may be handled in
    // the warehouse.
    bool CheckAllyWarehouseItemHandleLimit(BYTE Kind, BYTE Flag1, BYTE Flag2);
    // --- end of the alliance warehouse.

    // --- The twelve-animals game's values for its page, each setter storing
    // only inside its limits, and the MQ words of "MQ_C.mq"
    // (SocietyTwelveAnimals.cpp).
    void SetAnimals12MsgbWin(bool bWin) { Animals12bWin = bWin; }
    bool GetAnimals12bWin() const { return Animals12bWin != 0; }
    void SetAnimals12MsgOpenJetton(BYTE Animal); // 1 to 12
    BYTE GetAnimals12OpenJetton() const { return Animals12OpenJetton; }
    void SetAnimals12GUIopen(bool bOpen) { Animals12GUIopen = bOpen; }
    bool GetAnimals12GUIopen() const { return Animals12GUIopen != 0; }
    void SetAnimals12Target(BYTE Animal); // 1 to 12
    BYTE GetAnimals12Target() const { return Animals12Target; }
    void SetAnimals12Times(BYTE Times) { Animals12Times = Times; }
    BYTE GetAnimals12Times() const { return Animals12Times; }
    void SetAnimals12Jetton(BYTE Animal); // 0 to 12
    BYTE GetAnimals12Jetton() const { return Animals12Jetton; }
    void SetAnimals12NextOpenTime(INT Time) { Animals12NextOpenTime = Time; }
    INT GetAnimals12NextOpenTime() const { return Animals12NextOpenTime; }
    // Steps the next opening on: 2, 4, ... 24, then 2 again.
    void UpdateAnimals12Count(FLOAT Unused);
    void SetAnimals12IsValid(bool bValid) { Animals12IsValid = bValid; }
    bool GetAnimals12IsValid() const { return Animals12IsValid != 0; }
    // Reads "MQ_C.mq" afresh (at most MQ_RECORDS words).
    void LoadMQAccount();
    INT GetMQWordCount() const { return static_cast<INT>(MQWordCount); }
    // The word of record Index; an empty text outside the loaded records.
    char* GetMQWord(INT Index);
    // --- end of the twelve-animals game.

    // --- The members, in their order.
    BYTE FriendNum{};
    FXQ_FriendDatum FriendList[MAX_FRIENDS];
    BYTE EnemyNum{};
    FXQ_EnemyDatum EnemyList[MAX_ENEMIES];
    BYTE BlackNum{};
    FXQ_BlackDatum BlackList[MAX_BLACKS];
    DWORD CallerRoleID{}; // who called this player to his side
    FXQ_TraceDatum TraceData{};
    BYTE bTraceAnswered{};
    FXQ_FateDatum FateList[MAX_FATES];
    BYTE FateNum{};
    DWORD FateCutRequesterID{};
    DWORD SystemFateRoleID{};
    BYTE SystemFateAnswered{};
    WORD SystemFateEventID{};
    BYTE FateListHead{};
    BYTE bFateComboPending{}; // a fate combo waits for the fate list
    BYTE FatePresentCount{};
    DWORD FatePresentTarget{};
    BYTE bEnemyPresentAsked{}; // the enemy list was asked for an enemy present
    WORD EnemyPresentItemID{};
    BYTE EnemyPresentBagIndex{};
    BYTE EnemyPresentOffer[28]{};
    // The automatic selling's batch, read by the network package when it
    // sends the sell request: 1-based bag positions and their item IDs.
    enum
    {
        SELL_BATCH = 5,
    };
    BYTE SellBatchSlots[SELL_BATCH]{};
    WORD SellBatchItemIDs[SELL_BATCH]{};
    FXQ_GuildBriefDatum GuildBrief[GUILD_MAX_ID + 1]{};
    INT GuildBriefNum{}; // highest guild ID stored + 1, never shrinks
    FXQ_AllyBriefDatum AllyBrief[ALLY_MAX_ID + 1]{};
    INT AllyBriefNum{};
    DWORD EnrollPupilID{};
    DWORD MasterID{};
    // --- event conditions ---
    // The master-apprentice values the event conditions compare: one
    // compared with the GUI package's value, two with the row's limits.
    WORD MasterPupilValue{};
    BYTE MasterPupilValues[2]{};
    // --- end of the event conditions ---
    FXQ_SectInfo RoleSectInfo{};
    FXQ_MQRecord MQRecords[MQ_RECORDS]{};
    DWORD MQWordCount{};
    WORD BeTeachPupilRespect{}; // a byte kept in a word: the high byte stays 0
    DOUBLE MasterSkillTeachTick{};
    FXQ_RoleGuildDatum RoleGuild{};
    DWORD GuildInviter{};
    FLOAT GuildSOSCDTime{}; // seconds until the next convening order may go
    TArray<FXQ_GuildSOSDatum> GuildSOSData;
    DWORD Convener{}; // the order being answered
    BYTE MySalaryState{};
    DWORD SalaryOnLineTime{};          // whole seconds of the clock
    DWORD ThisMonthSalaryOnLineTime{}; // minutes counted by the server
    BYTE SalaryDblNum[8]{};
    WORD SalaryDblID[8]{};
    BYTE Animals12bWin{};
    BYTE Animals12OpenJetton{};
    BYTE Animals12GUIopen{};
    BYTE Animals12Target{}; // neither construction nor Reset sets it
    BYTE Animals12Times{};
    BYTE Animals12Jetton{};
    INT Animals12NextOpenTime{};
    BYTE Animals12IsValid{};
    BYTE bShowGetSalaryMsg{}; // the salary hint was looked at this login
    FXQ_RoleAllyDatum RoleAlly{};
    DWORD AllyInviter{};
    DWORD ForceBalanceMoney{};
    DWORD WHPower[ALLY_WH_POWERS]{};
    _ZK_ObjType AWHItem[ALLY_WAREHOUSE_SLOTS]{};
    _ZK_ObjType TmpAWHItem{};
    BYTE TmpAWHItemIndex{}, TmpAWHTakeOutIndex{};
    DWORD AWHMaxMoney{}, AWHNowMoney{};
    WORD AWHMaxStack{};
    BYTE AWHMaxSlot{};
    WORD AWHItemNum{};
    BYTE InAllyWarehouseOpenState{};
    WORD KingAllyID[KING_ALLY_STRONGHOLDS]{};
    KingAllyScore KingAllyScores[10]{};
    WORD MyKingAllyScore{};
    BYTE bInKingAlly{};
    WORD AllyChallengeAllyID[ALLY_CHALLENGE_FLAGS]{};
    AllyCha_Evaluate m_ACEvaluate[3][10]{};
    AllyCha_Evaluate MyACEvaluate{};
    WORD MyACEvaRank[3]{};
    FLOAT ACEvaluateCountDown{};
    BYTE bACEvaluateReady{};
    BYTE bStopAskACEvaluate{};
    WORD GuildIDListBase{}; // where the next guild-list message continues
    DWORD GuildIDList[GUILD_MAX_ID + 1]{};
    WORD AllyIDListNum{};
    DWORD AllyIDList[ALLY_MAX_ID + 1]{};
    // Kept between the messages of an application or a brief page.
    WORD AppliedGuildID{};
    WORD RequestedGuildID{};
    BYTE GuildApplySelect{}; // 255 = none
    TCHAR GuildBriefText[101]{};
    WORD GuildIDListNum{}; // counts GuildIDList
    WORD RequestedAllyID{};
    WORD AppliedAllyID{};
    BYTE AllyApplySelect{};
    BYTE GuildBriefValue1{};
    DWORD GuildBriefValue2{};
    WORD GuildBriefValue3{};
    BYTE GuildBriefValue4{};
    TCHAR GuildBriefName[15]{};
    BYTE bGuildBriefModify{};
    BYTE AllyBriefValue1{};
    TCHAR AllyBriefName[15]{};
    DWORD AllyBriefValue2{};
    DWORD AllyBriefValue3{};
    WORD AllyBriefValue4{};
    BYTE AllyBriefGuildNum{};
    WORD AllyBriefGuildID[10]{};
    BYTE AllyBriefValue5{};
    FXQ_AllyApplyDatum AllyApplyList[ALLY_MAX_APPLIES]{};
    TArray<FXQ_GuildMsgDatum*> GuildMsgList; // used board messages, sorted
    FXQ_GuildMsgDatum GuildMsgData[GUILD_MSGS]{};
    // Set by the own attribute messages; its page reads it.
    WORD AttrSocietyValue{};

    // Asks for an alliance's new flag picture where it is shown.
    void AskFlagHolders(WORD AllyID);

private:
    // Zeroes what construction and every login clear; bLogin keeps what a
    // login keeps.
    void ClearRecords(bool bLogin);
    // Puts an alliance's new flag picture on the scene's devices it holds.
    void RefreshFlagHolders(WORD AllyID);
};
