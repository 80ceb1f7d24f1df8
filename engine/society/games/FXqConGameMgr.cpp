// The picture-matching game's life (construction, reset, close), its
// counters, bars and per-frame timers, and its checks of the paid aids.
#include "society/games/FXqConGameMgr.h"
#include "society/games/ConGamePageCodes.h"

#include "CursorTable.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>

namespace
{
const TCHAR* const ConnectGamePage = TEXT("ZKGUI.XQ_ConnectGame");
// A line shows this long; the delete-block page is refreshed this often.
constexpr FLOAT LineSeconds = 0.2f;
constexpr FLOAT DeleteBlockSeconds = 10.f;
constexpr INT NormalCursor = 1;

// The width of a bar for Seconds of Total.
FLOAT BarWidth(FLOAT Seconds, FLOAT Total)
{
    // The share is held to 0-100 percent: 300 s of 600 gives half the full width, a negative time
    // gives 0, and a time above the total gives a full bar.
    const FLOAT Percent = std::clamp(Seconds * 100.f / Total, 0.f, 100.f);
    return Percent * (FXqConGameMgr::FullBarWidth / 100.f);
}
} // namespace

FXqConGameMgr::FXqConGameMgr()
{
    ResetIdle();
}

FXqConGameMgr::~FXqConGameMgr() {}

// What every reset shares: no line, an empty board, no search, level 0,
// the count-down off with a full bar, no death, delete-block or lock.
void FXqConGameMgr::ResetIdle()
{
    ClearAllPoint();
    ClearBoard();
    LineTimer = 0.f;
    bCanDrawLine = 0;
    bHaveNextStep = 1;
    ClearAutoSearchData();
    std::memset(&SearchScratch, 0, sizeof(SearchScratch));
    ClearAllRecordTmpID();
    Level = 0;
    bCountDownOn = 0;
    // The bar has to be refilled here, because CalculateCDSBarWidth never widens it.
    CountDownBarWidth = FullBarWidth;
    DeathState = 0;
    DeleteBlockPicID = 0;
    bDeleteBlockMode = 0;
    bBoardLocked = 0;
    DeleteBlockTimer = 0.f;
    ClearTmpDeleteBlockData();
    appSetCursor(NormalCursor);
}

void FXqConGameMgr::Reset(INT Keep)
{
    ResetIdle();
    // A new board passes its stage less 4, so the first stage runs on and clears the aid counts
    // and the double-score window, while later stages stop here and carry them over.
    if (Keep)
        return;
    DoublePointCount = HintCount = DeleteBlockCount = AutoChangeCount = 0;
    CountDownSeconds = 0.f;
    bDoublePointOn = 0;
    DoublePointSeconds = DoublePointIdleSeconds;
    DoublePointBarWidth = 0.f;
}

void FXqConGameMgr::CloseConnectGame()
{
    // Unlike Reset, closing leaves the level, the aid counts and the double-score state alone.
    ClearAllPoint();
    ClearBoard();
    LineTimer = 0.f;
    bCanDrawLine = 0;
    ClearAutoSearchData();
    ClearAllRecordTmpID();
    bCountDownOn = 0;
    CountDownSeconds = 0.f;
    CountDownBarWidth = FullBarWidth;
}

void FXqConGameMgr::Tick(FLOAT DeltaSeconds)
{
    // The count-down flag gates all three timers below, so the double-score window, the line and
    // the block-removal blink stand still while it is off. CountDownSeconds itself is not changed
    // here.
    if (!bCountDownOn)
        return;
    if (bDoublePointOn)
    {
        DoublePointSeconds -= DeltaSeconds;
        CalculateDoublePointBarWidth(DoublePointSeconds);
        // The window also ends by itself when its time runs out, without waiting for the server's
        // end message.
        if (DoublePointSeconds < 0.f)
        {
            bDoublePointOn = 0;
            DoublePointSeconds = DoublePointIdleSeconds;
        }
    }
    if (bCanDrawLine)
    {
        LineTimer += DeltaSeconds;
        if (LineTimer > LineSeconds)
        {
            LineTimer = 0.f;
            bCanDrawLine = 0;
            // Wipes the codes of every cell, including the removal marks set by the hint and the
            // block removal.
            ClearDrawLinePosition();
        }
    }
    if (bDeleteBlockMode)
    {
        DeleteBlockTimer += DeltaSeconds;
        if (DeleteBlockTimer > DeleteBlockSeconds)
        {
            DeleteBlockTimer = 0.f;
            ZkUi::UpdatePage(ConnectGamePage, ConGamePage::BlockRemoval);
        }
    }
}

void FXqConGameMgr::RefreshPageIfOpen(INT What) const
{
    if (ZkUi::PageOpen(ConnectGamePage))
        ZkUi::UpdatePage(ConnectGamePage, What);
}

void FXqConGameMgr::SetDoublePointState(BYTE bOn)
{
    bDoublePointOn = bOn;
    if (bOn)
        DoublePointBarWidth = FullBarWidth;
}

void FXqConGameMgr::SubtractDoublePointNum()
{
    if (DoublePointCount)
        DoublePointCount--;
}

void FXqConGameMgr::SetDeleteBlockState(bool bOn)
{
    bDeleteBlockMode = bOn;
    // Restarted on both switches, so the first refresh comes a full interval after the mode is
    // turned on.
    DeleteBlockTimer = 0.f;
}

void FXqConGameMgr::SetCGAllPicTopLeft(INT Left, INT Top)
{
    BoardLeft = Left;
    BoardTop = Top;
}

void FXqConGameMgr::SetTmpDeleteBlockData(BYTE Usage, BYTE Type, BYTE ItemIndex)
{
    PendingUsage = Usage;
    PendingType = Type;
    PendingItemIndex = ItemIndex;
}

void FXqConGameMgr::CalculateCDSBarWidth(FLOAT Seconds)
{
    // Taking the smaller width means the bar only shrinks: after 300 s has set it to half, a call
    // with 400 s changes nothing until a reset or close refills it.
    CountDownBarWidth = std::min(CountDownBarWidth, BarWidth(Seconds, 600.f));
}

void FXqConGameMgr::CalculateDoublePointBarWidth(FLOAT Seconds)
{
    DoublePointBarWidth = std::min(DoublePointBarWidth, BarWidth(Seconds, DoublePointIdleSeconds));
}

bool FXqConGameMgr::CheckGoldLeafNum(DWORD Count) const
{
    // A balance of 0 fails even when Count is 0.
    const DWORD Balance = ZkGame::GoldLeafBalance();
    return Balance != 0 && Balance >= Count;
}

WORD FXqConGameMgr::GetItemNeedGoldLeafNum(eGLeafFunc Function) const
{
    const FZkGUIDataMgr* Data = ZkGame::Ui();
    const sCostGleafData* Cost = Data ? Data->GetCostGleafDataByFuncID(Function) : nullptr;
    // 0 also stands for a function without a cost entry or for missing GUI data, so callers cannot
    // tell these from a cost of 0.
    return Cost ? Cost->Cost : 0;
}

// The usable bag slots are six rows of six, and six more per bag extension
// spent, at most 96.
BYTE FXqConGameMgr::CheckTreasureItemIdx(WORD ItemID) const
{
    if (!ZkGame::MyRoleData() || !ZkGame::Ui())
        return 0;
    // Two extensions spent make 8 rows and 48 slots; twelve would make 108 slots and are cut to
    // 96.
    INT Rows = 6;
    for (const BYTE Kind : {5, 6, 7, 36})
        Rows += ZkGame::Ui()->GetItemSpent(Kind);
    const INT Slots = std::min(6 * Rows, 96);
    const _ZK_RoleObjType& Bag = ZkGame::MyRoleData()->Obj;
    for (INT Slot = 0; Slot < Slots && Slot < _ZK_RoleObjType::PLACES; Slot++)
    {
        WORD Held;
        // The item ID is read from the first two bytes of the slot's record.
        std::memcpy(&Held, &Bag.Items[Slot], sizeof(Held));
        // The result counts from 1 so that 0 can mean not found: a match in slot 0 returns 1.
        if (Held == ItemID)
            return static_cast<BYTE>(Slot + 1);
    }
    return 0;
}

bool FXqConGameMgr::CheckRecordTmpID(WORD ID)
{
    // IDs fill the array from the front and the first 0 ends the list. A new ID is stored and
    // answers false; asking for it again answers true. An ID of 0 is never stored and answers
    // true.
    for (WORD& Recorded : RecordedIDs)
    {
        if (Recorded == ID)
            return true;
        if (Recorded == 0)
        {
            Recorded = ID;
            return false;
        }
    }
    // With the array full, an unknown ID also answers true, as if it had been recorded.
    return true;
}

void FXqConGameMgr::ClearAllRecordTmpID()
{
    // Zero marks a free entry, so this empties the list. Each pair search calls it as well as the
    // resets, so recorded IDs do not outlast the next search.
    std::memset(RecordedIDs, 0, sizeof(RecordedIDs));
}
