// The item shop (the treasure shop, paid in the shop currency): its catalogue
// files, the goods the server sells now made into the tab lists the shop
// pages show, the opening of the shop, bag and buy pages, the shop's event
// state (lucky items, limits, sale date, feedback period, fireworks), the
// look arrays of the shop's 3D preview, the trade lock code the player typed
// and the text parser.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"
#include "items/_Treasure_ItemS.h"
#include "items/_XQ_ServerTime.h"

class AActor;

// The shop page to open once the server told the trade lock's state
// (OpenTreaType): the shop, the treasure bag (opened or closed by turns), or
// the buy page of the good held back.
// The lucky discount's fireworks: a burst at one second that ends at two,
// or only the end at one second.
enum EFireworkType : BYTE
{
    FW_Burst = 1,
    FW_EndOnly = 2,
};

enum EOpenTreaType : BYTE
{
    OT_Shop = 0,
    OT_Bag = 1,
    OT_Buy = 2,
};

class ENGINE_API FWTreasureMgr
{
public:
    enum
    {
        // The typed trade lock code: at most 10 characters and a terminator.
        LOCK_CODE_BYTES = 11,
        LOCK_CODE_MAX_CHARS = LOCK_CODE_BYTES - 1,
        PRASE_OUT_LEN = 1024, // characters f_PraseString writes at most, the terminator included
                              // The tab lists: 23 for each of the three categories, then the
                              // mounts' parts (69 to 71), the bundles (72 to 74), one never
                              // filled (75) and sub-categories 8 to 10 of each category (76 to 84).
        KIND_LISTS = 85,
        CATEGORY_LISTS = 23,
        LOOK_PLACES = 15, // places of a preview look array
        LUCKY_WEAPONS = 9,
        LUCKY_PETS = 6,
    };

    FWTreasureMgr();
    ~FWTreasureMgr();
    FWTreasureMgr(const FWTreasureMgr&) = delete;
    FWTreasureMgr& operator=(const FWTreasureMgr&) = delete;

    void LoadTreasureData();
    void LoadYouHuiData();
    // The trade lock code the player last typed on the code input page. It
    // is kept only here, in memory, and goes only to the server; nothing
    // logs or stores it. The pages set it (a longer text is cut to 10
    // characters); the trade-code handler reads it and wipes it when the
    // server rejects it; logins and the shut-down wipe it too.
    void SetTypedLockCode(const char* Code);
    const char* GetTypedLockCode() const { return TypedLockCode; }
    bool HasTypedLockCode() const { return TypedLockCode[0] != 0; }
    // Overwrites all 11 bytes with zeros.
    void WipeTypedLockCode();

    // --- Lifecycle and data flow (TreasureLists.cpp, TreasureOpening.cpp).
    // A new session: the first opening asks for the goods again, the server
    // is told, the feedback period is forgotten.
    void Reset();
    // The goods the server sells now: cleared, added in order, then made
    // into the tab lists.
    void ClearServerTreasureData();
    void AddOneServerTreasureData(const _Treasure_ItemS& Item);
    void UpdateData();
    // Opens the shop's page of the stored type; the first opening asks the
    // server for the shop's goods instead (their arrival calls this again).
    void DoOpenTreaByType();
    // The fireworks of a lucky discount (TreasureEvents.cpp).
    void Tick(FLOAT DeltaSeconds);
    void SetStartFirework(BYTE Type);
    void SetbFirstOpenTreasure(bool bFirst) { bFirstOpenTreasure = bFirst ? 1 : 0; }
    // An EOpenTreaType.
    void SetOpenTreaType(BYTE Type) { OpenTreaType = Type; }

    // --- Look-ups (TreasureTables.cpp, TreasureLists.cpp).
    // The catalogue's records; null when absent.
    const TreasureItem* GetTreasureData(WORD ShopItemID, WORD Ignored = 0) const;
    const TreasureHokn* GetTreaHokngDataByID(BYTE ID) const;
    const TreasureNews* GetTreaNewsDataByID(BYTE ID) const;
    INT GetServerTreasureDataNum() const;
    // The shop item ID of entry I, 0 outside the list.
    WORD GetServerTreasureIDbyServerIdx(INT I) const;
    // The server index of the first entry of that good, 0 for none.
    WORD FindServerTreasureIndex(WORD ShopItemID) const;
    // Lists outside 0 to 84 are empty.
    INT GetOneKindTreasureNum(INT List) const;
    void GetOneKindIndex(INT List, TArray<WORD>& Out) const;
    // Replaces a list; Mode 0 pages it by 8, Mode 1 by 4, others give 0 pages.
    void SetOneKindIndex(INT List, TArray<WORD>& In, INT Mode);
    INT GetNewTreasurePageNum(INT List) const;
    bool FindItemInOneKind(INT List, WORD ShopItemID, INT& Position) const;
    // A list as the pages address it: category A, tab B, sub-tab C (all 0
    // outside 0 to 84; list 75 leaves them as they are).
    void TransformIndexToKind(INT List, INT& A, INT& B, INT& C) const;
    // The first list (and the place in it) that shows that good.
    bool CalculateSearchItemKind(WORD ShopItemID, INT& A, INT& B, INT& C, INT& Position) const;
    // The feedback points a consumption earns, and the next amount that
    // earns more.
    INT CalTreasureReserveProfit(INT Gold) const;
    INT CalTreasureNextGoldRange(INT Gold) const;
    // The discount of a lucky draw as the shop names it ("九折").
    FString GetGoodLuckDiscountString(BYTE Percent) const;
    // The feedback period's dates as the shop shows them.
    FString GetFeedbackDesString(BYTE Ignored = 0) const;
    // Weapons show the schools that may wear them.
    bool CheckShowJobReqDes(WORD Kind) const;
    bool CheckBeLuckyItem(WORD ItemID) const;
    bool CheckCanPlayHorseChange(WORD ItemID) const;

    // --- State (TreasureEvents.cpp).
    void SetMyEquipData(const WORD* Look);
    void GetMyEquipData(WORD* Look) const;
    void ClearMyEquipData();
    // Only the non-zero entries are taken, in order.
    void SetLuckyWeaponID(const WORD* IDs);
    WORD GetLuckyWeaponID() const;
    WORD GetLuckyWeaponIDbyIdx(INT Index) const;
    BYTE GetLuckyWeaponIdx() const { return LuckyWeaponIdx; }
    BYTE GetLuckyWeaponMaxCount() const { return LuckyWeaponMaxCount; }
    void SetbShowLuckyWeapon(BYTE bShow);
    BYTE GetbShowLuckyWeapon() const { return bShowLuckyWeapon; }
    void ClearLuckyWeaponID();
    void SetLuckyPetID(const WORD* IDs);
    WORD GetLuckyPetID() const;
    BYTE GetLuckyPetIdx() const { return LuckyPetIdx; }
    void SetLuckyPetCount(BYTE Count);
    BYTE GetLuckyPetCount() const { return LuckyPetCount; }
    void SetbShowLuckyPet(BYTE bShow);
    BYTE GetbShowLuckyPet() const { return bShowLuckyPet; }
    void ClearLuckyPetID();
    void SetLuckySuitNum(BYTE Num) { LuckySuitNum = Num; }
    BYTE GetLuckySuitNum() const { return LuckySuitNum; }
    // The limited good of limit kind 1 or 2 (other kinds: nothing, 0).
    void SetTreaLimitID(BYTE Kind, WORD ID);
    WORD GetTreaLimitID(BYTE Kind) const;
    void SetTmpSaveLimitID(WORD ID) { TmpSaveLimitID = ID; }
    WORD GetTmpSaveLimitID() const { return TmpSaveLimitID; }
    BYTE GetOpenTreaType() const { return OpenTreaType; }
    bool CheckbFirstOpenTreasure() const { return bFirstOpenTreasure != 0; }
    void SetItemBagOpenTreasure(BYTE bOpen) { bItemBagOpenTreasure = bOpen; }
    BYTE GetItemBagOpenTreasure() const { return bItemBagOpenTreasure; }
    // The date of the shop's coming sale, as the sale-date message gave it.
    void SetTreaSaleTime(const _XQ_ServerTime& Time) { TreaSaleTime = Time; }
    const _XQ_ServerTime& GetTreaSaleTime() const { return TreaSaleTime; }
    bool CheckHaveTreaSaleTime() const;
    WORD GetTreaSaleTimeYear() const { return TreaSaleTime.Year; }
    BYTE GetTreaSaleTimeMonth() const { return TreaSaleTime.Month; }
    BYTE GetTreaSaleTimeDay() const { return TreaSaleTime.Day; }
    void ClearTreaSaleTime() { TreaSaleTime = _XQ_ServerTime{}; }
    // The lucky items the shop still owes (the own bag's messages use them
    // up as items arrive): appended, then taken from the front.
    void AddTmpLuckyItem(WORD ItemID) { TmpLuckyItems.AddItem(ItemID); }
    WORD GetTmpLuckyItemID();
    INT GetTmpLuckyItemCount() const { return TmpLuckyItems.Num(); }
    // The shop's feedback period.
    void SetbOpenFeedbackState(bool bOpen) { bOpenFeedbackState = bOpen ? 1 : 0; }
    BYTE GetbOpenFeedbackState() const { return bOpenFeedbackState; }
    void SetFeedbackStartEndTime(const _XQ_ServerTime& Start, const _XQ_ServerTime& End);
    void ClearAllFeedbackData();
    void ClearClientTreaIndexData();
    void ClearNewTreasurePageNum();

    // --- The 3D preview (TreasurePreview.cpp): places items in a look array
    // of LOOK_PLACES WORDs (the layout of MyEquipData) by their kind.
    void Set3DSuitEquipPosID(WORD Kind, WORD ItemID, WORD* Look, INT Part);
    // Part: the suit (0 to 2) of a gift set.
    void Set3DSuitYouHuiPos(WORD ID, WORD* Look, INT Part);
    void Set3DLuckyWeaponPos(WORD ID, WORD* Look, INT Index);
    void Set3DPetID(WORD Kind, WORD ItemID, WORD* Look, INT Part);
    void Set3DLuckyPetPos(WORD ID, WORD* Look, INT Index);
    // Hangs a mount's glows on the preview's avatar.
    void SetSpinnyAvatarHorseEffect(AActor* Avatar, WORD ItemID);

    // The text parser (TextParser.cpp): colour markers ("%r", "*g", ...)
    // become colour escapes and, with ItemNames, item markers ("*x" and five
    // digits) item names, with MarkOwned followed by what the player owns
    // already. Out gets at most PRASE_OUT_LEN - 1 characters and a terminator.
    void f_PraseString(const char* Text, TCHAR* Out, bool ItemNames, bool MarkOwned);
    void f_PraseString(const TCHAR* Text, TCHAR* Out, bool ItemNames, bool MarkOwned);
    void ChangeTreasureStrColor(const TCHAR* Text, TCHAR* Out, bool ItemNames, bool MarkOwned);
    void ExchangeItemIDToName(const TCHAR* Text, TCHAR* Out, bool MarkOwned);
    // The display name of one item: "*Count" after it when Count is not 0.
    FString ExchangeItemIDToName(WORD ItemID, BYTE Count, bool MarkOwned);

    // First in the object, as the pages find it.
    char TypedLockCode[LOCK_CODE_BYTES]{};
    TArray<_Treasure_ItemS> ServerTreasures; // the goods the server sells now
    TArray<WORD> KindIndex[KIND_LISTS];      // the tab lists of shop item IDs
    WORD NewTreasurePageNum[KIND_LISTS]{};   // the page count of each list
    TreasureItemTable* m_TreasureItemTable{};
    YouHuiTable* m_YouHuiTable{};
    TreasureHoknTable* m_TreasureHoknTable{};
    // Made only when "Hang.dat" holds records.
    TreasureNewsTable* m_TreasureNewsTable{};
    WORD FirstNewsValue{};
    WORD MyEquipData[LOOK_PLACES]{}; // the own role's look in the preview
    WORD LuckyWeaponIDs[LUCKY_WEAPONS]{};
    BYTE LuckyWeaponIdx{};
    BYTE bShowLuckyWeapon{};
    BYTE LuckyWeaponMaxCount{};
    WORD LuckyPetIDs[LUCKY_PETS]{};
    BYTE LuckyPetIdx{};
    BYTE bShowLuckyPet{};
    BYTE LuckyPetCount{};
    BYTE LuckySuitNum{};
    BYTE bFirstOpenTreasure{1}; // 1 until the shop's goods were asked for
    BYTE OpenTreaType{};
    // The shop flags byte and the copy of its bit 1, for the menu pages.
    BYTE ShopFlags{};
    BYTE ShopFlagBit1{};
    WORD TreaLimitID[2]{}; // limit kinds 1 and 2
    WORD TmpSaveLimitID{};
    BYTE bItemBagOpenTreasure{};
    _XQ_ServerTime TreaSaleTime{};
    BYTE bFireworkRunning{};
    BYTE FireworkType{FW_Burst};
    FLOAT FireworkTime{};
    BYTE FireworkReady[4]{1, 1, 1, 1};
    TArray<WORD> TmpLuckyItems;
    BYTE bOpenFeedbackState{};
    _XQ_ServerTime FeedbackStart{};
    _XQ_ServerTime FeedbackEnd{};
    // The item shop's quest, which the quest marks look at.
    BYTE bQuestFlag{};
    WORD QuestID{};

private:
    // Adds a good to a list (nothing outside 0 to 84).
    void AddToList(INT List, WORD ShopItemID);
    void AddToSubCategory4(const TreasureItem& Good, INT Base, INT Category);
    void AddToSubCategory5(const TreasureItem& Good, INT Base);
    void CountPages();
};
