// The end-of-activity clear, the login reset and the frame's clocks.
#include "ActivityFixture.h"

#include "events/FZkEventMgr.h"

using ActivityLifecycle = ActivityWorld;

namespace
{
// Gives the fields that the clear and the reset are tested on values other than their start
// values, so a field left untouched shows up. Both tests compare against these exact numbers, such
// as the score of 300 and the face 4, so a changed value has to be changed in their checks too.
void Play(FTzActivity& Act)
{
    Act.ActivityID = 9;
    Act.bStarted = 1;
    Act.bPlaying = 1;
    Act.ActivityFlag = 2;
    Act.ActivityTime = {3, 20.f};
    Act.ActivityTimeTotal = 5;
    Act.AffectedRole = 7;
    Act.CountDownLeft = 4.f;
    Act.MyLifePoint = 2;
    Act.ShootTargets[3] = 5;
    Act.Cards[0].Face = 4;
    Act.BlockySize = 8;
    Act.PlayerScoreBoard[0] = {1, 7, 300};
    Act.GroupScoreBoard[14] = {1, 2, 900};
    Act.MyScore = 300;
    Act.TeamScores[0] = 1;
    Act.ChallengeState = 3;
}
} // namespace

TEST_F(ActivityLifecycle, ClearEndsTheActivityAndKeepsTheBoardsOnlyInABoardScene)
{
    // Scene 1019 has a score board and 5000 has none, so the same checks run once with the boards
    // kept and once with them emptied. The state is filled again in each pass because the clear of
    // the pass before has emptied most of it.
    for (WORD SceneNo : {1019, 5000})
    {
        Mgr->m_SceneNo = SceneNo;
        Play(*Act);
        Act->Clear();
        const bool bKeep = SceneNo == 1019;
        EXPECT_FALSE(Act->isPlaying()) << SceneNo;
        EXPECT_EQ(Act->bStarted, 0) << SceneNo;
        EXPECT_EQ(Act->getActivityFlag(), 0) << SceneNo;
        EXPECT_EQ(Act->getActivityTime()->Minutes, 0) << SceneNo;
        EXPECT_FLOAT_EQ(Act->getActivityTime()->Seconds, 0.f) << SceneNo;
        EXPECT_EQ(Act->getActivityTimeTotal(), 0) << SceneNo;
        EXPECT_EQ(Act->getAffectedRole(), 0u) << SceneNo;
        EXPECT_FALSE(Act->isCounting()) << SceneNo;
        EXPECT_EQ(Act->getMyLifePoint(), 0) << SceneNo;
        EXPECT_EQ(Act->ShootTargets[3], 0) << SceneNo;
        EXPECT_EQ(Act->BlockySize, 0) << SceneNo;
        // The clear is no full wipe: cards and challenges outlast it in both scenes, while the
        // reset below takes the challenge state back to 0.
        EXPECT_EQ(Act->Cards[0].Face, 4) << "the cards stay";
        EXPECT_EQ(Act->ChallengeState, 3) << "the challenges stay";
        EXPECT_EQ(Act->PlayerScoreBoard[0].Score, bKeep ? 300 : 0) << SceneNo;
        EXPECT_EQ(Act->GroupScoreBoard[14].Score, bKeep ? 900u : 0u) << SceneNo;
        EXPECT_EQ(Act->getMyScore(), bKeep ? 300 : 0) << SceneNo;
        EXPECT_EQ(Act->TeamScores[0], bKeep ? 1 : 0) << SceneNo;
    }
}

TEST_F(ActivityLifecycle, ResetStartsTheLoginAgain)
{
    Play(*Act);
    Act->ShowMsg(9, 1);
    Act->refreshWeek(3);
    Act->EntryReminderBlock = 1;
    Act->bActionInfo = 1;
    // The entry reminder starts a login at 1, unlike its neighbours, so it is put to 0 here to
    // make its return visible.
    Act->bEntryReminder = 0;
    // This sets the activity's own lock time and also raises the event manager's byte, so the
    // reset has to release both.
    Act->setPlayerLock(5.f);
    Act->EffectCountDown = 3.f;
    Act->EffectRoleID = 7;
    Act->LearnedArts[9].Rank = 1;
    Act->Reset();
    EXPECT_FALSE(Act->isPlaying());
    EXPECT_EQ(Act->WeekValue, 0);
    EXPECT_EQ(Act->MsgActivityID, 0);
    EXPECT_EQ(Act->bMsgShown, 0);
    EXPECT_FLOAT_EQ(Act->MsgCountDown, 0.f);
    EXPECT_FLOAT_EQ(Act->EntryCountDown, 0.f);
    EXPECT_EQ(Act->EntryReminderBlock, 0u);
    EXPECT_EQ(Act->bActionInfo, 0);
    EXPECT_EQ(Act->bEntryReminder, 1);
    EXPECT_FALSE(Act->getPlayerLock());
    EXPECT_EQ(Mgr->m_FZkEventMgr->bPlayerLock, 0);
    EXPECT_FLOAT_EQ(Act->EffectCountDown, 0.f);
    EXPECT_EQ(Act->EffectRoleID, 0u);
    EXPECT_EQ(Act->LearnedArts[9].Rank, 0);
    EXPECT_EQ(Act->ChallengeState, 0);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 400"));
}

// A lock the event set, not the activity, is left to the event.
TEST_F(ActivityLifecycle, ResetLeavesAnEventsOwnLock)
{
    // The byte is raised directly, so the activity holds no lock time of its own and the reset has
    // nothing of its own to release.
    Mgr->m_FZkEventMgr->bPlayerLock = 1;
    Act->Reset();
    EXPECT_EQ(Mgr->m_FZkEventMgr->bPlayerLock, 1);
}

TEST_F(ActivityLifecycle, TheClockAndTheEffectCountdownRunDownToZero)
{
    // The seconds go from 0.75 to 0.25 and then stop at 0 instead of -0.25. Nothing is borrowed
    // from the minutes, which stay at 2.
    Act->ActivityTime = {2, 0.75f};
    Act->Tick(0.5f);
    EXPECT_FLOAT_EQ(Act->ActivityTime.Seconds, 0.25f);
    Act->Tick(0.5f);
    EXPECT_FLOAT_EQ(Act->ActivityTime.Seconds, 0.f);
    EXPECT_EQ(Act->ActivityTime.Minutes, 2) << "only setActivityTime sets the minutes";

    // Outside 4 to 6 seconds the effect countdown only falls; inside it the
    // effect goes off once and the countdown ends.
    Act->EffectRoleID = 77;
    Act->EffectCountDown = 8.f;
    // 8 less 1.5 leaves 6.5, still above the window. The next half second lands on 6, which
    // already counts as inside, so the countdown drops straight to 0 rather than staying at 6.
    Act->Tick(1.5f);
    EXPECT_FLOAT_EQ(Act->EffectCountDown, 6.5f);
    Act->Tick(0.5f);
    EXPECT_FLOAT_EQ(Act->EffectCountDown, 0.f);
    // Starting from 3 the window is already passed, and 4 seconds would lead to -1, so this checks
    // the stop at zero.
    Act->EffectCountDown = 3.f;
    Act->Tick(4.f);
    EXPECT_FLOAT_EQ(Act->EffectCountDown, 0.f);
}

TEST_F(ActivityLifecycle, TheCountDownsDigitsRestartEachWholeSecond)
{
    Act->CountDownLeft = 3.f;
    Act->CountDownSecond = 3;
    Act->CountDownScale = 0.5f;
    Act->bCountDownPicture = 0;
    // 2.75 seconds remain, so the whole second changes from 3 to 2 and the scale is back at 0.5 in
    // spite of the time passed. The following quarter leaves 2.5, still second 2, so the scale may
    // grow, here by 1.25.
    Act->Tick(0.25f);
    EXPECT_EQ(Act->CountDownSecond, 2);
    EXPECT_FLOAT_EQ(Act->CountDownScale, 0.5f);
    Act->Tick(0.25f);
    EXPECT_FLOAT_EQ(Act->CountDownScale, 1.75f);
    // The step is longer than the 2.5 seconds left; the rest stops at 0, and that ends the
    // counting.
    Act->Tick(5.f);
    EXPECT_FLOAT_EQ(Act->CountDownLeft, 0.f);
    EXPECT_FALSE(Act->isCounting());
    // With the picture the digits keep their scale.
    Act->CountDownLeft = 3.f;
    // The step of 1.5 seconds crosses a whole second, where the digits would restart without the
    // picture. The time itself still runs, from 3 to 1.5.
    Act->bCountDownPicture = 1;
    Act->CountDownScale = 1.f;
    Act->Tick(1.5f);
    EXPECT_FLOAT_EQ(Act->CountDownScale, 1.f);
    EXPECT_FLOAT_EQ(Act->CountDownLeft, 1.5f);
}

TEST_F(ActivityLifecycle, TheTimeRatioIsCappedAndZeroWithoutATotal)
{
    struct FCase
    {
        BYTE Minutes;
        FLOAT Seconds;
        BYTE Total;
        FLOAT Ratio;
    };
    // The ratio is the remaining seconds over the total minutes in seconds: 2:30 of 5 minutes is
    // 150 / 300 = 0.5. 5:30 of 5 would be 330 / 300 = 1.1 and is capped at 1, and a total of 0
    // gives 0 instead of a division by zero.
    for (const FCase& C :
         std::vector<FCase>{{0, 0.f, 0, 0.f}, {2, 30.f, 5, 0.5f}, {5, 30.f, 5, 1.f}, {0, 30.f, 1, 0.5f}})
    {
        Act->ActivityTime = {C.Minutes, C.Seconds};
        Act->ActivityTimeTotal = C.Total;
        EXPECT_FLOAT_EQ(Act->getActivityTimeRatio(), C.Ratio) << int(C.Minutes) << " " << int(C.Total);
    }
}
