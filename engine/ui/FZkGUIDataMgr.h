// The data model behind the script user interface: one plain object that
// holds what the GUI pages show and drive and what the client's own code
// keeps between messages: menu pages, message boxes and their answers, the
// system question, cooldowns and delay timers, UI settings, the UI's own
// tables and many small per-feature fields. The game manager makes exactly
// one; two pumps drive it: Tick with the frame time and DelayTimeSet, which
// the GUI package calls with the time since its previous call.
// State marked "GUI" is only made, cleared and freed here: the script GUI
// package alone reads and writes it, so it is held as storage of its kinds
// and sizes.
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h" // the safe trade's slots
#include "ui/PetSurfaceRank.h"
#include "ui/CDStruct.h"
#include "ui/UiDataRecords.h"
#include "data/SimulatorCondition.h"
#include "ui/ScenarioRankRecords.h"
#include "ui/SkillShopRecords.h"
#include "ui/UiTables.h"
#include "ui/_XQUISetting.h"

class APawn;
struct VORN_Pet_Data;
class UMaterial;
class UTexture;
struct _ZK_ItemDataType;

#pragma pack(push, 1)
// A sell card listed for "ZKGUI.ZK_MySellCard"; the GUI reads its fields.
struct MySellCardData
{
    BYTE Bytes[24];
};
// One entry of the experience log: when, and how much was gained.
struct ExPGetData
{
    DWORD Time; // ms
    DWORD Exp;
};
// An offer of the credit store: gold coins offered in groups for silver. The
// first four fields are the offer as it travels; the ratio is worked out on
// receipt for the store page's sorting.
struct CreditStoreItem
{
    WORD OfferID;
    DWORD FirstAmount;
    BYTE GroupCount;
    DWORD SecondAmount;
    FLOAT Ratio; // FirstAmount / SecondAmount
};
// A record of the GUI's lists.
struct FGUIListRecord
{
    BYTE Bytes[12];
};
// An entry of the current rank page.
struct FRankPageEntry
{
    BYTE Bytes[21];
};
#pragma pack(pop)
static_assert(sizeof(MySellCardData) == 24);
static_assert(sizeof(ExPGetData) == 8);
static_assert(sizeof(CreditStoreItem) == 15);
static_assert(sizeof(FGUIListRecord) == 12);
static_assert(sizeof(FRankPageEntry) == 21);

// An other-skill button of the skill window and the hot-key bar: the
// emotion it plays (a plain tag for the other buttons) and its textures.
struct FOtherSkillEntry
{
    BYTE Value = 0;
    FString Icon;
    FString Icon2; // only the meditation button has a second texture
};

// The current page of a rank list.
struct FRankPage
{
    INT Fields[4]{};
    TArray<FRankPageEntry> Entries;
};

// The pet look of a ranked player, for its page; its 21-byte entries are
// the current rank page's.
struct FRankPetLook
{
    WORD First = 0;
    WORD Second = 0;
    char Name[15]{};
    BYTE Byte = 0;
    DWORD Value = 0;
    BYTE Bytes[5]{};
};

class ENGINE_API FZkGUIDataMgr
{
public:
    using FAnswerProc = void (*)();
    using FEditProc = void (*)(FString);
    enum
    {
        PK_PROTECTIONS = 4, // guild, alliance, PK colour 4, group
        MENU_PAGES = 100,
        OTHER_SKILLS = 62,
        GLYPH_CACHE = 65536, // one entry per 16-bit character code
        SERVER_BATTLE_FLAGS = 6,
        GLEAF_BLOCK = 15600,
        PRIZE_BLOCK = 200,
    };
    // Menu numbers of OpenMenu.
    enum
    {
        MENU_Target = 1,
        MENU_Main = 2,
        MENU_Item = 3,
        MENU_Bank = 4,
        MENU_SafeTrade = 5,
        MENU_DebugList = 99,
    };
    // The exclusive pages in use (SetUIUsingState).
    enum
    {
        UIUSING_AllyWarehouse = 0x1,
        UIUSING_Synthesize = 0x8,
        UIUSING_AddWDPoint = 0x10,
        UIUSING_AllyDonate = 0x20,
        UIUSING_Extract = 0x40,
        UIUSING_Closet = 0x80,
        UIUSING_FateSkillSell = 0x100,
        UIUSING_Auction = 0x200,
        UIUSING_ItemLock = 0x400,
    };

    FZkGUIDataMgr();
    ~FZkGUIDataMgr();
    // The heap lists would be freed twice by a copy.
    FZkGUIDataMgr(const FZkGUIDataMgr&) = delete;
    FZkGUIDataMgr& operator=(const FZkGUIDataMgr&) = delete;

    // --- The pumps and the model's own small members (FZkGUIDataMgr.cpp,
    // GuiActivityAreas.cpp).
    // Once a frame from the game manager; always 1.
    INT Tick(FLOAT DeltaSeconds);
    // The delay timers, from the GUI package with the time since its last
    // call.
    void DelayTimeSet(FLOAT DeltaSeconds);
    // The system-state line, shown by the main menu.
    void SetSState(FString Text);
    void SetServerBattleFlag(const BYTE* Flags);
    // The flag of a battle-flag NPC of the event layouts: the flag's place in
    // its side (0..2), or 255 for any other layout.
    BYTE GetServerBattleFlagIndex(const WORD& Index, BYTE& OutFlag);
    void SetClosetHenshinTimes(BYTE Times) { ClosetHenshinTimes = Times; }
    BYTE GetClosetHenshinTimes() const { return ClosetHenshinTimes; }
    void Henshin(BYTE) {}
    void ClearExPGet();
    void ClearExPGet_Ally();
    void ClearDPlotPrize();
    // The first free skill-bar place, or 0.
    INT GetNewSklIdx();
    void f_OpenTreasure(INT Type);
    // Whether a safe trade is open.
    bool CheckUIClose() const { return bSafeTrade != 0; }

    // --- Menus, messages and boxes (GuiMenus.cpp, GuiMessageBoxes.cpp,
    // GuiSystemAsk.cpp, GuiEventBar.cpp, GuiUsingPages.cpp).
    // Opens the page of a menu number unless it is open already; numbers
    // outside 0..99 open nothing.
    void OpenMenu(INT Menu);
    void CloseMenu(INT Menu);
    void OpenMessage(FString Text);
    // Asks a yes/no question on the box of Kind ("|Number" after the text
    // when Number is not 0); false when that box is open already.
    bool OpenMessageBox(FString Text, FAnswerProc Yes, FAnswerProc No, INT Number, INT Kind, bool bRefresh);
    bool OpenMessageBox_Edit(FString Text, FEditProc Ok, FEditProc Cancel, BYTE Mode);
    // The page class of a message-box kind, or null.
    static const TCHAR* MessageBoxPage(INT Kind);
    void SetEventBar(bool bOn);
    void SetSystemAskData(BYTE Kind, WORD Value, const char* Pixels);
    void ResetSystemAsk();
    void SetUIUsingState(INT Bits);
    void CloseUIUsingState(INT Bits);
    void CheckUIUsingState();
    void ClearUIUsingState();

    // --- Cooldowns and delay timers.
    void InitializeCommonCD();
    void DeleteAllCommonCD();
    void ClearAllCommonCD();
    void InitialCDTime();
    void ClearCDTime();
    void TickCommonCD(FLOAT DeltaSeconds);
    void SetCDTime(FLOAT DeltaSeconds);
    void SetPowerUpTime(FLOAT DeltaSeconds);
    void ClearPowerUpDelay();
    bool GetbPowerUpDelay() const { return bPowerUpDelay != 0; }
    BYTE GetPowerUpTextureIndex() const { return PowerUpTexIndex; }
    // The chat flood guard, asked before a line is sent.
    bool TalkSend();
    void SetTalkTime(FLOAT DeltaSeconds);
    void ClearTalkTime();
    void SetPlayEventMusic(BYTE Seconds);
    void SetPlayMusicDelta(FLOAT DeltaSeconds);
    void ClearPkCD();
    void TickPkCD(FLOAT DeltaSeconds);
    void SetTpTime(WORD Time, BYTE A, BYTE B, BYTE C, BYTE D);
    // A common group (ECOMMONCDTIME_KIND): milliseconds for groups 2, 3 and
    // 5, seconds for the others; a running group keeps its elapsed time.
    void ClearCommonCD(ECOMMONCDTIME_KIND Kind);
    void SetInitialCommonCD(ECOMMONCDTIME_KIND Kind, INT Value);
    bool GetbCommonCDActived(ECOMMONCDTIME_KIND Kind) const;
    void GetCommonCD(ECOMMONCDTIME_KIND Kind, FLOAT& Total, FLOAT& Elapsed) const;
    BYTE GetCommonCDTexIndex(ECOMMONCDTIME_KIND Kind) const;
    // The list of single items and martial arts, counted in real time; a
    // pair already running keeps its cooldown.
    void AddCDTime(const CDStruct& Entry);
    void RemoveCDTime(CDTIME_KIND Kind, WORD Position);
    void RemoveCDTimeByID(CDTIME_KIND Kind, WORD ID);
    bool CheckCD(const CDTIME_KIND& Kind, const WORD& ID) const;
    // Both read nothing for a pair that is not running.
    void GetCDTime(const CDTIME_KIND& Kind, const WORD& ID, FLOAT& Total, FLOAT& Remaining) const;
    void GetCDTexIndex(const CDTIME_KIND& Kind, const WORD& ID, BYTE& Index) const;
    void SetPowerUpTotalTime(INT Milliseconds);
    void SetPkCDStr();

    // --- Texts of numbers and items for the GUI package (NumberTexts.cpp).
    static FString FormatInteger(INT Value);
    static FString GetWpnRankStr(BYTE Rank);
    static FString GetItemHandleStr(BYTE Type);
    static FString GetIconPackageStr(BYTE Number);
    FString GetBonusNameByIndex(WORD Index) const;
    void ACTVSetVName(const TCHAR* A, const TCHAR* B, const TCHAR* C);

    // --- UI settings.
    _XQUISetting* GetUISetting() { return &UISetting; }
    INT SetUISetting(BYTE& Value, WORD Index);
    INT SetUISetting(bool& Value, WORD Index);
    INT SetUISetting(WORD& Value, WORD Index);
    INT SetUISetting(INT& Value, WORD Index);
    INT SetUISetting(FLOAT& Value, WORD Index);
    INT SetUISetting(DWORD& Value, WORD Index);
    void InitalHotKeyPos();

    // --- UI data files and tables.
    void ReadMissionPrize();
    void ReadBonus();
    void ReadCostGLeafData();
    void LoadRookieGuideTitleData(const char* FileName);
    void LoadRookieGuideContentData(const char* FileName);
    void LoadRandomTipsData(const char* FileName);
    void LoadDefUIPos();
    // The destructor's frees of the files' buffers: the guide and tips, then
    // the UI positions and the mission prizes.
    void FreeRookieGuideAndTips();
    void FreeUIPosAndMissionPrize();
    // The needed amount of the first bonus record of ItemID, 0 when none.
    WORD GetBonusNeed(WORD ItemID) const;
    WORD GetBonusNeedByIndex(WORD Index) const;
    // True when the guild or alliance rule of the mission at Position is
    // not met; false without missions, that position or the society.
    bool IsMissionGuildOrAlly(INT Position) const;
    const sCostGleafData* GetCostGleafDataByFuncID(eGLeafFunc Function) const;
    const sCostGleafData* GetCostGleafDataByFuncID(WORD Function) const;
    const RookieGuideTitleDataType* GetRookieGuideTitleData(WORD ID) const;
    const RookieGuideContentDataType* GetRookieGuideContentData(WORD ID) const;
    const RandomTipsDataType* GetRandomTipsData(WORD ID) const;
    FString RandomGetRandomTips() const;
    // 1 with the window's position for the present screen class, 0 when the
    // window is not listed.
    INT GetDefaultUIPos(BYTE WindowID, FLOAT& X, FLOAT& Y, INT& ScreenClass) const;
    // The screen class 1 to 4 of a screen size.
    static INT ScreenClassOf(INT Width, INT Height);
    // An icon texture by package number 1 to 99, or null.
    UTexture* LoadWSIconPic(BYTE Package, FString Name);
    void Load_Takemedicine_TableData();
    void Load_Petsoul_TableData();
    void Load_SendMap_TableData();
    // With Flag 0 reads the suit theme and its sorted items from the two
    // suit-theme files; every call clears the two suit-theme state bytes.
    void InitialSuitTheme(BYTE Flag);
    bool IsSuitThemeClothingByEquipPos(BYTE Position) const;
    bool IsSuitThemeClothing(BYTE ShowMessage) const;
    Soccer_WorldCup* GetWorldCupDataByDateID(BYTE DateID);

    // --- Text templates: the template with its placeholders filled from
    // the parameters below, the own role and the society (TextTemplates.cpp).
    FString TransStr(FString Template, bool Flag, DWORD RoleID, WORD ServerNo);

    // --- Members other pages of the model bring; least bodies until then.
    void InitialSafeTrade(INT Full);
    void ExchangeCardClear();
    void ResetCountDownGift();
    void CheckExpAdd(FLOAT DeltaSeconds);
    void BeginCheckAllEquipPre();
    void CheckAllEquipPre(FLOAT DeltaSeconds);
    void ClearAuto_Gold();
    // --- The skill shops (SkillShops.cpp): the teachers and the pet
    // trainers, loaded at construction; false when the file is missing.
    enum
    {
        SKILL_SHOP_PLACES = 1000,
    };
    bool ReadSkillShop();
    bool ReadPetSkillShop();
    // Unscrambles the teachers once; later calls change nothing.
    void XorTeacherData();
    void XorPetTeacherData();
    TIlvo_LearnWugon* GetOneTeacher(WORD TeacherID);
    PTIlvo_LearnWugon* GetOnePetTeacher(WORD TrainerID);
    TIlvo_LearnWugon TeacherData[SKILL_SHOP_PLACES]{};
    PTIlvo_LearnWugon PetTeacherData[SKILL_SHOP_PLACES]{};
    BYTE bTeacherDataPlain{}; // XorTeacherData ran since the last read
    BYTE bPetTeacherDataPlain{};
    // --- Teleports from the scenario tree and the world map (Transfers.cpp):
    // paid with a transfer item or money, asked with a yes/no box.
    void ScenarioTransfer(WORD Destination);
    void WorldMapTransfer(BYTE Destination);
    static void ScenarioTransferYes();
    static void WorldMapTransferYes();
    static void CloseYesNoBox();
    // --- Automatic use (AutoUseSettings.cpp, AutoUseDrugs.cpp,
    // AutoUsePet.cpp, AutoUseRevive.cpp, AutoUseClearing.cpp): the pages'
    // settings, the drop checks, the medicine of the player and the pet,
    // the revival, clearing and selling the bag.
    void SetbAuto_Gold(BYTE Which);
    // A medicine dropped on the automatic-use page: set, replaced or
    // cleared by its kind and effect.
    void CheckCanSetAuto(WORD ItemID);
    // An art dropped on the automatic cast list: added, or taken off when
    // it is there already.
    void CheckCanSetWogon(WORD ArtID);
    bool CheckDropToSimulator(BYTE Type, WORD ID, BYTE ShowText);
    UMaterial* LoadTexture_Sim(BYTE Kind, WORD ID);
    // The medicine checks of the timer pump while in the world.
    void CheckAutoUseItem(FLOAT DeltaSeconds);
    void CheckAutoUsePet(FLOAT DeltaSeconds);
    // True when a revival was asked for.
    bool CheckAutoRevive();
    // The death message raises it; the end of the own player's death
    // animation revives automatically or shows the death menu, and clears it.
    BYTE bDeathMenu{};
    // The own death's values for the death menu, which only the GUI package
    // reads, and its revive-time text ("minutes:0").
    BYTE DeathMenuMinutes{};
    BYTE DeathMenuValue{};
    DWORD DeathMenuValue32{};
    FString ReviveTimeText;
    // The automatic deletion, asked when automatic play starts and after a
    // bag change; the selling runs one batch a frame while bContinuousSell.
    void CheckAutoDeleteItem();
    void SendContinuousSellItem();
    SimulatorCondition* GetSimCondition() { return &SimCondition; }
    // The destination-flag materials of the own flag and the team's; nothing
    // loads them in this client, so both stay null.
    UMaterial* GetRoleDestFlagTx() const { return RoleDestFlagTx; }
    UMaterial* GetTeamDestFlagTx() const { return TeamDestFlagTx; }
    UMaterial* RoleDestFlagTx{};
    UMaterial* TeamDestFlagTx{};
    BYTE AutoHPPercent{};
    BYTE AutoMPPercent{};
    WORD AutoHPDrugID{};
    WORD AutoMPDrugID{};
    WORD AutoExtraItemID{};
    WORD PetHPDrugID{};
    WORD PetMPDrugID{};
    DWORD AutoHPValue{};
    DWORD AutoMPValue{};
    // The next medicine checks, the maxima of the last thresholds and the
    // used-up warnings shown (once per shortage).
    FLOAT AutoItemTimer{};
    FLOAT AutoPetTimer{};
    INT LastMaxHP{};
    INT LastMaxMP{};
    BYTE bHPDrugWarned{};
    BYTE bMPDrugWarned{};
    BYTE bPetHPDrugWarned{};
    BYTE bPetMPDrugWarned{};
    SimulatorCondition SimCondition{};
    // --- Skill bar and skill use (SkillBar.cpp, OtherSkills.cpp, AutoCast.cpp).
    // Fills the other-skill buttons; at each world entry.
    void SkillInitial();
    // Performs other skill 1 to 61; any other number does nothing.
    void UseOtherSkill(INT Number);
    // Once a second: casts the first buff of the automatic-cast list that
    // is missing and may be cast now.
    void CheckUseWugon(FLOAT DeltaSeconds);
    // The learned level of an art: the player's, or the summoned pet's for
    // a pet art (0 without a summoned pet or a record).
    INT CheckNeedWugon(const INT& SkillID);
    // Whether the art of a skill book is learned; Kind tells by whom (1 the
    // player, 2 the divine beast, 0 neither).
    bool IsLearnedWugonBook(WORD ItemID, BYTE& Kind);
    // The automatic-play window the pages show (1 the small one, 2 the
    // full one); written by the pages.
    BYTE SimWindowState{};
    // The last uses of the buttons that are paced (seconds of appSeconds)
    // and the countdown to the next automatic cast.
    DOUBLE LastEmotionButtonTime{};
    DOUBLE LastPKSwitchTime{};
    FLOAT AutoCastCountdown = 1.f;
    // Whether a martial art may be learned now; Place gets its skill-bar
    // place. Refusals are yellow HUD texts.
    bool CheckWugonRule(const INT& SkillID, INT& Place, const INT& ItemID, const INT& BagSlot, bool ByItem);
    // Forgets the automatic-cast places whose art is not learned.
    void CheckHaveWogon();
    bool CheckSetWogon(WORD SkillID) const;
    // The status a martial art (below 10000) or an item gives; 0 none.
    WORD GetWogonItemStatusID(WORD ID);
    // Records the cooldowns the server reports for a martial art, by mode:
    // the art was used (its common and own cooldowns start), the common
    // cooldown for Value, the own cooldown set to Value milliseconds (0
    // removes it), a long-cooldown art's remaining time.
    enum : BYTE
    {
        WUGONDELAY_Used = 1,
        WUGONDELAY_Common = 2,
        WUGONDELAY_Own = 3,
        WUGONDELAY_LongCooldown = 5,
    };
    void SetWugonDelay(WORD SkillID, BYTE Mode, DWORD Value);
    enum
    {
        AUTO_WOGONS = 30,
    };
    WORD AutoWogonList[AUTO_WOGONS]{};
    WORD AutoBuffItemList[8]{}; // items automatic play keeps in effect (written by the GUI package)
    // The continuous item uses of the tick: the return scroll's second
    // request, the next exchange card, the next lucky bag.
    void TickReturnScroll(FLOAT DeltaSeconds);
    void TickExchangeCards();
    void TickLuckyBags();
    // The continuous uses' start values, written by the GUI package; the
    // counts and go flags are the item handlers' ContinuousCardCount (the
    // exchange cards') and ContinuousUseCount / bContinuousUseReady (the
    // lucky bags'). Times are appSeconds of the last use sent.
    BYTE bExchangeCardGo{};
    DOUBLE ExchangeCardTime{};
    WORD ExchangeCardID{};
    WORD ExchangeCardResultID{};
    WORD ExchangeCardChoice{};
    BYTE ExchangeCardOption{};
    // LuckyBagKind, the rule of a sequence: an item needing a key, a pet
    // spirit item, a pet experience item, a goodwill item, a pet spirit
    // limit item, a plain item, a martial-point item, a life-skill
    // experience item, a plain item without the bag checks.
    enum : BYTE
    {
        LUCKYBAG_Keyed = 1,
        LUCKYBAG_PetSpirit = 2,
        LUCKYBAG_PetExperience = 3,
        LUCKYBAG_Goodwill = 4,
        LUCKYBAG_PetSpiritLimit = 5,
        LUCKYBAG_Plain = 6,
        LUCKYBAG_MartialPoints = 7,
        LUCKYBAG_LifeSkillExperience = 8,
        LUCKYBAG_PlainUnchecked = 9,
    };
    BYTE LuckyBagKind{}; // a LUCKYBAG_ rule
    WORD LuckyBagItemID{};
    DOUBLE LuckyBagTime{};
    void LuckyBagClear();
    // One lucky-bag step by the sequence's kind, on the item's record.
    void LuckyBagStep(const _ZK_ItemDataType& R);
    // The pixel width of a text in a font; 0 without a font.
    INT GetTextWidth(class UFont* Font, const TCHAR* Text);
    // The size of a text wrapped at MaxWidth, with Pad around it and LineGap
    // between lines.
    void GetTextHeightWidth(INT& Width, INT& Height, class UFont* Font, const TCHAR* Text, INT MaxWidth,
                            INT Pad, INT LineGap);
    // The font's glyph of a character and its page; null when the glyph, its
    // page or the page's texture is missing.
    const struct FFontCharacter* GetFontCharCharacter(class UFont* Font, TCHAR Char, INT& PageIndex);
    // The name colour of a PK state (alpha 255).
    static FColor GetPKColor(BYTE PKState);

    // The plates' materials among the UI materials (null when missing).
    enum
    {
        PARTY_ICONS = 20,
    };
    UMaterial* GetPartyIcon(INT Index) const
    {
        return Index >= 0 && Index < PARTY_ICONS ? UIMaterials[Index] : nullptr;
    }
    UMaterial* GetNameBackdrop() const { return UIMaterials[20]; }
    UMaterial* GetHPBarBack() const { return UIMaterials[21]; }
    UMaterial* GetHPBarFill() const { return UIMaterials[22]; }
    UMaterial* GetBossBarFrame() const { return UIMaterials[23]; }
    UMaterial* GetBossBarFill() const { return UIMaterials[24]; }
    // 0 for the first bubble backdrop, anything else the second.
    UMaterial* GetSpeechBackdrop(BYTE Gender) const { return UIMaterials[Gender ? 26 : 25]; }
    UMaterial* GetCrownIcon() const { return UIMaterials[27]; }

    void ClearXItemFlag();

    // --- Item checks, consumption counters, on-line gifts and elders
    // (ItemChecks.cpp, ItemAllowances.cpp, OnlineGifts.cpp).
    enum
    {
        ITEM_SPENT_KINDS = 50, // the numbers 0..49 of the item-spend message
        ONLINE_GIFTS = 5,
    };
    // Whether the current scene allows the item (false without a scene or
    // the item's record).
    bool CheckUseItem(WORD ItemID);
    bool CanItemBeLocked(WORD ItemID);
    static bool CanbeSafeTradeItemHandle(BYTE HandlingType);
    bool CanbeStoreBankItemHandle(BYTE HandlingType);
    // True under trade protection, with its notice when ShowText.
    bool CheckTradeProtection(bool ShowText);
    // 1 when the role may change its gender, else 0 with the reason shown.
    INT CheckCanIChangeGender();
    // Whether the mission at that place is offered to the role's party.
    bool IsPartyValid(INT MissionIndex);
    bool CheckRoleState(WORD StatusID);
    // The counter of a plain kind, -1 for the windowed and unknown kinds.
    INT GetItemSpent(BYTE Kind) const;
    INT GetItemSpentMax(WORD ItemID) const;
    // How much of the item's allowance is used, and how many uses it leaves;
    // -1 for no allowance.
    INT GetItemSpentByID(WORD ItemID) const;
    INT GetItemCanUseTimes(WORD ItemID) const;
    // Applies a counter the item-spend message stored.
    void UpdateItemSpentFunc(BYTE Kind);
    // The count-down gift of on-line time: whether the client counts the
    // time itself, and one more counted minute (the server clock's).
    bool bIsCountDownByC();
    void AddInLineTime();
    void RefreshTakeGiftNum();
    void UpDateGetCountDownGiftTime(const WORD& OnlineMinutes);
    void UpDateGetCountDownGiftTakeNum();
    BYTE GetCountDownGiftTakeNum() const { return GiftTakeNum; }
    WORD GetCountDownGiftRemainTime() const { return GiftRemainTime; }
    // The item of the next gift; 0 once all five are taken.
    DWORD GetCountDownGiftItemID() const;
    // A sort order of two characters by their Big5 bytes, lead byte first
    // (CharacterOrder.cpp).
    static INT CompareTCHAR(const TCHAR& A, const TCHAR& B);
    bool IsElder(DWORD RoleID) const;
    // False when the role is listed already.
    bool AddElder(DWORD RoleID);
    void ResetItemLock();
    void ClearExpSave();
    BYTE bTradeProtection{}; // from the login message
    // The bag's protection locks: the mode bit and the current unlock value
    // an entry's lock byte must match while the mode is clear.
    BYTE ItemProtectMode{};
    BYTE ItemProtectUnlock{};
    // The role's life-skill records, the last level and experience the
    // server sent (zero until then): 1 hunting, 2 mining, 3 herb gathering,
    // 4 elixir seeking (index 0 unused). While a level is 9999 or more the
    // skill shows no texts.
    WORD LifeSkillLevels[5]{};
    DWORD LifeSkillExps[5]{};
    BYTE GiftTakeNum{};    // gifts taken, 0..5
    WORD GiftOnlineTime{}; // minutes on line as counted
    BYTE GiftReached{};    // thresholds reached
    WORD GiftRemainTime{}; // minutes to the next gift
    TArray<DWORD> Elders;
    // The experience-save state.
    QWORD ExpSaveValue{};
    BYTE ExpSaveFlags[2]{};
    DWORD ExpSaveTimes[2]{};
    // The own attribute messages' values and marks (NetRcvPlayerInfo*.cpp):
    // three values and a table of four that the pages read, the title value,
    // the level-up marks and the two settings they ask.
    void ResetAutoUse();
    WORD AttrPageValues[3]{};
    DWORD AttrTableValues[4]{};
    WORD AttrTitleValue{};
    BYTE bLevelRose{};
    BYTE bLevel20Shown{};
    BYTE bAutoTrack{};
    BYTE UpgradeCueSetting{};
    // The equipment checks after a rebirth or the automatic play's start.
    FLOAT CheckAllEquipTimer{};
    FLOAT AllyExpCountdown{};

    // --- The bag and role values (BagSort.cpp, BagValues.cpp, RoleValues.cpp,
    // EquipValues.cpp, ItemDelayClocks.cpp).
    enum
    {
        BAG_PLACES = 96,  // places 0..95: the ordinary bag
        QUEST_FIRST = 96, // places 96..131: the quest bag
        QUEST_PLACES = 36,
        FRESH_PLACES = 200,
        VITALITIES = 6,
        DIGITS = 7,
        EXP_LEVELS = 1000,
    };
    // Sorts a page: 1 the bag, 2 the quest bag, 7 the first warehouse
    // section, 8 to 11 warehouse store pages 1 to 4; refusals are HUD texts.
    void FreshItem(BYTE Page);
    // Runs a sort's cast time and sends it when that has passed.
    void SetFreshTime(FLOAT DeltaSeconds);
    // Cancels a sort and hides its cast bar.
    void ClearFreshDelay();
    bool GetbFreshDelay() const { return FreshRunning != 0; }
    // The bag head: the capacity from the expansion counters, and the
    // occupied places below it.
    void RefreshItemNum();
    // The first empty bag place (0-based) below the capacity, or -1.
    INT GetFirstEmptyItemIndex(BYTE Unused);
    INT GetEmptyQuestItemNo();
    // The 1-based bag place of the first movable entry of that item, or 0.
    BYTE FindObjIndexByID(WORD ItemID);
    // The cheapest memory item (type 203, effect 2) that covers Need.
    void FindMemIndex(BYTE& Place, BYTE& Count, INT& ItemID, DWORD Need);
    // The carried weight, written to the role record; counts item 39999 on
    // the way.
    INT RoleWeight();
    void SetRoleLV();
    void SetRoleBlood();
    void SetRoleMartialPt();
    void ClearRoleBlood();
    void ClearRoleMartialPt();
    QWORD GetExp(INT Level);
    void GetMyMoney(INT& Large, INT& Middle, INT& Small);
    INT ChangeMoney(INT Total, INT& Large, INT& Middle, INT& Small, INT ToTotal);
    static BYTE GetStatusPoint(BYTE Level);
    DWORD GetPlayerTirednessVal();
    INT WhatAttrValue(BYTE SkillClass, INT Type);
    DWORD GetNeedMinerExp(WORD Level);
    void SetFightingPoint(BYTE Current, BYTE Maximum);
    // The refinement level (0..10) that an attack or defence value of the
    // item stands for, and back.
    BYTE GetWDPoint(WORD ItemID, WORD WDValue);
    WORD GetAtkDef(WORD ItemID, BYTE Level);
    static const TCHAR* WhatAorD(INT Kind);
    static void ValueAorD(const _ZK_ItemDataType& Item, TCHAR* Text, INT TextSize);
    static BYTE GetContrastST(BYTE Type, BYTE Kind);
    static BYTE GetContrastEQ(BYTE Type, BYTE Kind);
    static BYTE GetContrastLv(BYTE Type, BYTE Kind, BYTE Level);
    UMaterial* GetItemTexture(WORD ItemID);
    // The two item-use delay clocks.
    void SetItemTotalTime(INT Milliseconds);
    void SetItemTotalTimeII(INT Milliseconds);
    void SetItemTime(FLOAT DeltaSeconds);
    void SetItemTimeII(FLOAT DeltaSeconds);
    void ClearItemDelay();
    void ClearItemDelayII();
    BYTE GetTextureIndex() const { return ItemDelay.Frame; }
    bool GetbItemDelayII() const { return ItemDelayII.Running != 0; }
    BYTE GetTextureIndexII() const { return ItemDelayII.Frame; }

#pragma pack(push, 1)
    // A sort's work entry: where the item was, and what it is.
    struct FFreshSlot
    {
        BYTE OldPlace;
        WORD ItemID;
        WORD Quantity;
        BYTE Spare;
    };
#pragma pack(pop)
    // An item-use delay clock; Frame is the picture of the 60-frame clock.
    struct FItemDelayClock
    {
        FLOAT Elapsed = 0.f;
        FLOAT Total = 0.f;
        BYTE Frame = 0;
        BYTE Running = 0;
    };
    // A value split into decimal digits, ones first, for the number textures.
    struct FDigitCache
    {
        BYTE Count = 1;
        BYTE Digits[DIGITS]{};
        DWORD Value = 0;
    };
    BYTE FreshPage{};
    BYTE FreshFirst{};
    BYTE FreshEnd{};
    BYTE FreshRunning{};
    FLOAT FreshElapsed{};
    FLOAT FreshCastTime{};
    BYTE FreshCount{};
    BYTE FreshOrder[FRESH_PLACES]{};
    FFreshSlot FreshSlots[FRESH_PLACES]{};
    BYTE bFreshBlocked{}; // set by the GUI package: no sort now
    FItemDelayClock ItemDelay;
    FItemDelayClock ItemDelayII;
    BYTE LVDigitCount = 1;
    BYTE LVDigits[4]{};
    FDigitCache RoleBlood[VITALITIES];
    FDigitCache RoleMartialPt[2];
    // The own bag's messages: the bag changed since the pages last looked,
    // the two synthesis pages are open (set by the package), gathered
    // materials stay out of the chat, and the two continuous uses that wait
    // for an item to arrive (the first for its item ID).
    BYTE bBagChanged{};
    BYTE bSynthesizeOpen[2]{};
    BYTE bGatherFilter{};
    struct FContinuousWait
    {
        BYTE State = 0; // 2 and above: waiting
        WORD ItemID = 0;
        BYTE bArrived = 0;
    };
    FContinuousWait ContinuousWaits[2];

    // The enhancement page as its results read it (the page sets the item,
    // modes and flags; the results consume the bonus flags, the item to buy
    // again and the replaced book), and the equipment-changed flag that
    // every look or equipment change raises.
    WORD EnhancedItem{};
    BYTE bPurpleAutoMode{};   // purple crystals (kind 106) enhance on by themselves
    BYTE bBuyWithoutAsking{}; // a destroyed crystal is bought again at once
    INT PurpleTargetLevel = 3;
    WORD AutoBuyItem{}; // 0: none
    BYTE bProtectionUsed{};
    BYTE bInlayMode{}; // the page enhances the inlay effects
    BYTE bEnhanceBonus{};
    BYTE bConvertBonus{};
    WORD ReplacedBook{}; // 0: none
    BYTE bEquipChanged{};

    // ------------------------------------------------------------------
    // Members in the order the constructor sets them up.
    TArray<MySellCardData> SellCardList;
    FString GUITexts1[5];
    TArray<ExPGetData> ExpGainLog;
    TArray<CreditStoreItem> CreditStoreLists[5];
    FString GUIText2;
    FString MenuPageNames[MENU_PAGES];
    FOtherSkillEntry OtherSkills[OTHER_SKILLS];
    // GUI: nine arrays of 7, 12, 9, 4, 3, 8, 5, 12 and 1 lists.
    TArray<FGUIListRecord> GUILists1[7];
    TArray<FGUIListRecord> GUILists2[12];
    TArray<FGUIListRecord> GUILists3[9];
    TArray<FGUIListRecord> GUILists4[4];
    TArray<FGUIListRecord> GUILists5[3];
    TArray<FGUIListRecord> GUILists6[8];
    TArray<FGUIListRecord> GUILists7[5];
    TArray<FGUIListRecord> GUILists8[12];
    TArray<FGUIListRecord> GUILists9[1];
    FString GUIText3;
    TArray<BYTE> GUIList10;
    TArray<CDStruct> CDList;
    FString SStateText;
    TMap<WORD, BYTE> ScenarioNodes;
    TArray<_NodeTitle> ScenarioNodeTitles;
    FString GUIText4;
    TMap<WORD, BYTE> OwnedTitles;
    TMap<WORD, TopRankClass> RankClasses[2];
    TMap<WORD, TopRankData> RankEntries[2];
    TMap<WORD, void*> RankListBuffers;
    FRankPage CurrentRankPage;
    TMap<WORD, HangRankInfo> HangingRanks;
    // The ranking replies beside the rank maps: the pet look of a ranked
    // player and the hanging board (a 16-bit row count, its two headers,
    // then the rows), replaced by each reply.
    FRankPetLook RankPetLook;
    TArray<BYTE> HangRankBuffer;
    FString SystemAskText;
    TArray<DWORD> FurtherList1;
    TArray<BYTE> FurtherLists[3];
    TArray<SuitThemeItemType> SuitThemeItems;
    // The event system's: the kind of the page an event asked the server for.
    DWORD PendingEventPageKind{};
    // The event messages': the player who asked to be teleported to this
    // player's side, whom the two answers of that question name.
    DWORD TeleportAskerID{};
    // The void battlefield's notice: its pending flag and its kind (2 or 3),
    // cleared by the game manager once the next map has loaded.
    BYTE bVoidBattleNotice{};
    BYTE VoidBattleNoticeKind{};
    // The miscellaneous messages' values: the martial-art deletion waiting
    // for its lock code, the quiz's answer time, the event flags (B marks a
    // bank an event opened), the bonus list's count (its IDs in
    // BonusItemList), the small-map flag, the UI byte, the add-point limit
    // and word, the gifts that can be taken, the experience store and the
    // pet-look ranking.
    WORD KungfuDeleteA{};
    WORD KungfuDeleteB{};
    BYTE KungfuDeleteC{};
    DOUBLE SystemAskAnswerTime{};
    BYTE EventFlagA{};
    BYTE EventFlagB{};
    BYTE BonusItemNum{};
    BYTE bSmallMapFlag{};
    BYTE MiscUIByte{};
    INT AddPointLimit{};
    WORD AddPointWord{};
    BYTE CanTakeGiftNum{};
    void SetCanTakeGiftNum(const BYTE& Number)
    {
        CanTakeGiftNum = Number;
    }
    BYTE bExpStoreOn{};
    BYTE ExpStoreData[8]{};
    FPetSurfaceRank PetSurfaceRanks[PET_SURFACE_RANKS]{};
    BYTE PetSurfaceFlags[PET_SURFACE_FLAGS]{};

    // Step 1: the settings area (automatic use, hot keys, the form, the
    // automatic play's condition) is zeroed but for the first option bit.
    BYTE bServerEventTalk{};
    WORD GUIWords1[3]{};
    BYTE GUIByte1{};
    DWORD AutoOptions{};
    BYTE HotKeyPos[2]{};
    BYTE HenshinForm{};
    // Step 2: GUI lists on the heap.
    TArray<FGUIListRecord>* HeapLists[4]{};
    BYTE GUIFlag3{};
    BYTE GUIByte4{};
    // Step 6: the glyph cache of the text measuring.
    DWORD GlyphCache[GLYPH_CACHE]{};
    FAnswerProc MsgBoxYes{};
    FAnswerProc MsgBoxNo{};
    FEditProc EditBoxOk{};
    FEditProc EditBoxCancel{};
    // Step 7: the skill shops' buffers.
    void* SkillShopBuffers[6]{};
    CExternalTable<LifeExpRecord, WORD>* m_LifeExpTable{};
    // Step 9: the cooldowns and the delay timers.
    FLOAT* CommonCDElapsed{};
    FLOAT* CommonCDTotal{};
    BYTE* CommonCDTexIndex{};
    BYTE* CommonCDActive{};
    FLOAT PowerUpElapsed{};
    FLOAT PowerUpTotal{};
    BYTE PowerUpTexIndex{};
    BYTE bPowerUpDelay{};
    // The cooldown list's tables, per kind and ID: running, and where in
    // CDList.
    struct FCDIDTable
    {
        BYTE Running[65536];
        WORD Position[65536];
    };
    FCDIDTable ItemCDTable{};
    FCDIDTable WugonCDTable{};
    // appSeconds of the list's previous count-down, once there was one.
    DOUBLE CDLastTime{};
    bool bCDLastTimeSet{};
    // Step 10: the bonus needs and the gold-leaf costs.
    enum
    {
        BONUS_RECORDS = 255,
        BONUS_ITEMS = 20,
        GLEAF_RECORDS = GLEAF_BLOCK / sizeof(sCostGleafData),
    };
    WORD BonusHeader{};
    WORD BonusNum{}; // the records look-ups consider
    INT BonusHeld{}; // the records read
    BonusNeedRecord BonusNeeds[BONUS_RECORDS]{};
    WORD BonusItemList[BONUS_ITEMS]{}; // filled by the GUI package
    sCostGleafData CostGleafData[GLEAF_RECORDS]{};
    WORD CostGleafCount{};
    // Step 11.
    FColor HUDNoticeColor{255, 240, 0, 255};
    // Step 12: the talk state, the state line, the PK switch and the timers.
    FLOAT TalkSecond{};
    BYTE TalkCount{};
    BYTE TalkWarnCount{};
    BYTE bCanTalk{1};
    FLOAT TalkBanTime{};
    BYTE PKSwitch{};
    // The master's HP and MP percents below which the pet's heal arts are
    // used on it (set by the GUI package).
    BYTE PetHealMasterHPPercent{};
    BYTE PetHealMasterMPPercent{};
    BYTE bEventMusic{};
    FLOAT EventMusicTime{};
    WORD PkCDMinutes{};
    FLOAT PkCDSecond{};
    FString PkCDStr;
    WORD TpTime{};
    BYTE TpTimeParts[4]{};
    BYTE bTpTime{};
    WORD PositionerItemID{};
    BYTE BoxKeySlot{};
    WORD BoxKeyItemID{};
    BYTE BoxSlot{};
    WORD BoxItemID{};
    // Step 13: the UI settings and two prize blocks.
    _XQUISetting UISetting{};
    BYTE PlotPrize[PRIZE_BLOCK]{};
    BYTE GUIPrizeBlock[PRIZE_BLOCK]{};
    // Step 14: the return scroll.
    BYTE ReturnScrollSlot{};
    FLOAT ReturnScrollTime{};
    // Steps 15 and 22: the UI's materials, rooted.
    enum
    {
        UI_MATERIALS = 28,
        UI_MATERIALS_LATE = 6,
    };
    UMaterial* UIMaterials[UI_MATERIALS]{};
    UMaterial* UIMaterialsLate[UI_MATERIALS_LATE]{};
    // Step 16.
    BYTE bEventSceneFlag{};
    // Step 17: the system question, the titles, the item lock.
    BYTE SystemAskKind{};
    UTexture* SystemAskTexture{};
    BYTE SystemAskMark{};
    DOUBLE SystemAskStart{};
    DOUBLE SystemAskLimit{-1.0};
    DOUBLE JailTime{-1.0};
    BYTE bSystemAskIdle{1};
    WORD TitleCount{};
    // The time protection locks of whole item kinds (0 looks and mounts, 1
    // divine beasts, 2 crystals): bit K of Kinds locks kind K, which opens
    // after Hours[K] hours on line; ChangeBits keeps bit 2K (became locked)
    // and 2K+1 (became unlocked) from the lock-kind message to the hours.
    struct FItemLockState
    {
        BYTE Kinds;
        BYTE Hours[3];
        BYTE ChangeBits;
    };
    FItemLockState ItemLockState{};
    // Step 19: the exclusive pages in use.
    DWORD UIUsingFlags{};
    DWORD UIUsingLast{};
    // The stored medicine bought with gold leaves.
    BYTE bAutoGoldHP{};
    BYTE bAutoGoldMP{};
    WORD GoldHPDrugID{};
    WORD GoldMPDrugID{};
    DWORD GoldHPStock{};
    DWORD GoldMPStock{};
    BYTE AutoGoldRebuy[4]{}; // the item handler's re-buying state
    // Step 20.
    StoreFixPriceTable* m_StoreFixPriceTable{};
    SoccerWorldCupTime* m_SoccerWorldCupTime{};
    BYTE* GUISmallRecord{};
    // Step 4, 13 and 18: the mission prizes, the default window positions,
    // the new-player guide and the tips.
    TArray<MissionPrizeRecord> MissionPrize;
    TArray<UIPosRecord> DefUIPos;
    TArray<RookieGuideTitleDataType> RookieGuideTitles;
    TArray<RookieGuideContentDataType> RookieGuideContents;
    TArray<RandomTipsDataType> RandomTips;
    // Step 21.
    BYTE bAllyExpOn{};
    WORD AllyExpInterval{};
    WORD AllyExpValue{};
    BYTE bContinuousSell{};
    BYTE bCheckAllEquipPre{};
    BYTE FightingPoint[2]{};
    SuitThemeRecord SuitTheme{};
    // Per equipment position: the first of its items in SuitThemeItems and
    // their number (positions 17 to 28; 18 is counted under 17).
    BYTE SuitThemeFirst[32]{};
    BYTE SuitThemeCount[32]{};
    BYTE SuitThemeState[2]{};
    TakeMedicineTable* m_TakeMedicineTable{};
    PetSoulTable* m_PetSoulTable{};
    SendMapTable* m_SendMapTable{};
    // Step 22.
    FLOAT TTFontHUDTime{};

    // --- The safe trade's block, in its order: both offers, both sides'
    // pets, the partner, then a 13-byte and a 24-byte group of state. Only
    // the safe-trade handler writes it; InitialSafeTrade clears it.
    enum
    {
        SAFE_TRADE_SLOTS = 9,      // trade slot S (1 to 9) is place S - 1
        SAFE_TRADE_PETS = 3,       // per side
        SAFE_TRADE_PET_ID = 53099, // the item ID of a slot that holds a pet
    };
    _ZK_ObjType MyTradeItems[SAFE_TRADE_SLOTS]{};
    _ZK_ObjType PartnerTradeItems[SAFE_TRADE_SLOTS]{};
    // Owned pet records (std::malloc), null when free. A pet's slot holds
    // SAFE_TRADE_PET_ID and, in its byte 2, the pointer's index: 0 to 2 for
    // the own pets, 3 to 5 for the partner's (index plus 3).
    VORN_Pet_Data* MyTradePets[SAFE_TRADE_PETS]{};
    VORN_Pet_Data* PartnerTradePets[SAFE_TRADE_PETS]{};
    // The role the trade is with, also that of the pending request; kept by
    // InitialSafeTrade (0).
    DWORD TradePartnerID{};
    // The 13-byte group: both offered moneys, the partner's load and bag
    // slots as they would be after the trade, and its load limit.
    DWORD MyTradeMoney{};
    DWORD PartnerTradeMoney{};
    WORD PartnerTradeWeight{};
    WORD PartnerTradeWeightLimit{};
    BYTE PartnerTradeItemCount{};
    // The 24-byte group: the partner's two figures the trade page shows,
    // both sides' lock and final confirmation (0 or 1), the trade page open
    // (other actions are blocked while it is) and a request box on screen.
    DWORD PartnerTradeFigureA{};
    WORD PartnerTradeFigureB{};
    DWORD bMyTradeLocked{};
    DWORD bPartnerTradeLocked{};
    DWORD bMyTradeConfirmed{};
    DWORD bPartnerTradeConfirmed{};
    BYTE bSafeTrade{};
    BYTE bTradeRequestPending{};
    // Frees both sides' pet records and nulls their pointers.
    void FreeTradePets();
    // Set when the trade's own slots changed: the pages redraw and clear it.
    BYTE bPendingRefresh{};
    // ---

    // The model's own small state.
    BYTE ServerBattleFlags[SERVER_BATTLE_FLAGS]{};
    BYTE ClosetHenshinTimes{};
    // The window of the experience log, in ms.
    DWORD ExpGainWindow{};
    // The event bar and its sound.
    BYTE bEventBar{};
    DWORD EventBarSoundIndex{};
    // Item-spend counters 0..49 (0 the repair bonus flag).
    BYTE ItemSpent[ITEM_SPENT_KINDS]{};
    // The world cup's matches, filled by the activity handler.
    Soccer_WorldCup WorldCupData[32]{};
    // The world cup's record, filled by the activity handler: two lists of
    // up to 8 bytes (0-7 and 8-15), then three bytes.
    BYTE WorldCupRecord[19]{};
    // The activity names the GUI package shows, each up to 10 characters.
    TCHAR ActivityVNames[3][11]{};

    // The template parameters of TransStr: Big5 texts of at most 14 bytes.
    enum
    {
        TRANS_TEXT_BYTES = 15,
    };
    char TransName[TRANS_TEXT_BYTES]{};
    char TransGuildName[TRANS_TEXT_BYTES]{};
    char TransAllyName[TRANS_TEXT_BYTES]{};
    WORD TransGuildID{};
    WORD TransAllyID{};
    INT TransValueC{};
    INT TransValueD{};
    WORD TransItemID{};
    char TransText[TRANS_TEXT_BYTES]{};
    INT TransValueG{};
    WORD TransItemIDJ{};

    // State read by the game manager and the receive handlers.
    BYTE bChildAccount{};
    BYTE SimulatorMode{}; // 1 full, 2 mini
    BYTE bSystemAsked{};
    DOUBLE PrisonTime{};
    BYTE bQuestTrack{};
    BYTE PKProtect[PK_PROTECTIONS]{};
    BYTE bModal{};
    FColor WarningColour{255, 0, 0, 255};
    // The role's saved UI data kept for each pet slot (slot n is n - 1).
    BYTE PetSlotSaveData[3][270]{};
    BYTE bContinuousMerge{}; // a continuous pet merge runs; its finish clears it
    APawn* StatusPawn{};
    FString WorldText;
    // The save folder's name (the selected server's): the blacklist and the
    // lesson files lie in "..\Save\" under it. Setting it makes the folder;
    // a name that holds a separator or ".." (or none) names no folder.
    FString ServerName;
    void SetSaveFolder(const FString& Name);
    static bool IsSaveFolderName(const FString& Name);
    // The player's own status in the friend lists of others, as the server
    // reports it.
    BYTE MyFriendStatus{};
    FString WorldTextShort;
    BYTE bAutoPlayReconnect{};
    BYTE bRestoreVisibility{};
    BYTE bXItemFlags[2]{};
    // --- The bank's block: the item the bag page holds when it asks to move
    // it (the bank keeps its marks, lock and time lock), and the X-item flag,
    // the first item-marker flag: a special-item action waits on the bank
    // password.
    _ZK_ObjType HeldItem{};
    BYTE& XItemFlag()
    {
        return bXItemFlags[0];
    }
    // The server's value of movement sub id 8; nothing reads it.
    BYTE MoveFlag{1};

    // --- The chat code's block: the chat windows' channels, the saved
    // custom channels, the HUD message and its text services, the scenario
    // tree, the rank boards and the owned titles.
    // Per chat window (three), whether it shows each channel type 0..14.
    BYTE ChatWindowFlags[3][15]{};
    // A custom channel rejoined after login; the password goes only to the
    // server.
    struct FSavedChannel
    {
        char Name[15];
        char Password[15]; // at most 4 bytes used
    };
    FSavedChannel SavedChannels[2]{};
    // The HUD message: kind 1..6 (0 none), its colour and text; its time
    // left is TTFontHUDTime.
    BYTE TTFontHUDKind{};
    FColor TTFontHUDColor{};
    FString TTFontHUDText;
    void ClearTTFontHUD();
    // Takes a "＠" section out of Text; a code letter after the "＠" starts a
    // message of its kind.
    void TTFont_DecodeHUD(FString& Text);
    // Draws the HUD message, each frame from the GUI package.
    void DrawTTFontHUD(class UCanvas* Canvas);
    // The width (and height) of a text in a TrueType font, and a text
    // wrapped into lines of at most Width pixels (appended to Out), on the
    // first viewport's canvas.
    INT TTFont_GetTextWidth(const struct FTTFont_FontType& Font, const TCHAR* Text, INT* OutHeight);
    void TTFont_AppWrapStringToArray(const struct FTTFont_FontType& Font, const TCHAR* Text,
                                     TArray<FString>* Out, FLOAT Width, TCHAR EOL);
    // The HUD message's growth at E seconds after it started: image scale
    // factor, font size and alpha.
    static void TTFontHUDStep(FLOAT Elapsed, FLOAT& ScaleFactor, INT& FontSize, INT& Alpha);
    // The scenario tree (ScenarioTree.cpp).
    void f_LoadScnerioFile();
    TArray<_MyNode*>* f_GetNodeDataByID(BYTE TitleID);
    BYTE f_GetTitleIDByNodeID(BYTE GroupID) const;
    const _NodeTitle* f_GetTitleData(BYTE GroupID) const;
    const _MyNode* f_GetNodeData(BYTE TitleID, WORD NodeID);
    void f_GetNodeTitleByTitleID(BYTE TitleID, TArray<const _NodeTitle*>& Out) const;
    // -1 invalid, 0 not available, 1 available, 2 in progress, 3 done: for
    // the own role, or for the role given.
    INT GetMissionState(BYTE TitleID, WORD Row);
    INT GetMissionState(BYTE TitleID, WORD Row, const FMissionRole& Role);
    // Whether a node's career restriction lets a career through.
    static bool CareerAllowed(BYTE Restriction, BYTE Career);
    TArray<_MyNode> ScenarioNodeStore;
    TArray<_MyNode*> ScenarioNodeLists[4];
    // The rank boards (TopRanks.cpp).
    void LoadTopRankData();
    void LoadHangTopRankInfo();
    void ResetTopRank();
    WORD GetTopRankID(BYTE Class, BYTE SubClass) const;
    WORD GetCTopRankID(BYTE Class, BYTE SubClass) const;
    // The first set's reference rank ID while Rank.dat is read.
    WORD RankReference{};
    // The owned titles from a 132-byte bit set (Titles.cpp).
    void SetHavingTitle(const BYTE* Bits);
    // ---

    // --- State the item messages keep here (net/NetRcvItem*.cpp): the last
    // completed move, the repeated use of one item and of exchange cards,
    // the repair bonus and the rent the GUI asked for.
    INT LastMoveSlot[2]{};
    BYTE ContinuousUseCount{};
    BYTE bContinuousUseReady{};
    BYTE ContinuousCardCount{};
    BYTE bRepairBonus{};
    BYTE bRentPending{};
    // The gold-leaf price of buying a stored drug, -1 without a cost record.
    INT GetAutoUseItemGold(WORD ItemID);
    // ---

    // --- State the item notices keep here (net/NetRcvItemInlay.cpp,
    // NetRcvItemLocks.cpp, NetRcvItemGifts.cpp): the fusion page's two bag
    // slots (1-based; X the first item, Y the second), the look bonus (its
    // kind and value) and the name of the last flower giver, which the
    // thank-you page answers (at most 14 units and a terminator).
    enum
    {
        THANK_NAME_UNITS = 14,
    };
    BYTE FusionSlotX{};
    BYTE FusionSlotY{};
    BYTE LookBonus[2]{};
    TCHAR ThankName[THANK_NAME_UNITS + 1]{};
    // ---

    // --- The world entry's values that the GUI package reads: four ranking
    // slots (rank 9999: none) and one byte of the own role's entry.
    enum
    {
        RANKING_SLOTS = 4,
        NO_RANK = 9999,
    };
    WORD RankingSlots[RANKING_SLOTS]{NO_RANK, NO_RANK, NO_RANK, NO_RANK};
    BYTE WorldEntryValue{};
    // ---

    // --- The achievement page's four most recent completions, oldest first.
    WORD RecentAchievements[4]{};
    // ---

    // --- The NPC shop's goods as the shop message carried them, for the
    // shop page: 20 entries of 6 bytes, their fields the page's.
    enum
    {
        NPC_SHOP_GOODS = 20,
        NPC_SHOP_ENTRY_BYTES = 6,
    };
    BYTE NpcShopGoods[NPC_SHOP_GOODS][NPC_SHOP_ENTRY_BYTES]{};
    // ---

private:
    // Tick's steps of its own.
    void TickEventBar();
    void TickSystemAsk();
    void TickActivityAreas();
    void LoadUIMaterials();
    void LoadLateUIMaterials();
    void FreeHeapLists();
};
