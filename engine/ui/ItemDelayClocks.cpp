// The two item-use delay clocks the bag page draws: the first is shortened
// by the martial art that quickens item use, the second runs as given.
#include "ui/FZkGUIDataMgr.h"

#include "combat/FZkFightMgr.h"
#include "combat/WogonDataType.h"
#include "game/manager/ZkGame.h"

namespace
{
const WORD QuickUseArt = 625; // its line shortens the item delay

// Seconds the learned line of the quick-use art takes off the delay.
FLOAT QuickUseReduction()
{
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight || Fight->GetLearnedWogonLVByID(QuickUseArt) <= 0 || !Fight->m_StatusValueTable)
        return 0.f;
    WORD AdvancedID = 0;
    WogonDataType* Advanced = nullptr;
    Fight->GetMostAdvancedWogonIDData(QuickUseArt, AdvancedID, &Advanced, nullptr);
    if (!Advanced)
        return 0.f;
    const StatusValueRecord* Value = Fight->m_StatusValueTable->GetRecordByID(Advanced->StatusValueID1);
    if (!Value)
        return 0.f;
    const INT Amount = Fight->CountMartialValue(AdvancedID, Value->Amount, 0, false, EPNT_SummonPet, nullptr);
    return Amount > 0 ? Amount * 0.001f : 0.f;
}

void Start(FZkGUIDataMgr::FItemDelayClock& Clock, FLOAT Total)
{
    Clock.Total = Total < 0.f ? 0.f : Total;
    Clock.Running = 1;
}

// Counts the clock on; its frame runs 0 (just started) to 59.
void Advance(FZkGUIDataMgr::FItemDelayClock& Clock, FLOAT DeltaSeconds)
{
    Clock.Elapsed += DeltaSeconds;
    if (Clock.Elapsed > Clock.Total)
    {
        Clock = FZkGUIDataMgr::FItemDelayClock{};
        return;
    }
    const INT Frame =
        Clock.Total > 0.f ? 59 - static_cast<INT>((Clock.Total - Clock.Elapsed) / Clock.Total * 60.f) : 59;
    Clock.Frame = static_cast<BYTE>(Frame < 0 ? 0 : (Frame > 59 ? 59 : Frame));
}
} // namespace

void FZkGUIDataMgr::SetItemTotalTime(INT Milliseconds)
{
    Start(ItemDelay, Milliseconds * 0.001f - QuickUseReduction());
}

void FZkGUIDataMgr::SetItemTotalTimeII(INT Milliseconds)
{
    Start(ItemDelayII, Milliseconds * 0.001f);
}

void FZkGUIDataMgr::SetItemTime(FLOAT DeltaSeconds)
{
    Advance(ItemDelay, DeltaSeconds);
}

void FZkGUIDataMgr::SetItemTimeII(FLOAT DeltaSeconds)
{
    Advance(ItemDelayII, DeltaSeconds);
}

void FZkGUIDataMgr::ClearItemDelay()
{
    ItemDelay = FItemDelayClock{};
}

void FZkGUIDataMgr::ClearItemDelayII()
{
    ItemDelayII = FItemDelayClock{};
}
