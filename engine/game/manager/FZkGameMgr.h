// The root game manager: the one object of the client model. The engine
// object makes it at start-up and publishes it as GZkGameMgr; it creates
// every manager in a fixed order, owns them until shut-down and ticks them
// every frame. Members are kept in the original's order and grouped as the
// game uses them; every manager pointer is named m_ and its class name.
#pragma once

#include <cstdio>

#include "Core.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/GameSetting.h"
#include "game/manager/PlayerRecordTypes.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h" // the managers' and records' declarations
#include "world/FPetPathMove.h"
#include "world/MapPathTurn.h" // the click path's turns (picking and clicks)

class APlayerController;
class USound;
class AEmitter;
class AZKDynamicProjector;
class FTzPet;
class AZkPetPawn;
class FZkPathMove;
class FZkNpc;
struct _ZK_RoleLookData;

class ENGINE_API FZkGameMgr final
{
public:
    // Where the client stands between start and play (m_eZkGameStage).
    enum EZkGameStage
    {
        STAGE_Idle = 0,
        STAGE_Offline = 1,
        STAGE_ServerSelect = 2,
        STAGE_Connecting = 3,
        STAGE_RoleLobby = 4,
        STAGE_InWorld = 5,
        STAGE_ReLogin = 6,
        STAGE_ShiftIP = 7,
    };
    enum
    {
        MAX_CLICK_PATH = 100,
        MAX_SHOWED_PAWNS = 500,
        MAX_VOICE_QUEUE = 10,
        GAME_VERSION = 5,
    };

    // Builds every manager and table (only the engine object calls it).
    FZkGameMgr();
    // DestroyGameMgr, then the containers in reverse order of construction.
    ~FZkGameMgr();
    FZkGameMgr(const FZkGameMgr&) = delete;
    FZkGameMgr& operator=(const FZkGameMgr&) = delete;

    // Its one virtual operation: puts the own player into the world after
    // the login.
    virtual void SyncMyPlayertoWorld();

    // Frees everything the constructor created, in the fixed order; each
    // freed pointer is left null.
    void DestroyGameMgr();

    // Titles.
    void LoadTitle();
    // The title's name, or null when the ID is not known.
    const TCHAR* GetTitle(WORD TitleID) const;
    VORN_Title* GetTitleEx(WORD TitleID) const;

    // The map-flag actor.
    void DestroyMapFlag();
    void InsertMapFlag(FVector Location);

    // The frame: 1 when the in-world part ran.
    INT Tick(FLOAT DeltaSeconds);
    void CheckGarbage(FLOAT DeltaSeconds);
    void CheckPerformance(FLOAT DeltaSeconds);
    void CheckDuration(FLOAT DeltaSeconds);
    void CheckRandEmotion(FLOAT DeltaSeconds);
    void ShowSysState();
    // The clock check against speed manipulation (see its source).
    void CheckClockConsistency(FLOAT DeltaSeconds);
    // The parts of the frame, in their order.
    void LimitFrameRate(FLOAT DeltaSeconds);
    bool TickStage(FLOAT DeltaSeconds);
    void TickManagers(FLOAT DeltaSeconds);
    void TickDestMark(FLOAT DeltaSeconds);
    void TickLaterManagers(FLOAT DeltaSeconds);
    void FollowSpellMark();
    void FollowRangeMark();
    void TickGroundTarget();
    void CheckRestoreFromMinimized(FLOAT DeltaSeconds);
    void TickAutoMinimize(FLOAT DeltaSeconds);

    // Services of the tick that the touch, click, near-look, voice,
    // anti-addiction and mark code carry.
    void CheckTouch(FLOAT DeltaSeconds);
    void CheckEvtBlock(FLOAT DeltaSeconds);
    void CheckSendLeftClick(FLOAT DeltaSeconds);
    void TickNearlookEye(FLOAT DeltaSeconds);
    void SetNearlookTarget(APawn* Pawn);
    void BattleVoiceTick(FLOAT DeltaSeconds);
    void ChildAAAskServerCountDown(FLOAT DeltaSeconds);
    void ChildAAUpdateTimeCountDown(FLOAT DeltaSeconds);
    void UpdateSpellMark(AActor* Actor, WORD SkillID, WORD MapX, WORD MapY);
    void UpdateHitActor(APlayerController* Controller);
    void ClearHitActor();

    // --- Near look (NearLookCamera.cpp) ---
    // Shows another model in the looked-at NPC's place; 0 goes back to none.
    void ChangeNearLookModel(WORD ModelID);
    // Gives a new actor its base glow from the pawn brightness.
    void SetPawnBrightness(AActor* Actor);

    // --- Anti-addiction and leaving the game (AntiAddiction.cpp, LeaveGame.cpp) ---
    void SetAntiAddictionWearyValue(DWORD Value);
    void ClearAntiAddictionWearyValue() { AntiAddictionWearyValue = 0; }
    DWORD GetAntiAddictionWearyValue() const { return AntiAddictionWearyValue; }
    FLOAT GetAntiAddictionWearyWidth() const { return AntiAddictionWearyWidth; }
    INT GetAntiAddictionWearyPercent() const { return static_cast<INT>(AntiAddictionWearyPercent); }
    INT GetAntiAddictionWearyMat() const { return AntiAddictionWearyMat; }
    void SetChildAAOnTime(DWORD Hours, BYTE Minutes);
    void SetChildAAOffTime(DWORD Hours, BYTE Minutes);
    void ClearChildAAOnTime() { ChildOnTime = FI_AntiAddictionTime{}; }
    void ClearChildAAOffTime() { ChildOffTime = FI_AntiAddictionTime{}; }
    FI_AntiAddictionTime GetChildAAOnTime() const { return ChildOnTime; }
    FI_AntiAddictionTime GetChildAAOffTime() const { return ChildOffTime; }
    void ResetChildAAAskServerCDSecond() { ChildAAAskServerCDSecond = 0.f; }
    void ResetChildAAUpdateTimeCDSecond() { ChildAAUpdateTimeCDSecond = 0.f; }
    void UpdateChildAAOnTime();
    void UpdateChildAntiAddictionState();
    BYTE GetChildAntiAddictionState() const { return ChildAntiAddictionState; }
    FLOAT GetChildAAAskServerCDSecond() const { return ChildAAAskServerCDSecond; }
    FLOAT GetChildAAUpdateTimeCDSecond() const { return ChildAAUpdateTimeCDSecond; }
    // The player's request to leave the game (called by the packages).
    void ProcesstoExit();
    INT GetReincarnationLevel() const { return 0; }
    void PostCreateD3DEvent() {}

    // Accessors; none checks anything.
    APawn* GetMyPawn() const { return MyPawn; }
    void SetMyPawn(APawn* Pawn) { MyPawn = Pawn; }
    FZkPlayer* GetMyPlayer() const { return MyPlayer; }
    void SetMyPlayer(FZkPlayer* Player) { MyPlayer = Player; }
    // The own player's path follower, walking the own pawn (bound to it on
    // the way); null before the own player and its pawn exist.
    FZkPathMove* GetMyPathMove();
    _ZK_RoleDataType* GetMyRoleData() const { return MyRoleData; }
    // The parts of the own role record; null without a record.
    _ZK_RoleLobbyData* GetMyRoleLobbyData() const { return MyRoleData ? &MyRoleData->Lobby : nullptr; }
    _ZK_RoleAttribData* GetMyRoleAttriData() const { return MyRoleData ? &MyRoleData->Attrib : nullptr; }
    _ZK_RoleObjType* GetMyObjData() const { return MyRoleData ? &MyRoleData->Obj : nullptr; }
    _ZK_BankType* GetMyBankData() const { return MyBankData; }
    _ZK_FriendShipData* GetMyFriendShipData() { return &FriendShipData; }
    BYTE GetVornVersion() const { return GameVersion; }
    bool IsInMatinee() const { return bInMatinee; }
    void SetInMatinee(bool InMatinee, bool HideGUI, bool HideOtherPlayers, bool HideNPC)
    {
        bInMatinee = InMatinee;
        bHideGUIInMatinee = HideGUI;
        bHideOtherPlayerInMatinee = HideOtherPlayers;
        bHideNPCInMatinee = HideNPC;
    }
    // Around a cut scene (MatineeVisibility.cpp). Hiding sets the in-matinee
    // flag first, so the players' hide calls follow the scene's flags;
    // showing clears it first and shows every role and ground item again.
    // Neither touches the three hide flags.
    void MatineeHideAll();
    void MatineeShowAll();
    bool GetbHideGUIInMatinee() const { return bHideGUIInMatinee; }
    bool GetbHideOtherPlayerInMatinee() const { return bHideOtherPlayerInMatinee; }
    bool GetbHideNPCInMatinee() const { return bHideNPCInMatinee; }
    void SetMediumMapOpened(bool bOpened) { bMediumMapOpened = bOpened; }
    bool GetMediumMapOpened() const { return bMediumMapOpened; }
    void SetRestImprisonedTime(FLOAT Seconds) { RestImprisonedTime = Seconds; }
    FLOAT GetRestImprisonedTime() const { return RestImprisonedTime; }
    void SetPositionerNum(INT Num) { PositionerNum = Num; }
    INT GetPositionerNum() const { return PositionerNum; }
    // Forwarded to the role manager and the scene manager.
    FZkPlayer* GetPlayerbyID(DWORD RoleID);
    FZkPlayer* InsertPlayer(_ZK_RoleLookData* Look);
    void RemovePlayer(DWORD RoleID);
    bool PlayerSetMove(DWORD RoleID, BYTE Speed, WORD X, WORD Y);
    // The walking speed of a speed index (0 to 59; the path mover's table).
    static FLOAT SetZkVelocity(BYTE Index);
    void SetSightRange(INT Range);
    FLOAT GetSightRangeCoeff();

    // --- Settings (GameSetting*.cpp) ---
    // Derives the display switches and the sight range from UserSetting.
    void f_InitGameSetting();
    // True when every quality choice is already at its lowest.
    bool CheckIsLowestSystemQuality();
    // Lowers every quality setting at once (the performance check).
    void AdjustToLowSystemQuality();
    // Applies the decoration choices to every terrain of the level; -1
    // leaves a value unchanged.
    void UpdateDecoSetting(bool bNoRecompute, INT Density, INT Distance);
    // Advises turning the real-time shadows off (Kind 1 or 2).
    void TurnOffShadow(BYTE Kind);

    // --- Data-file checksum and device log ---
    // Sends the server one check value for each data file that
    // "..//Data//myfiles.txt" names; answers true.
    bool ZkCheckSum();
    // The check value of one file's bytes (the server uses the same mixing).
    static INT FileCheckValue(const BYTE* Data, INT Length);
    // Opens "..\save\ZkDevice.log" for appending (emptied when too large).
    void OpenDeviceLog();
    // Appends a time-stamped line to the device log; with OnlyDuringShiftIP
    // only while the lobby holds a shift-IP address.
    void PrintCheckLog(char* Text, bool OnlyDuringShiftIP);

    // 1. Focus of the game window, written by the launcher's main loop.
    BYTE bHasFocus{};
    // 2. Count-down after which the destination mark is hidden.
    FLOAT DestMarkTime{};
    // 3. Click-to-move state and the current click path.
    INT ClickMoveIndex{};
    INT ClickMoveCount{};
    FI_PathTurn ClickPath[MAX_CLICK_PATH]{};
    // 4. Number of saved teleport positions.
    INT PositionerNum{};
    // 5. EZkGameStage.
    INT m_eZkGameStage{};
    // 6. Managers and tables.
    CI_ZkSceneMgr* m_CI_ZkSceneMgr{};
    FZkRoleLobby* m_FZkRoleLobby{};
    FZkRoleMgr* m_FZkRoleMgr{};
    FZkNpcMgr* m_FZkNpcMgr{};
    FZkDeviceMgr* m_FZkDeviceMgr{};
    FZkItemMgr* m_FZkItemMgr{};
    FZkChatMgr* m_FZkChatMgr{};
    FZkEventMgr* m_FZkEventMgr{};
    FZkFightMgr* m_FZkFightMgr{};
    FZkChaseMgr* m_FZkChaseMgr{};
    FZkPhantomMgr* m_FZkPhantomMgr{};
    FTotemMgr* m_FTotemMgr{};
    FZkGUIDataMgr* m_FZkGUIDataMgr{};
    CI_ZkEffectMgr* m_CI_ZkEffectMgr{};
    CI_TimeThreadMgr* m_CI_TimeThreadMgr{};
    Marquee* m_Marquee{};
    FTzActivity* m_FTzActivity{};
    FJqRoleAttrMgr* m_FJqRoleAttrMgr{};
    VORN_EquipEffMainTable* m_VORN_EquipEffMainTable{};
    VORN_EquipDigTable* m_VORN_EquipDigTable{};
    VORN_EquipAddPointAtkDefTable* m_VORN_EquipAddPointAtkDefTable{};
    VORN_EquipAddPointForceTable* m_VORN_EquipAddPointForceTable{};
    VORN_EquipAddPointEffTable* m_VORN_EquipAddPointEffTable{};
    VORN_EquipEffLimitTable* m_VORN_EquipEffLimitTable{};
    XQ_RookieGuideMgr* m_XQ_RookieGuideMgr{};
    RibbonEffectMgr* m_RibbonEffectMgr{};
    VORN_ScenePathMgr* m_VORN_ScenePathMgr{};
    FTzPetMgr* m_FTzPetMgr{};
    FVornPetAttrMgr* m_FVornPetAttrMgr{};
    // 7. The path movement of the pet that follows the own player.
    FPetPathMove PetPathMove;
    // 8. Read by the pet display and the automatic play.
    INT PetShowValue{};
    INT SimulatorValue{};
    // 9. Further managers.
    FZkSimulator* m_FZkSimulator{};
    FXqSocietyMgr* m_FXqSocietyMgr{};
    FJqClosetMgr* m_FJqClosetMgr{};
    FXqExtractMgr* m_FXqExtractMgr{};
    FXqConGameMgr* m_FXqConGameMgr{};
    FXqQAGameMgr* m_FXqQAGameMgr{};
    VORN_AuctionMgr* m_VORN_AuctionMgr{};
    FVornDeliveryMgr* m_FVornDeliveryMgr{};
    FVORN_AchievementMgr* m_FVORN_AchievementMgr{};
    CZkSlotMgr* m_CZkSlotMgr{};
    VORN_HenshinMgr* m_VORN_HenshinMgr{};
    // 10. Scene bookkeeping (travel, level load and map arrival own it).
    WORD m_TargetX{};
    WORD m_TargetY{};
    WORD m_SceneNo{};
    WORD m_AreaNo{};
    WORD m_CopySceneNo{};
    WORD m_LoadSceneNo{};
    WORD m_EvtBlockNo{};
    TCHAR m_MapName[32]{};
    TCHAR m_TravelMapName[32]{};
    TCHAR m_DisconnectText[128]{};
    BYTE DisconnectReason{};
    SceneAttrRecord* m_SceneAttr{};
    // 11. Event-block areas of the current map.
    TArray<void*> EvtBlockAreas{};
    // 12. Loaded map songs.
    TArray<USound*> MapSongs{};
    // 13. Battle voices.
    USound* HeldVoice{};
    TCHAR VoiceQueue[MAX_VOICE_QUEUE][128]{};
    BYTE bVoiceFinished{};
    // 14. Per-role state written by the receive handlers.
    WORD ChallengeState{};
    BYTE ChallengeFlags[4]{};
    BYTE bFightFlag{};
    BYTE bClickFlag{};
    FLOAT TravelStartTime{};
    // The item shop is available (the login family's sub 20 sets it; the
    // shop button and the scene travel read it).
    BYTE bItemShopOpened{};
    // The units of item 39999 in the bag (bag code: FZkGUIDataMgr::RoleWeight
    // counts them afresh).
    WORD Item39999Count{};
    // The skill bar's last place and the most martial arts a role may learn.
    WORD SkillBarLimit{};
    WORD MaxMartialNum{};
    BYTE bTravelling{}; // a map travel is in progress: the tick does no game work
    FILE* DeviceLog{};  // "..\save\ZkDevice.log" while open
    // 15. Sight range, touch distance and the display switches.
    INT SightRange{};
    WORD RoleValues[2]{};
    INT TouchPawnDist{};
    BYTE RoleFlags[4]{};
    BYTE bShowBloodNum{};
    BYTE bShowPlayerName{};
    BYTE bShowNPCName{};
    BYTE bShowPetName{};
    BYTE ShowPlayerMode{};
    BYTE LightEffectMode{};
    WORD CombatValue{};
    WORD AreaEntryValue{};
    BYTE TradeBagCount{};
    // 16. The two settings blocks (the trade bag is kept with the player
    // records below), four values of the system and item handlers.
    _GameSetting UserSetting{};
    _GameSetting DefaultSetting{};
    DWORD SystemValues[4]{};
    // 17. The item shop.
    FWTreasureMgr* m_FWTreasureMgr{};
    WORD TreasureValue{};
    // 18. Picking, marks and targets.
    FLOAT DisplayTime{};
    FLOAT RandEmotionTime{};
    DOUBLE LoginClockTime{};
    FZkNpc* NearlookNpc{};
    AZKDynamicProjector* SelectMark{}; // ring under the selected actor
    AZKDynamicProjector* SpellMark{};  // ring under the actor of the pending spell
    AEmitter* SpellEmitterLow{};
    AEmitter* SpellEmitterHigh{};
    FLOAT SpellReach{};                // attack distance of the shown martial art x 1.2
    AZKDynamicProjector* RangeMark{};  // area ring of an area martial art
    AZKDynamicProjector* DestMark{};   // destination projector
    AActor* DestActor{};               // destination marker (the arrival effect's place)
    AZKDynamicProjector* GroundMark{}; // ground-target marker
    // The ground marker's reach: the point must lie between the inner and
    // the outer radius (set when a ground art waits for its point).
    FLOAT GroundMarkOuterRadius{};
    FLOAT GroundMarkInnerRadius{};
    // Clicks go to the floor whatever they hit (double Shift switches it).
    BYTE bForceClickGround{};
    USound* SelectSound{}; // "effect_s2.157z", kept in the root set
    // The current map's blocks (the event manager's block list).
    TArray<struct R_MapJumpClient*>* CurEvtBlock{};
    INT CurEvtBlockIndex{};
    BYTE RegionValue{};
    BYTE GameVersion{};
    BYTE bInMatinee{};
    BYTE bHideGUIInMatinee{};
    BYTE bHideOtherPlayerInMatinee{};
    BYTE bHideNPCInMatinee{};
    APawn* MyPawn{};
    FZkPlayer* MyPlayer{};
    // The own pet and its pawn: set by the pet's constructor, cleared by its
    // destructor.
    FTzPet* MyPet{};
    AZkPetPawn* MyPetPawn{};
    WORD NearlookModel{};
    // The base glow of new pawns, 0..1 (SetPawnBrightness).
    FLOAT PawnBrightness{};
    _ZK_RoleDataType* MyRoleData{};
    _ZK_BankType* MyBankData{};
    _ZK_FriendShipData FriendShipData{};
    AActor* HitActor{};
    INT HitActorType{};
    FVector HitLocation{};
    FVector HitNormal{};
    AActor* LClickActor{};
    INT LClickActorType{};
    AActor* TargetActor{};
    INT TargetActorType{};
    FVector TargetLocation{};
    AActor* MapFlag{};
    AActor* BrightActor{}; // the actor brightened under the mouse
    // 19. Pawns shown this frame.
    APawn* ShowedPawns[MAX_SHOWED_PAWNS]{};
    INT ShowedPawnCount{};
    // 20. Destination flags and a team member's SOS position.
    _FZkDestFlag DestFlags[2]{};
    WORD TeamSOS_X{};
    WORD TeamSOS_Y{};
    // 21.
    // --- Text utilities and name filters ---
    enum
    {
        MAX_DIRTY_WORDS = 3000,
        DIRTY_WORD_LEN = 31,
        MAX_DIRTY_NAMES = 3000,
        DIRTY_NAME_LEN = 21,
    };
    // Every text returned here is one of the engine's rotating static
    // buffers: copy it at once.
    TCHAR* GetChineseNumberName(INT N);
    TCHAR* GetHourName(INT Hour);
    TCHAR* GetTimeStr(INT Month, INT Day, INT Hour);
    TCHAR* GetGenderStr(BYTE Gender);
    TCHAR* GetCathayNumberString(INT N);
    TCHAR* TransferHoloAlphabetToHalf(const TCHAR* Text);
    TCHAR* MaskDirtyWords(const TCHAR* Text, bool& Found);
    TCHAR* CheckDirtyNames(const char* Name);
    TCHAR* CheckDirtyNameRQ(const char* Name);
    bool NameIsValid(char* Name);
    // Reverses a buffer in place; the scrambled data files store their texts
    // so, and the same call restores them.
    static void DataEnDeCode(BYTE* Data, INT Length);
    void LoadDirtyWords();
    void LoadDirtyNames();
    void f_FormatMoney(DWORD* Parts, DWORD Amount);
    TCHAR* f_FormatMoneyStr(DWORD Amount, bool WithUnit);
    DWORD f_GetFixEquipPrice(WORD ItemID, BYTE Durability, BYTE MaxDurability);

    TCHAR DirtyWords[MAX_DIRTY_WORDS][DIRTY_WORD_LEN]{}; // upper case
    INT DirtyWordCount{};
    TCHAR DirtyNames[MAX_DIRTY_NAMES][DIRTY_NAME_LEN]{}; // upper case
    INT DirtyNameCount{};

    // 22. (PositionerNum, bMediumMapOpened and their accessors are above;
    // the player records keep the trade bag, the ripple switches, the GM
    // words, the monster-hunter data and the trade-code and gold-key flags.)
    // --- Player records ---
    enum
    {
        MATE_DOVEMAIL_ITEMS = 5,
        MAX_TEAMER_POS = 6,
        MAX_POSITIONERS = 10,
        TREASURE_BAG_SLOTS = 66,
        MAX_GWM_RECORDS = 255,
        GWM_RECORD_SIZE = 201,
    };
    void ClearMateData();
    void GetMateData(FI_MateData& Data);
    void SetMateData(FI_MateData& Data);
    bool HaveMate();
    bool IsMateOnline();
    void SetMateDoveMailItemData(INT Pos, BYTE Index, DWORD ItemID, DWORD Quantity);
    DWORD GetMateDoveMailItemID(INT Pos);
    DWORD GetMateDoveMailItemQty(INT Pos);
    BYTE GetMateDoveMailItemIndex(INT Pos);
    void SetMateNameID(DWORD A, DWORD B);
    DWORD GetMateNameID(BYTE Kind);
    bool IsMarrying();
    bool GetMarried();
    INT GetIntimatePoint(INT Level);
    void ClearTeamerPosByServer();
    void SetTeamerPosByServer(INT Index, WORD X, WORD Y);
    bool GetTeamerPosByServer(INT Index, FI_TeamerPosByServer& Pos);
    void UpdateTeamerPosByServer(FLOAT DeltaTime);
    void ClearPositionerData();
    void SetPositionerData(INT Index, FI_Positioner& Data);
    bool GetPositionerData(INT Index, FI_Positioner& Data);
    bool CheckTreasureBagBeFull();
    void ClearTreasureBag();
    void LoadGWM();
    void LoadMH();
    DWORD GetRoleMaxMoney();
    // The player's gold-leaf balance (大洋), which every paid function checks
    // its price against: the own role's money as the attribute messages keep
    // it (0 when it is negative).
    DWORD GetGoldLeafBalance() const;
    DWORD GetRoleBankMaxMoney();
    EZKGM_RANK GetGMRank(const char* Name);
    bool CheckSysGoldKeyState(BYTE Purpose);
    bool CheckCanAddRipple(APawn* Pawn);
    void OpenUpdateRipple();
    bool GetUpdateRipple();
    void DoUpdateRipple();
    void InitUpdateRipple();
    void CheckOtherAttackMe(BYTE AttackerKind, DWORD AttackerID, DWORD TargetID);
    void SendStopToServer(BYTE Kind, bool StopLocally);
    INT GetUpGradeMartialPoint(INT A, INT B, INT C);

    FI_MateData MateData{};
    DWORD MateDoveMailItemIDs[MATE_DOVEMAIL_ITEMS]{};
    DWORD MateDoveMailItemQtys[MATE_DOVEMAIL_ITEMS]{};
    BYTE MateDoveMailItemIndexes[MATE_DOVEMAIL_ITEMS]{};
    DWORD MateNameIDs[2]{};
    FI_TeamerPosByServer TeamerPos[MAX_TEAMER_POS]{};
    FLOAT TeamerPosTimer{};
    FI_Positioner Positioners[MAX_POSITIONERS]{};
    // The treasure bag: slot S (1 to 66) is TreasureBag[S - 1], empty while
    // its item ID is 0; TradeBagCount is the count of the last full list.
    _ZK_ObjType TreasureBag[TREASURE_BAG_SLOTS]{};
    BYTE GWMRecords[MAX_GWM_RECORDS][GWM_RECORD_SIZE]{};
    BYTE GWMCount{};
    FI_MHunterData MHRecords{};
    // The trade lock: what the pending check is for (0 set the code, 1
    // treasure shop, 2 bank, 3 guild coffer, 4 alliance warehouse, 5 set or
    // change the code, 6 none, 7 slot machine) and whether the server holds
    // a code for the account.
    BYTE GoldKeyPurpose{};
    BYTE bGoldKeyVerified{};
    // Forgets the trade lock of the last account: the typed code (all its
    // bytes) and the verified mark; at every login.
    void ForgetTradeLock();
    BYTE UpdateRipple{};
    BYTE UpdateRippleNew{};
    // --- The delivered items (the delivery handler): the item of each
    // received delivery, box 1 at positions 0 to 19, box 2 at 20 to 29.
    enum
    {
        DELIVERY_ITEMS = 30,
        DELIVERY_BOX2_FIRST = 20,
    };
    _ZK_ObjType DeliveryItems[DELIVERY_ITEMS]{};
    // The item at a position, null outside 0 to 29.
    _ZK_ObjType* GetDeliveryItem(INT Position)
    {
        return Position >= 0 && Position < DELIVERY_ITEMS ? &DeliveryItems[Position] : nullptr;
    }
    // ---

    BYTE bMediumMapOpened{};
    FLOAT RestImprisonedTime{};
    // 23. Anti-addiction state.
    DWORD AntiAddictionWearyValue{};
    FLOAT AntiAddictionWearyWidth{};
    FLOAT AntiAddictionWearyPercent{};
    INT AntiAddictionWearyMat{};
    FI_AntiAddictionTime ChildOnTime{};
    FI_AntiAddictionTime ChildOffTime{};
    FLOAT ChildAAAskServerCDSecond{};
    FLOAT ChildAAUpdateTimeCDSecond{};
    BYTE ChildAntiAddictionState{};
    // 25. Light bloom in use.
    BYTE bLightBloomActive{};
    // 26. Titles.
    TMap<WORD, VORN_Title*> Titles{};
    TArray<VORN_TitleEffect> TitleEffects{};
    // 27. [URL] "Opening" of the main ini, 0 to 3: which login map is used.
    INT OpeningType{};
    // 28. Map music and the clock check.
    BYTE bSpecialMusic{};
    BYTE bMapMusicReady{};
    INT SpecialMusicType{};
    DOUBLE ClockCheckRealStart{};
    DOUBLE ClockCheckGameSum{};
    // The small timers of the tick, one set for the manager's life.
    struct FTickTimers
    {
        FLOAT PerfSampleTime;   // since the last performance decision
        FLOAT PerfLowTime;      // seconds of low frame rate
        INT PerfAskCount;       // lower-quality questions decided (at most one)
        FLOAT PerfAvgFrameTime; // smoothed frame time
        FLOAT DurationTime;     // seconds in the own role's timed action
        INT LastSysState;       // the auto-reconnect state last shown
        DWORD RangeMsgTime;     // the last range message of ground targeting
        BYTE bRangeMsgTimeSet;
        FLOAT MinimizedTime;    // seconds spent minimized
        FLOAT AutoMinCountDown; // seconds before the window is minimized again
    };
    FTickTimers TickTimers{};

    // --- Login messages beyond the lobby (LoginMessages*.cpp) ---
    // A date and time as the server sends it.
    using FZkServerClock = ::FZkServerClock;
    // One card of the store-card market, as the sale list shows it.
    struct FZkStoreCard
    {
        char SellerName[12]; // Big5, zero-terminated, at most 10 bytes used
        DWORD SellerID;
        DWORD Value;
        WORD Values16[2];
    };
    // The values the login and system messages keep for the GUI package;
    // the GUI reads them, nothing here does.
    struct FZkServerUIValues
    {
        WORD LoginValue26;
        BYTE LoginValue34;
        BYTE SystemValue15;
        BYTE bStoreCardCancelPending;
        BYTE bCountDownByC; // the on-line count-down is the client's own
    };
    FZkServerClock ServerClock{};
    FZkServerClock LoginDate{}; // set once per login
    DWORD SmallMapClock{};
    // The speed check's reference: the server's time of day and the local
    // clock when it arrived.
    DOUBLE SpeedCheckServerSeconds{};
    DOUBLE SpeedCheckLocalSeconds{};
    BYTE bSpeedCheckStarted{};
    DWORD StoreCardValue{};
    DWORD TreasureShopValues[2]{};
    FZkServerUIValues ServerUIValues{};
    TArray<FZkStoreCard> StoreCards{};

    // --- World entry, scene travel, level load and map arrival (WorldEntry*.cpp, SceneTravel*.cpp,
    // LevelLoad*.cpp, MapArrival*.cpp) --- The own player has arrived in a map (the area messages): binds it,
    // finishes the travel and opens the pages of the login and the scene.
    void MyPlayerPostLogin(FZkPlayer* Player);
    // The server named the scene and position of the player: the same scene
    // in place, another scene of the loaded map, or a client travel.
    void PreTravelMap(WORD SceneNo, WORD X, WORD Y, WORD FloorID, WORD MatineeNo);
    void ResetAllZkGameActors(WORD SceneNo);
    void SetSceneNoType(WORD SceneNo);
    // Starts the travel cut-scene; the travel follows at its end.
    bool IsNeedTravelMatinee(WORD MatineeNo);
    void CheckMountWhilePreTravelMap(WORD MatineeNo);
    // The end of a level load: login map, lobby map or game map.
    void PostLoadMap(TCHAR* MapName);
    // The marks and effects every game map gets.
    void ReSpawnZkGameObjs();
    // Loads the looks of the scene's NPCs during the level load.
    void PreCacheResource();
    // The parts of the travel roads and of the arrival.
    void TravelInPlace(WORD X, WORD Y, WORD FloorID);
    void TravelWithinMap(WORD SceneNo, WORD FloorID);
    void TravelToMap(WORD Prev, WORD MatineeNo);
    void PlaceMyPawn(WORD X, WORD Y, WORD FloorID, bool bInPlace);
    void ReopenSmallMap(bool bCloseFirst);
    void OpenAutoPlayPage();
    void OpenSystemAskPage();
    void OpenTravelChallengePages(WORD SceneNo);
    void RestoreVisibility();
    void ClearSceneActorsInPlace(WORD SceneNo);
    void OpenArrivalPages();
    void OpenGuildChallengeArrival();
    // The server's date falls on that day of the week (0 Sunday).
    bool ServerDayIs(INT Day) const;
    // A mark projector spawned out of sight, looking down, with the material
    // "Package.Name" (none: null) and its kind.
    AZKDynamicProjector* SpawnMarkProjector(const TCHAR* Material, INT Kind);

    // Set by the login handler for the first world entry of a login.
    BYTE bPostLoginPending{};
    // How often the player has left the anti-cheat prison area.
    BYTE EscapeCount{};
    // The miscellaneous messages': a byte the GUI package reads, the social
    // links' four bytes, and the guild-war banner's texts by index.
    BYTE MiscGameByte{};
    BYTE SocialLinks[4]{};
    TArray<FString> GuildWarTexts;
    // The own role's revival waits for the next travel.
    BYTE bRebornPending{};

    // --- Map music, battle voices and camera shake (MapMusic*.cpp, BattleVoices.cpp, CameraShake*.cpp) ---
    // The special music's kinds (SpecialMusicType).
    enum XQ_SPECMUSIC_TYPE : INT
    {
        SPECMUSIC_None = 0,
        SPECMUSIC_CityWall = 1,
    };
    // The music to play now (a shared static text: copy it), or null without
    // a scene record.
    TCHAR* GetNowMapMusic();
    void PlaySpecialMusic(bool bOn, XQ_SPECMUSIC_TYPE Type);
    void PerformFightingMusic(bool bFighting);
    // The cached sound of a song file; bReload makes it again.
    USound* ZkGetMapSong(FString* FileName, bool bReload);
    // Plays a voice of the sound folder, or queues it while one is held.
    void PlayBattleVoice(TCHAR* Name);
    void ZkSetShake();

    // --- Picking, targets, clicks, permissions and touches (MousePicking.cpp, TargetMarks.cpp,
    // ClickMove*.cpp, LeftClick.cpp, ScenePermissions*.cpp, EventTouches.cpp) --- Screen and world: through
    // the camera of a viewport's controller (the client's first viewport without one); (0, 0, 0) without a
    // controller.
    FVector WorldToScreenPos(const FVector& World, class UViewport* Viewport);
    FVector WorldToScreenPos(const FVector& World);
    FVector ScreenToWorldPos(const FVector& Screen, FLOAT Distance, class UViewport* Viewport);
    FVector ScreenToWorldPos(const FVector& Screen, FLOAT Distance);
    // The cursor a click on the actor would show (hit type 1, 2 or 4).
    INT CheckHitActorCursor(AActor* Actor, INT HitType);
    AActor* GetHitActor() const { return HitActor; }
    INT GetHitActorType() const { return HitActorType; }
    // The pawns whose name plates this frame draws.
    void AddShowedPawn(APawn* Pawn);
    void DeleteShowedPawn(APawn* Pawn);
    void ClearShowedPawn();
    void ShowedPawnInfo(class UCanvas* Canvas);

    // Selection, target and marks.
    void UpdateLClickMark(AActor* Actor, INT HitType);
    void UpdateTargetActor(AActor* Actor, INT TargetType);
    AActor* GetTargetActor() const { return TargetActor; }
    INT GetTargetActorType() const { return TargetActorType; }
    // Where the last mouse pick hit, and the surface's normal there.
    const FVector& GetHitLocation() const { return HitLocation; }
    FVector GetHitNormal() const { return HitNormal; }
    // The own team's SOS position, X then Y.
    void GetTeamSOS_XY(INT& X, INT& Y) const
    {
        X = TeamSOS_X;
        Y = TeamSOS_Y;
    }
    // The target key: the next attackable actor around the own pawn.
    void AutoSelectTarget();
    void SetAutoSelected(AActor* Actor);
    // Forgets an actor that is being destroyed.
    void PurgeSelectActor(AActor* Actor);
    void SetFollowTargetActor(WORD RoleID);
    void FollowTargetActor();
    void UpdateDestMark(FVector Location);
    void SetDestFlag(INT Type, INT X, INT Y, INT Scene);
    _FZkDestFlag* GetDestFlag(INT Type);
    bool GetDestFlag(INT Type, INT& X, INT& Y);
    void CancelDestFlag(INT Type);

    // Clicks into the world and click-to-move.
    bool CanbeLeftClick();
    bool OnLeftClick();
    bool CanbeRightClick();
    bool OnRightClick();
    void LeftClickMove(ZkMap::FI_PathTurn& Dest, bool SendToServer);
    bool SimLeftClick(FVector Dest);
    bool UILeftClickMove(INT MapX, INT MapY, FVector World, INT NpcType, bool ToNpc, bool UseMapCoordinates);

    // Region and scene permissions.
    bool CanBeTranCallHere(WORD Type);
    bool CanBeUsetheMartialHere(WORD SkillID);
    bool CanBePKHere();
    bool CanIMountHere();
    bool CanBeMiniedHere();
    bool FreePKHere();
    bool CanITranSkyHere() { return false; }
    bool CanOpenWorldMapHere();
    bool CanOpenMediumMapHere();
    bool CanOpenSmallMapHere();
    bool IsOnBoatScene(WORD) { return false; }
    bool CheckRegion(WORD Region, BYTE Version, bool AnyVersion);

    // Touches and event blocks (TouchPawnDist is the touch distance,
    // EvtBlockAreas the block rectangles, CurEvtBlockIndex the block the
    // player stands in, RegionValue the region mask).
    INT ZkSetMyTouchPawnDist();
    void SetEvtBlock(INT Scene, bool Flag);
    // Frees the current scene's block rectangles (a new scene's blocks and
    // the manager's end).
    void FreeEvtBlockAreas();
    // The place in the scene's block table of the block the player stands
    // in, or -1 outside the blocks.
    INT CurEvtBlockTableIndex() const;
    void TriggerVirtualB(DWORD BlockID);
    INT GetMyEventStaticMark(INT Index);

    // The send buffer of the click path: up to six wire points.
    struct FClickSendBuffer
    {
        FI_PathTurn Points[6];
        INT Count;
        BYTE bSurfaceChange;
        FLOAT Clock;
    };
    // Counters and clocks of the click code that outlive one call.
    struct FClickCounters
    {
        INT ReplyWaitClicks; // clicks refused while a move answer is awaited
        INT StuckClicks;     // ground clicks far off the terrain
        INT BadStarts;       // start turns refused
        INT PathFailures;    // routes not found
        INT NearLookClicks;  // clicks on the camera during the near look
        DOUBLE NearLookClickTime;
        DOUBLE MountSummonTime; // first click during a mount summon, 0 none
        // The last calls that passed their pacing; long ago at first.
        DOUBLE LastSimClick = -1.0e9;
        DOUBLE LastRightClick = -1.0e9;
        DOUBLE LastUIClick = -1.0e9;
        AActor* LastPKRefusal; // target of the last no-PK warning
    };

    FLOAT HoverTime{};      // counts down from 5 s after an actor is lit up
    AActor* HoveredActor{}; // the actor lit up last
    BYTE ProgrammaticClick{};
    INT AutoSelectMisses{};
    BYTE bAutoSelectRestarted{};
    BYTE bAutoSelectPlayersOut{};
    INT QueuedTurnCount{};
    ZkMap::FI_PathTurn QueuedTurns[MAX_CLICK_PATH]{};
    FLOAT MoveSentTime{};
    FLOAT MoveRoundTrip{};
    WORD PendingDestX{};
    WORD PendingDestY{};
    BYTE SendSuppressed{};
    BYTE SkillMove{};
    WORD SkillMoveID{};
    BYTE RightClickPass{};
    BYTE MoveReplyPending1{};
    BYTE MoveReplyPending2{};
    INT UIMoveNpcType{};
    FVector UIMoveNpcLocation{};
    BYTE UIMoveNpcPending{};
    FClickSendBuffer ClickSend{};
    FClickCounters ClickCounters{};
    FLOAT TouchClock{};
    INT TouchRepaths{};
    FVector TouchPathTarget{};
    FLOAT EvtBlockClock{};
    FLOAT EvtBlockStay{};

    // --- Actor, pawn, level, controller and mover hooks (ActorHooks*.cpp, PawnHooks*.cpp, LevelHooks*.cpp)
    // --- The server moves the own player by force (movement sub id 9): its paths are not taken until the own
    // pawn arrives.
    BYTE bForcedMove{};
    // Samples folded into MoveRoundTrip so far (up to 10).
    INT MoveRoundTripSamples{};
    // --- Values of the own attribute messages that the martial-art page and
    // the attribute page read.
    WORD MartialPageValue{};
    WORD AttributePageValue{};
};

// The one game manager, null before the engine's Init and after Destroy.
extern ENGINE_API FZkGameMgr* GZkGameMgr;
