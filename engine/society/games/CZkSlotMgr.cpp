/*
 * Keeps the client's state of the slot machine and runs its automatic rolls and its delayed prize
 * message. SetAutoCDType picks a mode and arms that mode's timer; Tick advances the timers, and
 * one that runs out sends a play to the server or redraws the page. AutoRollNum counts the rolls
 * left, and the step to the last-roll mode is taken here when it reaches 0. Top prizes are looked
 * up by number in a table loaded at construction.
 */
#include "society/games/CZkSlotMgr.h"

#include "Engine.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <cstring>

namespace
{
const TCHAR* const SlotPage = TEXT("ZKGUI.JQ_SlotMachine");
const FLOAT PrizeMsgDelay = 5.f;
const FLOAT PrizeLineWidth = 600.f;
const FLOAT PrizeLineSeconds = 5.f;
const FLOAT LockerFullSeconds = 3.f;
// The page's parts that a pause or the end of a run redraws.
const INT PageRolling = 256;
const INT PageCoins = 4;

using ZkGame::Net;

UCanvas* ViewportCanvas()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    return Viewport ? Viewport->Canvas : nullptr;
}

void RefreshPage()
{
    if (!ZkUi::Present())
        return;
    ZkUi::UpdatePage(SlotPage, PageRolling);
    ZkUi::UpdatePage(SlotPage, PageCoins);
}

void SendPlay(INT Type)
{
    if (UZKNet* N = Net())
        N->Send_SlotMachinePlay(static_cast<BYTE>(Type));
}

// Starts from zero even if the timer is already running, so arming it again puts the end off by a
// full Limit.
void Arm(FZkSlotTimer& Timer, FLOAT Limit)
{
    Timer.bArmed = 1;
    Timer.Elapsed = 0.f;
    Timer.Limit = Limit;
}

void Disarm(FZkSlotTimer& Timer)
{
    Timer.bArmed = 0;
    Timer.Elapsed = 0.f;
}

// Runs an armed timer on; true once it passes its limit (it is then
// disarmed).
bool RunsOut(FZkSlotTimer& Timer, FLOAT DeltaSeconds)
{
    if (!Timer.bArmed)
        return false;
    Timer.Elapsed += DeltaSeconds;
    // Reaching the limit exactly is not enough: with Limit 1, an Elapsed of 0.75 plus 0.25 stays
    // armed and fires on the next tick. The time beyond the limit is dropped, not carried over.
    if (Timer.Elapsed <= Timer.Limit)
        return false;
    Disarm(Timer);
    return true;
}
} // namespace

void FZkSlotItemList::Clear()
{
    std::memset(Items, 0, sizeof(Items));
    Count = 0;
}

// Wire must hold a whole FZkSlotTrophy. Count is the highest index written plus one, not the
// number of writes: index 4 on an empty list gives Count 5, with items 0 to 3 still zero.
void FZkSlotItemList::SetItem(INT Index, const BYTE* Wire)
{
    if (Index < 0 || Index >= ITEMS || !Wire)
        return;
    std::memcpy(&Items[Index], Wire, sizeof(FZkSlotTrophy));
    if (Count < Index + 1)
        Count = Index + 1;
}

CZkSlotMgr::CZkSlotMgr()
{
    guard(CZkSlotMgr::CZkSlotMgr);
    DishItems.Clear();
    SimpleItems.Clear();
    PrizeMsg.Empty();
    Reset();
    // Reset leaves SuperSlot alone, so it gets its first value here.
    SuperSlot = 0;
    DoubleRate = 0;
    DoubleStart = DoubleEnd = _XQ_ServerTime{};
    Load_Top_Prize_TableData();
    if (m_TopPrizeTable)
    {
        TopPrizeNum = m_TopPrizeTable->GetRecordAmount();
        Spare = 0;
        SimpleItems.Clear();
        SimpleValue = 0;
        SimpleMode = SimpleSelectIndex = 0;
    }
    unguard;
}

CZkSlotMgr::~CZkSlotMgr()
{
    guard(CZkSlotMgr::~CZkSlotMgr);
    delete m_TopPrizeTable2;
    delete m_TopPrizeTable;
    m_TopPrizeTable2 = nullptr;
    m_TopPrizeTable = nullptr;
    PrizeMsg.Empty();
    unguard;
}

void CZkSlotMgr::Load_Top_Prize_TableData()
{
    guard(CZkSlotMgr::Load_Top_Prize_TableData);
    m_TopPrizeTable2 = new VORN_Top_Prize_Table("LaBalist2.dat", DataFolder);
    m_TopPrizeTable = new VORN_Top_Prize_Table("LaBalist.dat", DataFolder);
    unguard;
}

void CZkSlotMgr::Reset()
{
    guard(CZkSlotMgr::Reset);
    MachineStatus = HSM_Idle;
    DishItems.Clear();
    Coins = 0;
    InsertCoins = 0;
    Stakes = 1;
    ChangeDish = 0;
    DrawItemIndex = -1;
    PrizeMsgPending = 0;
    PrizeMsgTime = 0.f;
    PrizeMsg.Empty();
    FirstInsertCoin = 1;
    AutoRollNum = 0;
    AutoRollState = 0;
    NextRollTimer = LastRollTimer = RefreshTimer = FZkSlotTimer{};
    AutoCDType = AUTOCD_Off;
    BreakAutoRoll = 0;
    AwardID = 0;
    DoubleRate = 0;
    DoubleStart = DoubleEnd = _XQ_ServerTime{};
    Spare = 0;
    SimpleItems.Clear();
    SimpleValue = 0;
    SimpleMode = SimpleSelectIndex = 0;
    unguard;
}

// A call made before the last message was shown replaces its text and starts the delay again. A
// null Text leaves an empty message pending.
void CZkSlotMgr::ResetPrizeMsg(const char* Text)
{
    PrizeMsg = Text ? appBig5ToString(Text) : FString();
    PrizeMsgTime = 0.f;
    PrizeMsgPending = 1;
}

void CZkSlotMgr::SetDoubleStartEndTime(const _XQ_ServerTime& Start, const _XQ_ServerTime& End)
{
    DoubleStart = Start;
    DoubleEnd = End;
}

void CZkSlotMgr::GetDoubleStartEndTime(_XQ_ServerTime& Start, _XQ_ServerTime& End) const
{
    Start = DoubleStart;
    End = DoubleEnd;
}

// Ends the current draw only: coins, stakes, dish and automatic rolls stay, unlike in Reset.
void CZkSlotMgr::ClearAwardData()
{
    MachineStatus = HSM_Idle;
    DrawItemIndex = -1;
}

// The two roll timers exclude each other, but the next-roll and last-roll modes leave a refresh
// that is already running to finish. A Type outside the cases is stored and changes no timer.
void CZkSlotMgr::SetAutoCDType(INT Type)
{
    AutoCDType = static_cast<BYTE>(Type);
    switch (Type)
    {
    case AUTOCD_Off:
        Disarm(NextRollTimer);
        Disarm(LastRollTimer);
        Disarm(RefreshTimer);
        RefreshTimer.Limit = 0.f;
        break;
    case AUTOCD_NextRoll:
        Arm(NextRollTimer, 5.f);
        Disarm(LastRollTimer);
        break;
    case AUTOCD_LastRoll:
        Disarm(NextRollTimer);
        Arm(LastRollTimer, 1.f);
        break;
    case AUTOCD_Refresh:
        Disarm(NextRollTimer);
        Disarm(LastRollTimer);
        Arm(RefreshTimer, 5.f);
        break;
    case AUTOCD_StopRoll:
        Disarm(NextRollTimer);
        Disarm(LastRollTimer);
        Arm(RefreshTimer, 1.f);
        break;
    default:
        break;
    }
}

INT CZkSlotMgr::GetTrophyIndexByNo(BYTE No) const
{
    for (INT i = 0; i < FZkSlotItemList::ITEMS; i++)
        if (DishItems.Items[i].No == No)
            return i;
    return -1;
}

// The pointer leads into DishItems itself, so a later Clear or SetItem can change what it shows.
FZkSlotTrophy* CZkSlotMgr::GetTrophyByNo(BYTE No)
{
    const INT Index = GetTrophyIndexByNo(No);
    return Index < 0 ? nullptr : &DishItems.Items[Index];
}

WORD CZkSlotMgr::Get_Top_Prize_ItemNo(const BYTE& No) const
{
    const TopPrizeRecord* Prize = m_TopPrizeTable ? m_TopPrizeTable->GetRecordByID(No) : nullptr;
    return Prize ? Prize->ItemID : 0;
}

bool CZkSlotMgr::IsNewItem(const WORD& ItemID) const
{
    if (!m_TopPrizeTable)
        return false;
    // Record IDs are taken to run from 1 up to TopPrizeNum. The counter is an INT because a BYTE
    // would wrap from 255 to 0 and never end the loop on a table of 255 records or more.
    for (INT No = 1; No <= TopPrizeNum && No <= 255; No++)
    {
        const TopPrizeRecord* Prize = m_TopPrizeTable->GetRecordByID(static_cast<BYTE>(No));
        if (Prize && Prize->ItemID == ItemID && Prize->bNewItem == 1)
            return true;
    }
    return false;
}

void CZkSlotMgr::Tick(FLOAT DeltaSeconds)
{
    guard(CZkSlotMgr::Tick);
    // Stands before the AutoRollState test, so the message also appears when no automatic rolling
    // is on.
    if (PrizeMsgPending)
    {
        PrizeMsgTime += DeltaSeconds;
        if (PrizeMsgTime >= PrizeMsgDelay)
        {
            PrizeMsgPending = 0;
            ShowPrizeMsg();
        }
    }
    if (!AutoRollState)
        return;
    if (!TickNextRoll(DeltaSeconds))
        return;
    TickLastRoll(DeltaSeconds);
    TickRefresh(DeltaSeconds);
    unguard;
}

// The prize as a chat line, and on the HUD in red, wrapped to 600 pixels
// with '|' as a forced break, when there is a canvas to measure it on.
void CZkSlotMgr::ShowPrizeMsg()
{
    if (!ZkUi::Present())
        return;
    ZkUi::ChatLine(PrizeMsg);
    UCanvas* Canvas = ViewportCanvas();
    if (!Canvas)
        return;
    TArray<FString> Lines;
    Canvas->XQ_AppWrapStringToArray(*PrizeMsg, &Lines, PrizeLineWidth, ZkUi::WideFont(), TEXT('|'));
    for (INT i = 0; i < Lines.Num(); i++)
        ZkUi::HudMsg(FColor(255, 0, 0, 255), PrizeLineSeconds, Lines(i));
}

bool CZkSlotMgr::TickNextRoll(FLOAT DeltaSeconds)
{
    // RunsOut comes first, so the timer advances and disarms even when no rolls are left.
    if (!RunsOut(NextRollTimer, DeltaSeconds) || AutoRollNum < 1)
        return true;
    if (BreakAutoRoll)
    {
        // A break takes effect only when the roll timer runs out. No play is sent then; the
        // refresh timer redraws the page about a second later.
        SetAutoCDType(AUTOCD_StopRoll);
        return true;
    }
    if (ZkGame::Root() && ZkGame::TreasureBagFull() && ZkUi::Present())
    {
        ZkUi::HudMsg(FColor(255, 64, 64, 255), LockerFullSeconds, appBig5ToString("商城置物櫃空間不足"));
        RefreshPage();
        return false;
    }
    AutoRollNum--;
    // Sent before the mode changes, so this play still carries the old type. With AutoRollNum at
    // 1, the count falls to 0, this play goes out and the one-second last-roll timer is armed;
    // when that ends, TickLastRoll sends one more play with the last-roll type.
    SendPlay(AutoCDType);
    if (AutoRollNum < 1)
        SetAutoCDType(AUTOCD_LastRoll);
    return true;
}

void CZkSlotMgr::TickLastRoll(FLOAT DeltaSeconds)
{
    if (RunsOut(LastRollTimer, DeltaSeconds))
        SendPlay(AutoCDType);
}

void CZkSlotMgr::TickRefresh(FLOAT DeltaSeconds)
{
    if (RunsOut(RefreshTimer, DeltaSeconds))
        RefreshPage();
}
