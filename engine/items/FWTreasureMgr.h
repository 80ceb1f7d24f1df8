// The item shop: its goods, offers, gift sets and news, and the trade lock
// code the player typed.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"
#include "items/_XQ_ServerTime.h"

class ENGINE_API FWTreasureMgr
{
public:
    enum
    {
        // The typed trade lock code: at most 10 characters and a terminator.
        LOCK_CODE_BYTES = 11,
        LOCK_CODE_MAX_CHARS = LOCK_CODE_BYTES - 1,
        PRASE_OUT_LEN = 1024, // characters f_PraseString writes at most, the terminator included
    };

    FWTreasureMgr();
    ~FWTreasureMgr();
    FWTreasureMgr(const FWTreasureMgr&) = delete;
    FWTreasureMgr& operator=(const FWTreasureMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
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
    // Opens the treasure shop's page of the stored type; the first opening
    // asks the server for the shop's goods.
    void DoOpenTreaByType();
    void SetbFirstOpenTreasure(bool bFirst) { bFirstOpenTreasure = bFirst; }
    // The shop page to open once the server told the trade lock's state.
    void SetOpenTreaType(BYTE Type) { OpenTreaType = Type; }
    BYTE GetOpenTreaType() const { return OpenTreaType; }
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
    bool bFirstOpenTreasure{};
    BYTE OpenTreaType{};
    TreasureItemTable* m_TreasureItemTable{};
    YouHuiTable* m_YouHuiTable{};
    TreasureHoknTable* m_TreasureHoknTable{};
    // Made only when "Hang.dat" holds records.
    TreasureNewsTable* m_TreasureNewsTable{};

    // The lucky items the shop still owes (the own bag's messages use them
    // up as items arrive): appended, then taken from the front.
    void AddTmpLuckyItem(WORD ItemID) { TmpLuckyItems.AddItem(ItemID); }
    WORD GetTmpLuckyItemID()
    {
        if (!TmpLuckyItems.Num())
            return 0;
        const WORD ItemID = TmpLuckyItems(0);
        TmpLuckyItems.Remove(0);
        return ItemID;
    }
    INT GetTmpLuckyItemCount() const { return TmpLuckyItems.Num(); }
    TArray<WORD> TmpLuckyItems;

    // The date of the shop's coming sale, as the sale-date message gave it.
    void SetTreaSaleTime(const _XQ_ServerTime& Time) { TreaSaleTime = Time; }
    const _XQ_ServerTime& GetTreaSaleTime() const { return TreaSaleTime; }
    _XQ_ServerTime TreaSaleTime{};
    // The item shop's quest, which the quest marks look at.
    BYTE bQuestFlag{};
    WORD QuestID{};
};
