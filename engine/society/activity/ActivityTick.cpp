// The activity manager's frame: the games' timers, the clock, the
// count-down, the player lock, the announcement and entry countdowns, the
// activity effect, then the challenges' and arenas' countdowns.
#include "society/activity/FTzActivity.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/PageParts.h"

namespace
{
namespace ActivityTickLocal
{
// Lowers a running countdown, stopping at 0; true while it ran.
bool Lower(FLOAT& CountDown, FLOAT DeltaSeconds)
{
    // The frame that reaches 0 still returns true: 0.01 left and a frame of 0.02 gives 0 and true,
    // and the next frame gives false.
    if (CountDown <= 0.f)
        return false;
    CountDown -= DeltaSeconds;
    if (CountDown < 0.f)
        CountDown = 0.f;
    return true;
}
} // namespace ActivityTickLocal

// These games are driven by GameTick and those in GridGame by GridGameTick. Tick asks for this set
// first, so an ID belongs in one of the two only.
bool PageGame(WORD ActivityID)
{
    return ActivityID == FTzActivity::ACT_Puzzle || ActivityID == FTzActivity::ACT_Shoot ||
           ActivityID == FTzActivity::ACT_Bottle || ActivityID == FTzActivity::ACT_Bite ||
           ActivityID == FTzActivity::ACT_Flip;
}

bool GridGame(WORD ActivityID)
{
    return ActivityID == FTzActivity::ACT_SameBlock || ActivityID == FTzActivity::ACT_Blocky ||
           ActivityID == FTzActivity::ACT_Rotate;
}
} // namespace

void FTzActivity::Tick(FLOAT DeltaSeconds)
{
    guard(FTzActivity::Tick);
    if (PageGame(ActivityID))
        GameTick(DeltaSeconds);
    else if (GridGame(ActivityID))
        GridGameTick(DeltaSeconds);
    else if (ActivityID == ACT_OXQuiz || ActivityID == ACT_OXQuiz191)
        OXWordsTick(DeltaSeconds);
    // Only the seconds run here. They wait at 0 until setActivityTime sets a new minute and 59
    // seconds.
    ActivityTickLocal::Lower(ActivityTime.Seconds, DeltaSeconds);
    TickCountDown(DeltaSeconds);
    // The lock is ended through setPlayerLock, once, in the frame that uses it up; at 0 this block
    // is skipped.
    if (PlayerLock > 0.f)
    {
        PlayerLock -= DeltaSeconds;
        if (PlayerLock <= 0.f)
            setPlayerLock(0.f);
    }
    // Runs before TickEntry and shares MsgActivityID with it: while entry is still open the ID is
    // kept here, because the entry reminder looks up the activity's name by it.
    TickAnnouncement(DeltaSeconds);
    TickEffect(DeltaSeconds);
    TickEntry(DeltaSeconds);
    TickChallengeCountDowns(DeltaSeconds);
    TickArenaCountDowns(DeltaSeconds);
    unguard;
}

void FTzActivity::TickCountDown(FLOAT DeltaSeconds)
{
    if (CountDownLeft <= 0.f)
        return;
    CountDownLeft -= DeltaSeconds;
    if (!bCountDownPicture)
    {
        // The test for a positive value matters because the last step can go below 0, and a
        // negative float has no defined conversion to WORD. 4.98 seconds left counts as second 4.
        const WORD Whole = CountDownLeft > 0.f ? static_cast<WORD>(CountDownLeft) : 0;
        if (Whole != CountDownSecond)
        {
            CountDownSecond = Whole;
            // Each new second starts small and grows by 5 per second: 0.5 at the change, 1.0 a
            // tenth of a second later. With a count-down picture the scale is left alone.
            CountDownScale = 0.5f;
        }
        else
            CountDownScale += DeltaSeconds * 5.f;
    }
    if (CountDownLeft <= 0.f)
        CountDownLeft = 0.f;
}

void FTzActivity::TickAnnouncement(FLOAT DeltaSeconds)
{
    if (MsgCountDown <= 0.f)
        return;
    MsgCountDown -= DeltaSeconds;
    if (MsgCountDown > 0.f)
        return;
    // Kept while entry is open, for TickEntry's reminder.
    if (EntryCountDown <= 0.f)
        MsgActivityID = 0;
    bMsgShown = 0;
    MsgCountDown = 0.f;
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_NewSmallMap"), ZkSmallMapPage::Activity);
}

void FTzActivity::TickEffect(FLOAT DeltaSeconds)
{
    if (!ActivityTickLocal::Lower(EffectCountDown, DeltaSeconds))
        return;
    // The effect waits for the window from 6 down to 4 seconds: a countdown set to 10 fires about
    // 4 seconds later. One that passes the window in a single long frame runs out without an
    // effect.
    if (EffectCountDown < 4.f || EffectCountDown > 6.f)
        return;
    // One effect per countdown.
    EffectCountDown = 0.f;
    // Looked up by ID only now, as the player may have gone since the countdown began. The
    // countdown is already 0, so a missing player or pawn means no effect and no second try.
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(EffectRoleID) : nullptr;
    APawn* Pawn = Player ? Player->GetPawn() : nullptr;
    if (!Pawn || !ZkGame::Effects())
        return;
    AEmitter* Effect = ZkGame::Effects()->AddEffect(TEXT("L7955b"), Pawn->Location, Pawn->Rotation,
                                                    Player->GetScaleFactor(), false);
    if (!Effect)
        return;
    // Raised 100 units first and then attached, so the effect keeps that height above the pawn as
    // it moves.
    Effect->SetLocation(Effect->Location + FVector(0.f, 0.f, 100.f));
    Effect->SetBase(Pawn);
}

void FTzActivity::TickEntry(FLOAT DeltaSeconds)
{
    if (EntryCountDown <= 0.f)
        return;
    EntryCountDown -= DeltaSeconds;
    // bEntryReminder limits this to one time per entry. The flag and the 20 seconds are used up
    // even when no notice opens: at 80 seconds left the countdown drops to 60.
    if (EntryReminderBlock == 0 && EntryCountDown <= 80.f && bEntryReminder)
    {
        bEntryReminder = 0;
        EntryCountDown -= 20.f;
        const _Action_Read* Record = getActivityInfo(MsgActivityID, true);
        // The notice is for a player who is in no activity and not playing, and it needs the
        // schedule record for the name.
        if (ActivityID == 0 && !bPlaying && Record && ZkUi::Present())
        {
            const FString Text = FString::Printf(TEXT("<%s> %s"), *ActivityName(*Record),
                                                 *appBig5ToString("活動進場時間即將結束，請趕快進場！"));
            ZkUi::OpenMenu(TEXT("ZKGUI.JQ_ActMsg"), Text, TEXT("3"));
        }
        // After the reminder the ID is needed only by an announcement that is still showing.
        if (MsgCountDown <= 0.f)
            MsgActivityID = 0;
    }
    if (EntryCountDown > 0.f)
        return;
    // Reached once per countdown, as the check at the top returns from then on. The notice closes
    // and the main menu's activity buttons are redrawn now that entry is over.
    EntryCountDown = 0.f;
    if (ZkUi::Present())
    {
        ZkUi::CloseMenu(TEXT("ZKGUI.JQ_ActMsg"));
        ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::ActivityButtons);
    }
}
