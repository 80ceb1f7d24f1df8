// The slot machine: the state of a game against the server for the slot
// page (coins, stake, the prize dish, the drawn prize), the pacing of the
// automatic rolls, the delayed prize announcement, and the top prizes of
// "LaBalist.dat" and "LaBalist2.dat". The slot messages write it, the GUI
// package reads and changes it, the game manager ticks it.
#pragma once

#include "Core.h"

#include "items/_XQ_ServerTime.h"
#include "society/SocietyTables.h"

// One prize of a dish, as the server sends it.
#pragma pack(push, 1)
struct FZkSlotTrophy
{
    BYTE No;
    WORD ItemID;
    BYTE Extra;
};
#pragma pack(pop)
static_assert(sizeof(FZkSlotTrophy) == 4);

// The twenty prizes of a dish and how many were set.
struct ENGINE_API FZkSlotItemList
{
    enum
    {
        ITEMS = 20,
    };
    FZkSlotTrophy Items[ITEMS]{};
    INT Count = 0;

    void Clear();
    // Copies the 4 wire bytes of prize Index (0-19; others are ignored) and
    // raises the count to cover it.
    void SetItem(INT Index, const BYTE* Wire);
};

// The machine's state, set by the GUI package; only idle has a meaning here.
enum EHSM_STATUS : INT
{
    HSM_Idle = 0,
};

// One pacing timer of the automatic rolls.
struct FZkSlotTimer
{
    BYTE bArmed = 0;
    FLOAT Elapsed = 0.f;
    FLOAT Limit = 0.f;
};

class ENGINE_API CZkSlotMgr
{
public:
    // The pacing types of SetAutoCDType.
    enum
    {
        AUTOCD_Off = 0,
        AUTOCD_NextRoll = 2,  // the next automatic roll after 5 s
        AUTOCD_LastRoll = 5,  // the closing roll after 1 s
        AUTOCD_Refresh = 9,   // a page refresh after 5 s
        AUTOCD_StopRoll = 10, // a page refresh after 1 s, on a stop
    };

    CZkSlotMgr();
    ~CZkSlotMgr();
    CZkSlotMgr(const CZkSlotMgr&) = delete;
    CZkSlotMgr& operator=(const CZkSlotMgr&) = delete;

    // The prize announcement once it is due, then the pacing timers while
    // automatic roll is on.
    void Tick(FLOAT DeltaSeconds);
    // Every login: the machine idle, no coins, stake 1, no prize pending.
    void Reset();
    // The prize text the server announces (Big5), shown 5 s later.
    void ResetPrizeMsg(const char* Text);
    // Makes the prize lists of "LaBalist2.dat" and then of "LaBalist.dat".
    void Load_Top_Prize_TableData();
    // The prize list of "LaBalist.dat".
    VORN_Top_Prize_Table* GetTPTable() const { return m_TopPrizeTable; }

    EHSM_STATUS GetMachineStatus() const { return MachineStatus; }
    void SetMachineStatus(EHSM_STATUS Status) { MachineStatus = Status; }
    DWORD GetCoins() const { return Coins; }
    void SetCoins(DWORD InCoins) { Coins = InCoins; }
    INT GetInsertCoins() const { return InsertCoins; }
    void SetInsertCoins(INT InInsert) { InsertCoins = InInsert; }
    // The stake is kept 0-based: a stake above 0 is stored one lower.
    INT GetStakes() const { return Stakes; }
    void SetStakes(INT InStakes) { Stakes = InStakes > 0 ? InStakes - 1 : InStakes; }
    INT GetChangeDish() const { return ChangeDish; }
    void SetChangeDish(INT Count) { ChangeDish = Count; }
    void AddChangeDish() { ChangeDish++; }
    void ClearChangeDish() { ChangeDish = 0; }
    void SubtractChangeDish()
    {
        if (ChangeDish > 0)
            ChangeDish--;
    }
    INT GetChangeDishKind() const { return ChangeDishKind; }
    void SetChangeDishKind(INT Kind) { ChangeDishKind = Kind; }
    INT GetDrawItemIndex() const { return DrawItemIndex; }
    void SetDrawItemIndex(INT Index) { DrawItemIndex = Index; }
    bool GetSuperSlot() const { return SuperSlot != 0; }
    void SetSuperSlot(bool bSuper) { SuperSlot = bSuper; }
    bool GetFirstInsertCoin() const { return FirstInsertCoin != 0; }
    void SetFirstInsertCoin(bool bFirst) { FirstInsertCoin = bFirst; }
    INT GetAutoRollNum() const { return AutoRollNum; }
    void SetAutoRollNum(INT Rolls) { AutoRollNum = Rolls; }
    bool GetAutoRollState() const { return AutoRollState != 0; }
    void SetAutoRollState(bool bOn) { AutoRollState = bOn; }
    INT GetAutoCDType() const { return AutoCDType; }
    // Selects the pacing step and arms or disarms its timers.
    void SetAutoCDType(INT Type);
    bool GetBreakAutoRoll() const { return BreakAutoRoll != 0; }
    void SetBreakAutoRoll(bool bBreak) { BreakAutoRoll = bBreak; }
    WORD GetAwardID() const { return AwardID; }
    void SetAwardID(WORD ID) { AwardID = ID; }
    BYTE GetDoubleRate() const { return DoubleRate; }
    void SetDoubleRate(BYTE Rate) { DoubleRate = Rate; }
    void SetDoubleStartEndTime(const _XQ_ServerTime& Start, const _XQ_ServerTime& End);
    void GetDoubleStartEndTime(_XQ_ServerTime& Start, _XQ_ServerTime& End) const;
    // The award is collected: the machine idle, no prize drawn.
    void ClearAwardData();

    // The dish prize with that number: its index 0-19 (every item is
    // searched, whatever the count) or -1; the prize itself or null.
    INT GetTrophyIndexByNo(BYTE No) const;
    FZkSlotTrophy* GetTrophyByNo(BYTE No);
    // The item of that top prize of "LaBalist.dat", 0 when there is none.
    WORD Get_Top_Prize_ItemNo(const BYTE& No) const;
    // Whether a top prize 1 to the table's count gives that item as new.
    bool IsNewItem(const WORD& ItemID) const;

    FZkSlotItemList DishItems;
    INT Spare{};
    // The simple machine's list, mode, selected prize and value, which its
    // messages write.
    FZkSlotItemList SimpleItems;
    WORD SimpleValue{};
    BYTE SimpleMode{};
    BYTE SimpleSelectIndex{};
    VORN_Top_Prize_Table* m_TopPrizeTable2{}; // "LaBalist2.dat"
    EHSM_STATUS MachineStatus{HSM_Idle};
    DWORD Coins{};
    INT InsertCoins{};
    INT Stakes{};
    INT ChangeDish{};
    INT ChangeDishKind{};
    INT DrawItemIndex{-1};
    BYTE PrizeMsgPending{};
    FLOAT PrizeMsgTime{};
    FString PrizeMsg;
    BYTE SuperSlot{};
    BYTE FirstInsertCoin{};
    INT AutoRollNum{};
    BYTE AutoRollState{};
    FZkSlotTimer NextRollTimer; // A: the next automatic roll
    FZkSlotTimer LastRollTimer; // B: the closing roll
    FZkSlotTimer RefreshTimer;  // C: the page refresh
    BYTE AutoCDType{};
    BYTE BreakAutoRoll{};
    WORD AwardID{};
    BYTE DoubleRate{};
    _XQ_ServerTime DoubleStart{};
    _XQ_ServerTime DoubleEnd{};
    VORN_Top_Prize_Table* m_TopPrizeTable{}; // "LaBalist.dat"
    INT TopPrizeNum{};

private:
    void ShowPrizeMsg();
    // Each timer's step of the tick; NextRoll false when the run stops here.
    bool TickNextRoll(FLOAT DeltaSeconds);
    void TickLastRoll(FLOAT DeltaSeconds);
    void TickRefresh(FLOAT DeltaSeconds);
};
