// The activity manager's clearing at the end of an activity, its reset at
// login, and the player lock.
#include "society/activity/FTzActivity.h"
#include "society/activity/ActivityCodes.h"

#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/PageParts.h"

namespace
{
// Clears the whole field, arrays included, because the reference keeps the array's size. Use it
// only on plain data: a pointer would merely be set to null, and a type with its own constructor
// or virtual functions would be broken.
template <class T> void Zero(T& Field)
{
    std::memset(&Field, 0, sizeof(Field));
}

namespace ActivityLifecycleLocal
{
void RefreshMainMenu()
{
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::ActivityButtons);
}
} // namespace ActivityLifecycleLocal
} // namespace

// Leaves the player lock, the message and entry countdowns and the challenges alone; those are
// cleared only by Reset, which calls this first.
void FTzActivity::Clear()
{
    guard(FTzActivity::Clear);
    bStarted = 0;
    ActivityID = 0;
    ActivityFlag = 0;
    ActivityTime = {};
    ActivityTimeTotal = 0;
    bPlaying = 0;
    AffectedRole = 0;
    CountDownLeft = 0.f;
    MyLifePoint = 0;
    ClearButt();
    bStartShown = 0;
    PZLReset();
    // The shared game state; the cards and the same-block grid stay.
    Zero(ShootTargets);
    Zero(HitFlags);
    Zero(HitTimers);
    Zero(RawBottles);
    Zero(BottleLooks);
    Zero(EffectTimers);
    GameTimer = 0.f;
    PlayTimer = 0.f;
    SelectedTarget = 0;
    BlockySize = 0;
    BlockyClearCount = 0;
    BlockyScore = 0;
    Zero(BlockyBoard);
    Zero(BlockyClearing);
    bBlockyRefill = 0;
    BlockyAction3 = 0;
    BlockyAction4 = 0;
    bBlockyBombBusy = 0;
    Zero(SpecialArea6);
    // A score-board scene keeps its boards after the activity ends.
    if (!hasScoreBoard())
    {
        Zero(PlayerScoreBoard);
        Zero(GroupScoreBoard);
        MyScore = 0;
        Zero(SpecialBytes);
        Zero(TeamScores);
    }
    unguard;
}

void FTzActivity::Reset()
{
    guard(FTzActivity::Reset);
    Clear();
    WeekValue = 0;
    bMsgShown = 0;
    MsgCountDown = 0.f;
    EntryCountDown = 0.f;
    EntryReminderBlock = 0;
    ActivityLifecycleLocal::RefreshMainMenu();
    MsgActivityID = 0;
    FZkEventMgr* Events = ZkGame::Events();
    // Tested before the timer is zeroed: the event manager's flag is dropped only if this
    // manager's timer was holding the lock, so a lock set by other code survives the reset.
    if (PlayerLock > 0.f && Events)
        Events->bPlayerLock = 0;
    PlayerLock = 0.f;
    bActionInfo = 0;
    // The one flag that a reset turns on rather than off.
    bEntryReminder = 1;
    Zero(LearnedArts);
    Zero(SpecialArea5);
    GuildChallengeInit();
    AllyChallengeInit();
    TimeKind = 0;
    // Cleared here as well because Clear skips the team scores in a score-board scene, and a new
    // login must not keep them.
    Zero(TeamScores);
    Zero(BoatRace);
    BoatRaceCount = 0;
    // Assigned from a fresh value rather than zeroed, so the type's own defaults apply.
    GuildAction = FGuildActionState{};
    Zero(SpecialArea48);
    SpecialByte = 0;
    Zero(SpecialArea180);
    EffectCountDown = 0.f;
    EffectRoleID = 0;
    unguard;
}

void FTzActivity::setPlayerLock(FLOAT Seconds)
{
    guard(FTzActivity::setPlayerLock);
    FZkEventMgr* Events = ZkGame::Events();
    // Without the event manager nothing changes, not even the timer, which keeps the timer and the
    // flag in step.
    if (!Events)
        return;
    if (Seconds > 0.f)
    {
        PlayerLock = Seconds;
        Events->bPlayerLock = 1;
        return;
    }
    // Zero or negative seconds unlock at once, and the flag is cleared whoever set it.
    PlayerLock = 0.f;
    Events->bPlayerLock = 0;
    if (ActivityID == ACT_Massacre && ZkUi::Present())
        ZkUi::UpdatePage(TEXT("ZKGUI.JQ_Massacre"), ActivityCode::MassacreUnlocked);
    unguard;
}

bool FTzActivity::getPlayerLock() const
{
    const FZkEventMgr* Events = ZkGame::Events();
    // Either source is enough: this manager's running timer, or the event manager's flag, which
    // can be set while the timer is 0.
    return PlayerLock > 0.f || (Events && Events->bPlayerLock);
}
