// The arenas' countdowns in the manager's tick: the entry times of the arena
// and the devil arena (their notices open in the last half minute), the
// message-time page and the devil arena page.
#include "society/activity/FTzActivity.h"

#include "game/manager/ZkUi.h"
#include "society/activity/ActivityNotices.h"

namespace
{
// The entry notice opens once the countdown is inside this window.
constexpr FLOAT NoticeFrom = 30.f;
constexpr FLOAT NoticeTo = 31.f;

// Lowers a running countdown; true when it ran this frame.
bool Lower(FLOAT& CountDown, FLOAT DeltaSeconds)
{
    if (CountDown <= 0.f)
        return false;
    CountDown -= DeltaSeconds;
    return true;
}

// Opens an entry notice with the arena's number, unless it is open.
void EntryNotice(FLOAT CountDown, const TCHAR* Page, BYTE Number)
{
    if (CountDown >= NoticeFrom && CountDown <= NoticeTo && !ZkUi::PageOpen(Page))
        ActivityUi::Open(Page, FString::Printf(TEXT("%d"), Number), FString());
}
} // namespace

void FTzActivity::TickArenaCountDowns(FLOAT DeltaSeconds)
{
    if (Lower(ArenaEntryCountDown, DeltaSeconds))
    {
        EntryNotice(ArenaEntryCountDown, TEXT("ZKGUI.JQ_ArenaMsg"), ArenaNumber);
        if (ArenaEntryCountDown <= 0.f)
        {
            ClearArenaData();
            ActivityUi::Yellow("無界活動進場時間已過，請重新報名！", 5.f);
        }
    }
    // The page closes; the value stays below 0.
    if (Lower(MessageTimeCountDown, DeltaSeconds) && MessageTimeCountDown <= 0.f)
        ActivityUi::Close(TEXT("ZKGUI.ZK_MessageTime"));
    if (Lower(DevilArenaEntryCountDown, DeltaSeconds))
    {
        EntryNotice(DevilArenaEntryCountDown, TEXT("ZKGUI.JQ_DevilArenaMsg"), DevilArenaNumber);
        if (DevilArenaEntryCountDown <= 0.f)
        {
            DevilArenaEntryCountDown = 0.f;
            DevilArenaNumber = 0;
        }
    }
    if (Lower(DevilArenaPageCountDown, DeltaSeconds) && DevilArenaPageCountDown <= 0.f)
    {
        DevilArenaPageCountDown = 0.f;
        DevilArenaPageFlag = 0;
    }
}
