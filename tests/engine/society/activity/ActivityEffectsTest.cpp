// The activity effects that switch the buttons and set the page games'
// timers, and the gains told at an activity's end.
#include "ActivityPlayFixture.h"

using ActivityEffects = ActivityPlay;

namespace
{
// A copy of six of the manager's timers, so that a case table can write the expected state as one
// braced value. The bonus timer takes index 0, so effect N sits at index N - 2: effect 6 is
// Effects[4].
struct FTimers
{
    FLOAT Game;
    FLOAT Effects[5]; // the bonus timer, effects 3 to 6
};

FTimers TimersOf(const FTzActivity& Act)
{
    return {Act.GameTimer,
            {Act.EffectTimers[0], Act.EffectTimers[1], Act.EffectTimers[2], Act.EffectTimers[3],
             Act.EffectTimers[4]}};
}

void ExpectTimers(const FTzActivity& Act, const FTimers& Expected, const char* Name)
{
    const FTimers Got = TimersOf(Act);
    EXPECT_EQ(Got.Game, Expected.Game) << Name;
    // Only the first five effect timers are compared, and a change to a later one passes unnoticed
    // here.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Got.Effects[i], Expected.Effects[i]) << Name << " timer " << i;
}

// Gives the timers one starting value that is neither 0 nor 30, so that a started timer, a stopped
// one and an untouched one can be told apart.
void SetTimers(FTzActivity& Act, FLOAT Seconds)
{
    Act.GameTimer = Seconds;
    for (int i = 0; i < 5; i++)
        Act.EffectTimers[i] = Seconds;
}
} // namespace

// The button is added disabled, so finding it enabled shows that AddEffect switched it. The bonus
// case changes two timers: the effect's own goes from 5 to 30 while the bonus timer drops to 0.
TEST_F(ActivityEffects, EffectsStartTheGamesTimersAndEnableTheirButton)
{
    const struct
    {
        const char* Name;
        WORD ID, Effect;
        Lines Updates;
        FTimers After; // from 5 seconds everywhere, the effect's value 30
    } Cases[] = {
        {"the shooting game", 9, 11, {"update ZKGUI.XQ_Shoot 501"}, {30, {5, 5, 5, 5, 5}}},
        {"the bottles' game time", 10, 2, {"update ZKGUI.XQ_ShootB 701"}, {30, {5, 5, 5, 5, 5}}},
        {"the bottles' effect 3", 10, 3, {}, {5, {5, 30, 5, 5, 5}}},
        {"the bottles' bonus", 10, 4, {"update ZKGUI.XQ_ShootB 2"}, {5, {0, 5, 30, 5, 5}}},
        {"the bottles' effect 5", 10, 5, {}, {5, {5, 5, 5, 30, 5}}},
        {"the bottles' effect 6", 10, 6, {"update ZKGUI.XQ_ShootB 702"}, {5, {5, 5, 5, 5, 30}}},
        {"the block game", 91, 2, {"update ZKGUI.JQ_Activity_Blocky 702"}, {30, {5, 5, 5, 5, 5}}},
        {"an effect the game does not know", 9, 2, {}, {5, {5, 5, 5, 5, 5}}},
    };
    for (const auto& Case : Cases)
    {
        Act->Clear();
        Act->ActivityID = Case.ID;
        Act->AddButt(Case.Effect, TEXT("p"), TEXT("x"), false, false);
        SetTimers(*Act, 5.f);
        // Drops whatever was logged while the button was added, so the compared updates come from
        // AddEffect alone.
        Clear();
        Act->AddEffect(Case.Effect, 30);
        // The main menu's update is expected ahead of the page's own, and also for an effect that
        // the running game has no timer for.
        Lines Expected{"update ZKGUI.ZK_MainMenu 400"};
        Expected.insert(Expected.end(), Case.Updates.begin(), Case.Updates.end());
        EXPECT_EQ(GUI->Of("update"), Expected) << Case.Name;
        EXPECT_TRUE(Act->Buttons[0].bEnabled) << Case.Name;
        ExpectTimers(*Act, Case.After, Case.Name);
    }
}

// The reverse of the test above, starting from an enabled button. The end of effect 4 leaves the
// bonus timer at 5, although its start sets that timer to 0.
TEST_F(ActivityEffects, AnEffectsEndStopsItsTimerAndDisablesItsButton)
{
    const struct
    {
        const char* Name;
        WORD ID, Effect;
        Lines Updates;
        FTimers After; // from 5 seconds everywhere
    } Cases[] = {
        {"the shooting game", 9, 11, {"update ZKGUI.XQ_Shoot 502"}, {0, {5, 5, 5, 5, 5}}},
        {"the bottles' game time", 10, 2, {}, {0, {5, 5, 5, 5, 5}}},
        {"the bottles' effect 3", 10, 3, {}, {5, {5, 0, 5, 5, 5}}},
        {"the bottles' effect 4", 10, 4, {}, {5, {5, 5, 0, 5, 5}}},
        {"the bottles' effect 6", 10, 6, {}, {5, {5, 5, 5, 5, 0}}},
        {"the block game", 91, 2, {}, {0, {5, 5, 5, 5, 5}}},
        {"another activity", 35, 2, {}, {5, {5, 5, 5, 5, 5}}},
    };
    for (const auto& Case : Cases)
    {
        Act->Clear();
        Act->ActivityID = Case.ID;
        Act->AddButt(Case.Effect, TEXT("p"), TEXT("x"), true, false);
        SetTimers(*Act, 5.f);
        Clear();
        Act->RemoveEffect(Case.Effect);
        // Of these cases, only the shooting game expects an update to its own page; the others
        // stop at the main menu's.
        Lines Expected{"update ZKGUI.ZK_MainMenu 400"};
        Expected.insert(Expected.end(), Case.Updates.begin(), Case.Updates.end());
        EXPECT_EQ(GUI->Of("update"), Expected) << Case.Name;
        EXPECT_FALSE(Act->Buttons[0].bEnabled) << Case.Name;
        ExpectTimers(*Act, Case.After, Case.Name);
    }
}

TEST_F(ActivityEffects, TheGainsAreToldInTheChatTheMoneyOnlyWhenThereIsSome)
{
    // Experience and points are told even when they are 0, as the second call shows; a money value
    // of 0 adds no line.
    Act->refreshEXP(1200, 30, 0);
    EXPECT_EQ(GUI->Chat, (Lines{"0 經驗值+1200", "0 武點+30"}));
    Clear();
    Act->refreshEXP(0, 0, 123456);
    // The expected text comes from the manager's own formatter, so the test doesn't depend on how
    // digits are grouped. The search for "12" below keeps an empty result from passing.
    const std::string Money = ZkTest::Big5(FString(Mgr->f_FormatMoneyStr(123456, true)));
    EXPECT_EQ(GUI->Chat, (Lines{"0 經驗值+0", "0 武點+0", "0 金錢+" + Money}));
    EXPECT_NE(Money.find("12"), std::string::npos);
}
