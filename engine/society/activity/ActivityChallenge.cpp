// The guild challenge, the guild appointment and the alliance challenge as
// the activity manager keeps them: the sides' records, their initial values
// and the countdowns the pages read.
#include "society/activity/FTzActivity.h"

#include <cstring>

// Stores what is known of the two sides in each challenge and runs down one countdown for the
// guilds and one for the alliances. Setters and getters reach a side's record through SideOf,
// which refuses a side above 1. The state values decide in TickChallengeCountDowns whether a
// countdown moves at all, so a time set in another phase stays as it is.
const BYTE FTzActivity::AllyChallengeTimeTB[23][2] = {
    {21, 45}, {21, 50}, {21, 55}, {22, 17}, {22, 20}, {22, 40}, {14, 0},  {14, 5},
    {14, 10}, {14, 32}, {14, 35}, {14, 55}, {16, 0},  {16, 5},  {16, 10}, {16, 32},
    {16, 35}, {16, 55}, {21, 50}, {21, 55}, {22, 17}, {22, 20}, {22, 40}};

namespace
{
// Gives null for a side above 1. The setters here then do nothing, but the two getters pass the
// null on, so their callers have to test it.
ChallengeInfoType* SideOf(ChallengeInfoType (&Sides)[2], BYTE Side)
{
    return Side <= 1 ? &Sides[Side] : nullptr;
}

// Both blocks keep a side's battle values alike.
void SetBattleValues(ChallengeInfoType (&Sides)[2], BYTE Side, BYTE Value1, BYTE Value2)
{
    if (ChallengeInfoType* Info = SideOf(Sides, Side))
    {
        Info->BattleValue1 = Value1;
        Info->BattleValue2 = Value2;
    }
}

// A countdown only falls while its phase runs, and stops at 0.
void CountDownTo0(FLOAT& CountDown, FLOAT DeltaSeconds)
{
    if (CountDown > 0.f)
    {
        CountDown -= DeltaSeconds;
        // A step can overshoot: 0.01 less a tick of 0.03 would leave -0.02, which becomes 0.
        if (CountDown < 0.f)
            CountDown = 0.f;
    }
}

// Entry and fight phases of the three guild challenge bouts.
bool GuildCountDownRuns(BYTE State, BYTE AppointmentState)
{
    // The odd states from 3 to 13 count. An appointment state of 3 or 5 is enough by itself,
    // because the appointment shares ChallengeCountDown with the bouts.
    const bool bPhase = State == 3 || State == 5 || State == 7 || State == 9 || State == 11 || State == 13;
    return bPhase || AppointmentState == 3 || AppointmentState == 5;
}

bool AllyCountDownRuns(BYTE State)
{
    // Only the last digit decides: states 3, 13 and 27 run the countdown, 11 and 20 do not.
    const BYTE Phase = State % 10;
    return Phase == 3 || Phase == 5 || Phase == 7 || Phase == 9;
}
} // namespace

// Clears the guild challenge and the appointment together; the alliance's values have their own
// reset and are not touched.
void FTzActivity::GuildChallengeInit()
{
    ChallengeCountDown = 0.f;
    ChallengeResultID = 0;
    bChallengePage = 1;
    ChallengeExtraPrize = 0;
    std::memset(ChallengeBattleFlag, 0, sizeof(ChallengeBattleFlag));
    ChallengeState = 0;
    std::memset(ChallengeInfo, 0, sizeof(ChallengeInfo));
    QualifiedScore = 0;
    AppointmentState = 0;
    AppointmentGuildID = 0;
    InvitationID = 0;
}

void FTzActivity::AllyChallengeInit()
{
    AllyChallengeCountDown = 0.f;
    AllyChallengeResultID = 0;
    bAllyChallengePage = 1;
    std::memset(AllyChallengeFinalList, 0, sizeof(AllyChallengeFinalList));
    ChallengeStateAlly = 0;
    std::memset(AllyChallengeInfo, 0, sizeof(AllyChallengeInfo));
}

void FTzActivity::TickChallengeCountDowns(FLOAT DeltaSeconds)
{
    if (GuildCountDownRuns(ChallengeState, AppointmentState))
        CountDownTo0(ChallengeCountDown, DeltaSeconds);
    if (AllyCountDownRuns(ChallengeStateAlly))
        CountDownTo0(AllyChallengeCountDown, DeltaSeconds);
}

// Writes the entry fields only, so battle values and the bet total already stored for the side
// survive.
void FTzActivity::SetGuildInfo(BYTE Side, WORD GuildID, BYTE EntryValue, BYTE Flag)
{
    if (ChallengeInfoType* Info = SideOf(ChallengeInfo, Side))
    {
        Info->ID = GuildID;
        Info->EntryValue = EntryValue;
        Info->Flag = Flag;
    }
}

void FTzActivity::UpdateBattleInfo(BYTE Side, BYTE Value1, BYTE Value2)
{
    SetBattleValues(ChallengeInfo, Side, Value1, Value2);
}

void FTzActivity::UpdateBetInfo(BYTE Side, DWORD Total)
{
    if (ChallengeInfoType* Info = SideOf(ChallengeInfo, Side))
        Info->BetTotal = Total;
}

// The pointer leads into the manager's own array, so later updates show through it and the caller
// must not free it.
ChallengeInfoType* FTzActivity::GetChallengeInfo(BYTE Side)
{
    return SideOf(ChallengeInfo, Side);
}

// Flag is left alone here, unlike in SetGuildInfo.
void FTzActivity::SetAllyInfo(BYTE Side, WORD AllyID, BYTE EntryValue)
{
    if (ChallengeInfoType* Info = SideOf(AllyChallengeInfo, Side))
    {
        Info->ID = AllyID;
        Info->EntryValue = EntryValue;
    }
}

void FTzActivity::UpdateBattleInfo_Ally(BYTE Side, BYTE Value1, BYTE Value2)
{
    SetBattleValues(AllyChallengeInfo, Side, Value1, Value2);
}

void FTzActivity::UpdatePointInfo_Ally(BYTE Side, WORD Points)
{
    if (ChallengeInfoType* Info = SideOf(AllyChallengeInfo, Side))
        Info->Points = Points;
}

ChallengeInfoType* FTzActivity::GetChallengeInfo_Ally(BYTE Side)
{
    return SideOf(AllyChallengeInfo, Side);
}
