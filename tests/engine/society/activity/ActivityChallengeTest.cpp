// The challenge state of the activity manager: its initial values, the
// side records and their bounds, and the countdowns that run only in the
// phases that show them.
#include "society/activity/FTzActivity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Every byte of a record zero.
bool AllZero(const ChallengeInfoType& Info)
{
    // A static object is zeroed before use, padding included, so the byte comparison is sound and
    // also covers fields added to the record later.
    static const ChallengeInfoType Zero{};
    return std::memcmp(&Info, &Zero, sizeof(Info)) == 0;
}

// Fills both blocks with non-zero values, as a challenge in play would.
void PlayAChallenge(FTzActivity& Act)
{
    // A field added to the challenge state needs a non-zero value here and a check in
    // ExpectInitial; without both, a reset that forgets it goes unnoticed.
    Act.ChallengeCountDown = 12.f;
    Act.ChallengeResultID = 3;
    // The page flags are the exception: they start at 1, so 0 is the value that differs.
    Act.bChallengePage = 0;
    Act.ChallengeExtraPrize = 4;
    Act.ChallengeBattleFlag[1] = 1;
    Act.SetChallengeState(5);
    Act.SetGuildInfo(0, 10, 1, 1);
    Act.UpdateBetInfo(1, 500);
    Act.SetQualifiedScore(77);
    Act.AppointmentState = 5;
    Act.AppointmentGuildID = 20;
    Act.InvitationID = 99;
    Act.AllyChallengeCountDown = 8.f;
    Act.AllyChallengeResultID = 6;
    Act.bAllyChallengePage = 0;
    Act.AllyChallengeFinalList[9] = 2;
    Act.SetChallengeState_Ally(23);
    Act.SetAllyInfo(1, 7, 2);
    Act.UpdatePointInfo_Ally(0, 300);
}

// Takes the activity without const because it reads through the same getters the game uses; it is
// shared by the tests of construction, of Reset and of sides out of range.
void ExpectInitial(FTzActivity& Act)
{
    EXPECT_EQ(Act.bChallengePage, 1);
    EXPECT_EQ(Act.bAllyChallengePage, 1);
    EXPECT_EQ(Act.ChallengeCountDown, 0.f);
    EXPECT_EQ(Act.ChallengeResultID, 0);
    EXPECT_EQ(Act.ChallengeExtraPrize, 0);
    // The OR of the two flags is 0 only when both are.
    EXPECT_EQ(Act.ChallengeBattleFlag[0] | Act.ChallengeBattleFlag[1], 0);
    EXPECT_EQ(Act.GetChallengeState(), 0);
    EXPECT_EQ(Act.GetQualifiedScore(), 0);
    EXPECT_EQ(Act.AppointmentState, 0);
    EXPECT_EQ(Act.AppointmentGuildID, 0);
    EXPECT_EQ(Act.InvitationID, 0u);
    EXPECT_EQ(Act.AllyChallengeCountDown, 0.f);
    EXPECT_EQ(Act.AllyChallengeResultID, 0);
    EXPECT_EQ(Act.GetChallengeState_Ally(), 0);
    for (WORD ID : Act.AllyChallengeFinalList)
        EXPECT_EQ(ID, 0);
    for (BYTE Side : {0, 1})
    {
        EXPECT_TRUE(AllZero(*Act.GetChallengeInfo(Side))) << int(Side);
        EXPECT_TRUE(AllZero(*Act.GetChallengeInfo_Ally(Side))) << int(Side);
    }
}
} // namespace

// A new activity must need no Reset before its first challenge.
TEST(ActivityChallenge, BothBlocksStartWithTheirPageFlagsSetAndAllElseZero)
{
    FTzActivity Act;
    ExpectInitial(Act);
}

// Clear and Reset differ on purpose: Clear ends an activity and must leave a challenge in play
// alone, while Reset brings back the state of a new object.
TEST(ActivityChallenge, ResetStartsBothBlocksAgainButClearKeepsThem)
{
    FTzActivity Act;
    PlayAChallenge(Act);
    Act.Clear();
    EXPECT_EQ(Act.GetChallengeState(), 5) << "a challenge survives the end of an activity";
    EXPECT_EQ(Act.AppointmentState, 5);
    EXPECT_EQ(Act.bChallengePage, 0);
    EXPECT_EQ(Act.GetChallengeState_Ally(), 23);
    EXPECT_EQ(Act.GetChallengeInfo_Ally(0)->Points, 300);

    Act.Reset();
    ExpectInitial(Act);
}

// The other fields are filled before SetGuildInfo, so a call that zeroed the whole record would
// show. The ID 0x1234 does not fit in a byte and the bet of 70000 not in 16 bits, so a field that
// is too narrow would show as well.
TEST(ActivityChallenge, SetGuildInfoWritesItsFieldsAndLeavesTheOthers)
{
    FTzActivity Act;
    Act.UpdateBattleInfo(1, 4, 5);
    Act.UpdateBetInfo(1, 70000);
    Act.GetChallengeInfo(1)->Points = 9;
    Act.SetGuildInfo(1, 0x1234, 2, 3);
    const ChallengeInfoType& Info = *Act.GetChallengeInfo(1);
    EXPECT_EQ(Info.ID, 0x1234);
    EXPECT_EQ(Info.EntryValue, 2);
    EXPECT_EQ(Info.Flag, 3);
    EXPECT_EQ(Info.BattleValue1, 4);
    EXPECT_EQ(Info.BattleValue2, 5);
    EXPECT_EQ(Info.BetTotal, 70000u);
    EXPECT_EQ(Info.Points, 9);
    // Side 0 was never written, so a value here would mean that the side index went astray.
    EXPECT_TRUE(AllZero(*Act.GetChallengeInfo(0)));

    Act.SetAllyInfo(0, 8, 6);
    Act.UpdateBattleInfo_Ally(0, 1, 2);
    Act.UpdatePointInfo_Ally(0, 40);
    const ChallengeInfoType& Ally = *Act.GetChallengeInfo_Ally(0);
    EXPECT_EQ(Ally.ID, 8);
    EXPECT_EQ(Ally.EntryValue, 6);
    EXPECT_EQ(Ally.BattleValue1, 1);
    EXPECT_EQ(Ally.BattleValue2, 2);
    EXPECT_EQ(Ally.Points, 40);
    EXPECT_TRUE(AllZero(*Act.GetChallengeInfo(0))) << "the alliance's sides are records of their own";
}

// Sides are 0 and 1. For a greater one the getters give null and the setters do nothing; the final
// check shows that no such write landed in another field.
TEST(ActivityChallenge, ASideAboveOneIsNoSide)
{
    FTzActivity Act;
    EXPECT_EQ(Act.GetChallengeInfo(2), nullptr);
    EXPECT_EQ(Act.GetChallengeInfo_Ally(2), nullptr);
    EXPECT_EQ(Act.GetChallengeInfo(255), nullptr);
    Act.SetGuildInfo(2, 1, 1, 1);
    Act.UpdateBattleInfo(2, 1, 1);
    Act.UpdateBetInfo(2, 1);
    Act.SetAllyInfo(2, 1, 1);
    Act.UpdateBattleInfo_Ally(2, 1, 1);
    Act.UpdatePointInfo_Ally(2, 1);
    ExpectInitial(Act);
}

// The countdown runs when either the challenge state or the appointment state allows it. The odd
// states from 3 to 13 do, as do appointments 3 and 5: with state 4 and appointment 5 it runs,
// although state 4 by itself would hold it still.
TEST(ActivityChallenge, TheGuildCountDownRunsInTheEntryAndFightPhasesOnly)
{
    const struct
    {
        BYTE State;
        BYTE Appointment;
        bool bRuns;
    } Cases[] = {
        {3, 0, true},  {5, 0, true},  {7, 0, true},  {9, 0, true},  {11, 0, true},
        {13, 0, true}, {4, 0, false}, {1, 0, false}, {6, 0, false}, {14, 0, false},
        {0, 3, true},  {4, 5, true},  {0, 6, false},
    };
    for (const auto& Case : Cases)
    {
        // A new activity for each case, so no state or remaining time passes from one to the next.
        FTzActivity Act;
        Act.SetChallengeState(Case.State);
        Act.AppointmentState = Case.Appointment;
        Act.ChallengeCountDown = 10.f;
        Act.Tick(0.5f);
        EXPECT_FLOAT_EQ(Act.ChallengeCountDown, Case.bRuns ? 9.5f : 10.f)
            << int(Case.State) << " " << int(Case.Appointment);
    }
}

// In these cases the last decimal digit of the state decides: 23 runs like 3, 15 like 5 and 37
// like 7, while 24, 10 and 21 end in 4, 0 and 1 and stand still at 10.
TEST(ActivityChallenge, TheAllianceCountDownRunsByThePhaseOfItsBout)
{
    const struct
    {
        BYTE State;
        bool bRuns;
    } Cases[] = {{3, true}, {23, true},  {15, true},  {37, true},
                 {9, true}, {24, false}, {10, false}, {21, false}};
    for (const auto& Case : Cases)
    {
        FTzActivity Act;
        Act.SetChallengeState_Ally(Case.State);
        Act.AllyChallengeCountDown = 10.f;
        Act.Tick(0.5f);
        EXPECT_FLOAT_EQ(Act.AllyChallengeCountDown, Case.bRuns ? 9.5f : 10.f) << int(Case.State);
    }
}

// Both states are 5, a phase in which the countdowns run. A tick of 1 would take 0.25 to -0.75,
// but the value is held at 0 and the next tick leaves it there.
TEST(ActivityChallenge, ACountDownStopsAtZero)
{
    FTzActivity Act;
    Act.SetChallengeState(5);
    Act.SetChallengeState_Ally(5);
    Act.ChallengeCountDown = 0.25f;
    Act.AllyChallengeCountDown = 0.25f;
    Act.Tick(1.f);
    EXPECT_EQ(Act.ChallengeCountDown, 0.f);
    EXPECT_EQ(Act.AllyChallengeCountDown, 0.f);
    Act.Tick(1.f);
    EXPECT_EQ(Act.ChallengeCountDown, 0.f);
}
