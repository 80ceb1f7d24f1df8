// The activity games: the shooting games' shown numbers and bottles, the
// bite and card-flip games, the puzzle's picks, the same-block game's group
// search and fall, the block game's clearings and the rotation game's deal,
// each driven by stage and action messages built from their layouts.
#include "ActivityPlayFixture.h"

#include <algorithm>

namespace
{
// Joins one Wire::B piece for each value, so a payload can be written as a list in field order.
// Wider fields are joined in with Wire::W.
std::string Bytes(std::initializer_list<unsigned> Values)
{
    std::string S;
    for (unsigned V : Values)
        S += Wire::B(V);
    return S;
}

// Fills or pads a payload. Count must not be negative: it would convert to a huge size and the
// string constructor would throw, so callers that pad to a fixed length must not have passed it
// already.
std::string Repeat(unsigned Value, int Count)
{
    return std::string(Count, static_cast<char>(Value));
}
} // namespace

class ActivityGames : public ActivityPlay
{
protected:
    // The game's activity started (stage 3) with the logs cleared.
    void Play(WORD ID)
    {
        // The manager is emptied before the stage message, so fields left by an earlier case can't
        // satisfy the next one's checks.
        Act->Clear();
        Stage(ID, 3);
        // Drops what the stage itself sent; later calls to Codes then show only what the test
        // triggers.
        Clear();
    }
    // The codes sent to a page, in order.
    std::vector<int> Codes(const std::string& Page) const
    {
        std::vector<int> Out;
        // The trailing space keeps pages with a common beginning apart: without it,
        // "ZKGUI.XQ_Shoot" would also match the lines of "ZKGUI.XQ_ShootB". It also leaves just
        // the number for stoi, which throws on anything else.
        const std::string Prefix = "update " + Page + " ";
        for (const std::string& Line : GUI->Of(Prefix))
            Out.push_back(std::stoi(Line.substr(Prefix.size())));
        return Out;
    }
};

TEST_F(ActivityGames, ShownNumbersKeepTheRawValuesParityInTheHighestStagesRange)
{
    // At stage 2, raw 34 gives an even number from 2 to 52; at stage 1, raw 35 gives an odd one
    // from 1 to 31. At stages 0 and 6 the result is fixed, 111 for odd and 112 for even. Raw 99
    // and 0 stand outside the parity rule and give 255 and 0.
    const struct
    {
        BYTE Raw, HighestStage;
        int Low, High; // the shown number's range
        int Parity;    // 0 even, 1 odd, -1 any
        int LookLow, LookHigh;
    } Cases[] = {
        {34, 2, 2, 52, 0, 3, 3},     {35, 1, 1, 31, 1, 3, 3},    {17, 5, 1, 91, 1, 1, 1},
        {99, 2, 255, 255, -1, 3, 3}, {0, 2, 0, 0, -1, 1, 5},     {35, 0, 111, 111, 1, 3, 3},
        {34, 0, 112, 112, 0, 3, 3},  {34, 6, 112, 112, 0, 3, 3},
    };
    // The results may fall anywhere in a range, so each case runs 50 times, and Round % 16 moves
    // the check over the sixteen slots.
    for (const auto& Case : Cases)
        for (int Round = 0; Round < 50; ++Round)
        {
            Act->ActivityFlag = Case.HighestStage;
            // ShootRegenerate replaces the raw values in the same array with the shown numbers, so
            // the raw value has to be written again before each round.
            std::fill(std::begin(Act->ShootTargets), std::end(Act->ShootTargets), Case.Raw);
            Act->ShootRegenerate();
            const int Shown = Act->ShootTargets[Round % 16], Look = Act->BottleLooks[Round % 16];
            ASSERT_GE(Shown, Case.Low) << int(Case.Raw) << " at " << int(Case.HighestStage);
            ASSERT_LE(Shown, Case.High) << int(Case.Raw) << " at " << int(Case.HighestStage);
            if (Case.Parity >= 0)
            {
                ASSERT_EQ(Shown % 2, Case.Parity) << int(Case.Raw);
            }
            ASSERT_GE(Look, Case.LookLow) << int(Case.Raw);
            ASSERT_LE(Look, Case.LookHigh) << int(Case.Raw);
        }
}

TEST_F(ActivityGames, OneBottleTakesItsRawValueAndOtherIndexesChangeNothing)
{
    Play(10);
    Act->ActivityFlag = 1;
    // Raw 99 is shown as 255 in all sixteen slots, which makes a slot changed by a wrong index
    // easy to see.
    Stage(10, 4, Bytes({1}) + Repeat(99, 16));
    Act->SelectedTarget = 3;
    // Bottles are numbered from 1 to 16 in the message, so 17 and 0 lie just outside. Both must
    // leave the bottles and the selection alone.
    Action(10, OWN, 10, Bytes({17, 21}));
    Action(10, OWN, 10, Bytes({0, 21}));
    EXPECT_EQ(Act->SelectedTarget, 3);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Act->ShootTargets[i], 255) << i;
    // Bottle 3 is array index 2. Raw 21 gives look 2 and an odd shown number, and the accepted
    // message also resets the selection to 0.
    Action(10, OWN, 10, Bytes({3, 21}));
    EXPECT_EQ(Act->RawBottles[2], 21);
    EXPECT_EQ(Act->BottleLooks[2], 2);
    EXPECT_EQ(Act->ShootTargets[2] % 2, 1);
    EXPECT_LE(Act->ShootTargets[2], 32);
    EXPECT_EQ(Act->SelectedTarget, 0);
}

TEST_F(ActivityGames, BottleMessagesSendTheirPageCodes)
{
    const std::string Page = "ZKGUI.XQ_ShootB";
    // Sixteen scores of two bytes each, low byte first. Bottle 4 uses bytes 6 and 7: 0xE8 + 3 *
    // 256 = 232 + 768 = 1,000.
    std::string Scores(32, '\0');
    Scores[0] = 5;                                      // bottle 1: 5
    Scores[6] = static_cast<char>(0xE8), Scores[7] = 3; // bottle 4: 1,000
    // A bottle's code is a base plus its number, and a score's code is 1000 plus the score: bottle
    // 1 with 5 gives 101 and 1005, and a hit on bottle 2 for 40 gives 102 and 1040. A score of
    // 1,000 sends no score code, so bottle 4 gives only 104, and the kind 2 hit only 202.
    const struct
    {
        const char* Name;
        WORD Action;
        std::string Rest;
        std::vector<int> Codes;
    } Cases[] = {
        {"the odd bottles", 4, Bytes({1}), {301}},
        {"automatic clearing with two scores", 7, Repeat(11, 16) + Scores, {101, 1005, 104}},
        {"a hit of kind 1", 11, Bytes({1}) + Wire::W(40) + Bytes({2, 12}), {102, 1040}},
        {"a hit of kind 2 scoring 1,000", 11, Bytes({2}) + Wire::W(1000) + Bytes({2, 12}), {202}},
        {"the end", 13, "", {705}},
        {"ranks below 10", 14, Bytes({3, 10, 0}), {803, 820, 401}},
    };
    for (const auto& Case : Cases)
    {
        Play(10);
        Action(10, OWN, Case.Action, Case.Rest);
        EXPECT_EQ(Codes(Page), Case.Codes) << Case.Name;
    }
    // Started by hand so that the 0 below can only come from the end action, which also turns the
    // shown targets to 254.
    Act->PlayTimer = 5.f;
    Action(10, OWN, 13);
    EXPECT_EQ(Act->ShootTargets[5], 254);
    EXPECT_EQ(Act->PlayTimer, 0.f);
}

TEST_F(ActivityGames, TheBottleStageSetsTheNoticeAndPlayTimers)
{
    Play(10);
    // Set beforehand to show that the stage message stops this timer as well as starting others.
    Act->EffectTimers[2] = 7.f;
    Stage(10, 5, Bytes({2}) + Repeat(0, 16));
    EXPECT_EQ(Codes("ZKGUI.XQ_ShootB"), (std::vector<int>{302, 1, 401}));
    EXPECT_TRUE(GUI->Saw("hud 請將偶數罐擊破 5"));
    EXPECT_EQ(Act->PlayTimer, 120.f);
    EXPECT_EQ(Act->EffectTimers[2], 0.f);
    EXPECT_EQ(Act->EffectTimers[6], 3.f);
    // The word is taken off the play timer, not stored in it: 120 - 30 = 90.
    Action(10, OWN, 12, Wire::W(30));
    EXPECT_EQ(Act->PlayTimer, 90.f);
}

TEST_F(ActivityGames, OnlyTheFirstNineHitFlagsOfTheTargetAndBiteGamesTimeOut)
{
    const struct
    {
        WORD ID;
        FLOAT Seconds; // past which a flag falls back
        std::string StageData;
    } Cases[] = {
        {9, 0.5f, Bytes({1}) + Repeat(3, 16)},
        {35, 1.f, Repeat(1, 16)},
    };
    for (const auto& Case : Cases)
    {
        Play(Case.ID);
        Stage(Case.ID, 4, Case.StageData);
        // All sixteen flags are raised, although only nine can time out, so that the loop below
        // can show where the timeout ends.
        std::fill(std::begin(Act->HitFlags), std::end(Act->HitFlags), 1);
        Act->Tick(Case.Seconds);
        EXPECT_EQ(Act->HitFlags[0], 1) << Case.ID;
        Act->Tick(0.1f);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(Act->HitFlags[i], i < 9 ? 0 : 1) << Case.ID << " flag " << i;
    }
}

TEST_F(ActivityGames, BiteActionsClearHolesAndMarkTheBittenOne)
{
    const std::string Page = "ZKGUI.XQ_Bite";
    Play(35);
    Stage(35, 4, Repeat(2, 16));
    Clear();
    // Hole 0 names no hole. Its code is still sent as 100 + 0, and 207 is 200 + 7, but all sixteen
    // values stay at 2.
    Action(35, OWN, 2, Bytes({0, 7}));
    EXPECT_EQ(Codes(Page), (std::vector<int>{100, 207}));
    EXPECT_EQ(std::count(std::begin(Act->ShootTargets), std::end(Act->ShootTargets), 2), 16);
    Clear();
    // Holes count from 1, so hole 9 clears index 8.
    Action(35, OWN, 4, Bytes({9}));
    EXPECT_EQ(Codes(Page), (std::vector<int>{109, 501}));
    EXPECT_EQ(Act->ShootTargets[8], 0);
    // The payload is 21 bytes: the selection, two runs of nine, and two single bytes. The last
    // byte, 3, names the hole whose state at index 2 becomes 5, while index 3 holds 1 from the
    // second run.
    Action(35, OWN, 6, Bytes({4}) + Repeat(6, 9) + Repeat(1, 9) + Bytes({1, 3}));
    EXPECT_EQ(Act->SelectedTarget, 4);
    EXPECT_EQ(Act->RawBottles[2], 5);
    EXPECT_EQ(Act->RawBottles[3], 1);
    EXPECT_EQ(Act->GameTimer, 1.f);
    // The lives are kept in BottleLooks[0]. Action 5 takes one away, turns the state at index 3
    // from 1 to 4, and leaves the 5 at index 2 alone. Index 9 still holds the 2 from the stage
    // message.
    Act->BottleLooks[0] = 2;
    Action(35, OWN, 5);
    EXPECT_EQ(Act->BottleLooks[0], 1);
    EXPECT_EQ(Act->RawBottles[2], 5);
    EXPECT_EQ(Act->RawBottles[3], 4);
    EXPECT_EQ(Act->RawBottles[9], 2) << "past the nine holes";
}

TEST_F(ActivityGames, FlipTurnsOnlyFaceDownPairsAndValidKinds)
{
    const std::string Page = "ZKGUI.XQ_Flip";
    Play(41);
    Stage(41, 5);
    EXPECT_EQ(Act->BottleLooks[0], 5);
    Act->Cards[1].Face = 30; // card 2 is up already
    // Triples of two card numbers and a value, padded to the 54 bytes the action needs. Cards 1
    // and 2 stay as they are because card 2 is up; cards 3 and 4 take 100 + 12 = 112; value 0
    // gives card 5 the plain face 2; and 37 leaves its partner, card 8, at 1, the face-down state.
    std::string Triples = Bytes({1, 2, 7, 3, 4, 12, 5, 6, 0, 37, 8, 1});
    Triples += Repeat(0, 54 - static_cast<int>(Triples.size()));
    Clear();
    Action(41, OWN, 3, Triples);
    EXPECT_EQ(Act->Cards[0].Face, 1);
    EXPECT_EQ(Act->Cards[1].Face, 30);
    EXPECT_EQ(Act->Cards[2].Face, 112);
    EXPECT_EQ(Act->Cards[3].Face, 112);
    EXPECT_EQ(Act->Cards[4].Face, 2);
    EXPECT_EQ(Act->Cards[7].Face, 1) << "card 37 is no card";
    EXPECT_EQ(Act->Cards[2].Timer, 2.f);
    EXPECT_EQ(Codes(Page), std::vector<int>{501});

    // The kind sets the base that is added to a card's value. Kind 1 gives 10 + 7 = 17 and 100 +
    // 12 = 112, kind 2 gives 20 + 3 = 23, and kind 3 gives 300 + 15 = 315 and 30 + 5 = 35. Value 0
    // under kind 2 gives the plain face 3. X is halved for the pair value in kinds 1 and 2, so 9
    // gives 4 and 6 gives 3; kind 3 leaves 0.
    const struct
    {
        BYTE Kind, X, ValueA, ValueB;
        WORD FaceA, FaceB;
        FLOAT Timer;
        WORD Pair;
        int Combo;
    } Cases[] = {
        {1, 9, 7, 12, 17, 112, 2.f, 4, 1},
        {2, 6, 0, 3, 3, 23, 1.5f, 3, 0},
        {3, 6, 15, 5, 315, 35, 2.f, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        // The combo count is in BottleLooks[1]. It is reset for each case because kind 1 raises
        // it. The faces are not reset: cards 10 and 11 are up from the case before and still take
        // their new ones, unlike the pairs of action 3.
        Act->BottleLooks[1] = 0;
        Clear();
        Action(41, OWN, 6, Bytes({Case.Kind, Case.X, 10, Case.ValueA, 11, Case.ValueB}));
        EXPECT_EQ(Act->Cards[9].Face, Case.FaceA) << int(Case.Kind);
        EXPECT_EQ(Act->Cards[10].Face, Case.FaceB) << int(Case.Kind);
        EXPECT_EQ(Act->Cards[10].Timer, Case.Timer) << int(Case.Kind);
        EXPECT_EQ(Act->Cards[9].PairValue, Case.Pair) << int(Case.Kind);
        EXPECT_EQ(Act->BottleLooks[1], Case.Combo) << int(Case.Kind);
        EXPECT_EQ(Codes(Page), std::vector<int>{501}) << int(Case.Kind);
    }
    Clear();
    // Kind 4 isn't known, so the card keeps the face set here and no message reaches the page.
    Act->Cards[9].Face = 1;
    Action(41, OWN, 6, Bytes({4, 6, 10, 3, 11, 3}));
    EXPECT_EQ(Act->Cards[9].Face, 1);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(ActivityGames, FlipLivesSetTheBonusTimerWhenOneIsLost)
{
    Play(41);
    Stage(41, 5);
    // Going from the stage's 5 lives to 3 leaves the bonus timer at 0; going from 3 to 2 starts it
    // at 1 second, and Tick then counts it down.
    Action(41, OWN, 7, Bytes({3}));
    EXPECT_EQ(Act->EffectTimers[0], 0.f);
    Action(41, OWN, 7, Bytes({2}));
    EXPECT_EQ(Act->EffectTimers[0], 1.f);
    EXPECT_EQ(Act->BottleLooks[0], 2);
    Act->Tick(0.25f);
    EXPECT_EQ(Act->EffectTimers[0], 0.75f);
}

TEST_F(ActivityGames, PuzzlePicksComeInPairsAndAThirdStartsANewOne)
{
    Play(5);
    EXPECT_EQ(Act->PZLPieceCount, 25);
    EXPECT_EQ(Act->PZLPieces[24], 25);
    // The second pick completes the pair: the pick count returns to 0, the swap starts and the
    // streak goes to 1. Both picks stay readable until the next one, when 4 replaces the first and
    // clears the second.
    Action(5, OWN, 2, Bytes({7}));
    Action(5, OWN, 2, Bytes({9}));
    EXPECT_EQ(Act->PZLFirstPick, 7);
    EXPECT_EQ(Act->PZLSecondPick, 9);
    EXPECT_EQ(Act->PZLPickCount, 0);
    EXPECT_EQ(Act->bPZLSwap, 1);
    EXPECT_EQ(Act->PZLStreak, 1);
    Action(5, OWN, 2, Bytes({4}));
    EXPECT_EQ(Act->PZLFirstPick, 4);
    EXPECT_EQ(Act->PZLSecondPick, 0);
    EXPECT_EQ(Act->PZLPickCount, 1);
    // Action 3 counts as a pick without naming a piece. It completes the pair of 4 and nothing, so
    // the streak still rises to 2. The next two make a pair of 0 and 0, which resets the streak.
    Action(5, OWN, 3, Bytes({8}));
    EXPECT_EQ(Act->PZLSecondPick, 0) << "only the pick action names a piece";
    EXPECT_EQ(Act->PZLStreak, 2);
    Action(5, OWN, 3, Bytes({8}));
    Action(5, OWN, 3, Bytes({8}));
    EXPECT_EQ(Act->PZLStreak, 0) << "a pair of no pieces";
    Act->Tick(0.5f);
    EXPECT_EQ(Act->PZLElapsed, 0.5f);
    EXPECT_EQ(Act->PZLSwapTime, 0.5f);
}

TEST_F(ActivityGames, APuzzleStageListsAtMost36Pieces)
{
    // The length check looks at the pieces that will be read, not at the announced count. An
    // announced 40 is cut to 36, so 36 bytes are enough for it, while 5 announced with 4 given is
    // dropped and logged once.
    const struct
    {
        unsigned Count;
        int Given;
        BYTE Listed;
        bool bDropped;
    } Cases[] = {{3, 3, 3, false}, {40, 40, 36, false}, {40, 36, 36, false}, {5, 4, 0, true}};
    for (const auto& Case : Cases)
    {
        Play(5);
        // Each case expects its own log line or none, so the record of earlier logged messages is
        // forgotten first.
        ZkRcvForgetLoggedMessages();
        std::string Pieces;
        for (int i = 0; i < Case.Given; ++i)
            Pieces += Wire::B(i + 1);
        Stage(5, 4, Bytes({Case.Count}) + Pieces);
        EXPECT_EQ(Act->PZLListedCount, Case.Listed) << Case.Count << "/" << Case.Given;
        EXPECT_EQ(Act->bPZLListed, !Case.bDropped) << Case.Count << "/" << Case.Given;
        // Without this condition the dropped case would read index -1. The pieces are numbered
        // from 1, so the last one listed equals the count.
        if (Case.Listed)
        {
            EXPECT_EQ(Act->PZLListed[Case.Listed - 1], Case.Listed);
        }
        EXPECT_EQ(Log.Lines.size(), Case.bDropped ? 1u : 0u) << Case.Count << "/" << Case.Given;
    }
}

// The same-block grid: rows of ten values, y from 0 at the top.
class SameBlock : public ActivityGames
{
protected:
    // Rows are written as they look on screen, but the grid is stored column by column: the third
    // character of the top row, (2, 0), goes to index 20. The marks are cleared too, so one search
    // doesn't see the marks of another. At most ten rows of ten characters fit.
    void Grid(const std::vector<std::string>& Rows)
    {
        std::memset(Act->SameGrid, 0, sizeof(Act->SameGrid));
        std::memset(Act->SameMarks, 0, sizeof(Act->SameMarks));
        for (size_t Y = 0; Y < Rows.size(); ++Y)
            for (size_t X = 0; X < Rows[Y].size(); ++X)
                Act->SameGrid[X * 10 + Y].Value = Value(Rows[Y][X]);
    }
    // '.' empty, '1'-'4' colours, 'a'-'d' 11 to 14, 'S' 98, 'B' 99.
    static BYTE Value(char C)
    {
        if (C >= '1' && C <= '9')
            return C - '0';
        if (C >= 'a' && C <= 'd')
            return 11 + C - 'a';
        return C == 'S' ? 98 : C == 'B' ? 99 : 0;
    }
    // Writes the marks back in the row form that Grid takes, with a slash after each row, so a
    // failed case can be compared by eye.
    std::string Marks(int Rows) const
    {
        std::string S;
        for (int Y = 0; Y < Rows; ++Y, S += '/')
            for (int X = 0; X < 10; ++X)
                S += Act->SameMarks[X * 10 + Y] ? 'x' : '.';
        return S;
    }
    // Lists one column from top to bottom, so the last number is the block on the floor.
    std::string Column(int X) const
    {
        std::string S;
        for (int Y = 0; Y < 10; ++Y)
            S += std::to_string(Act->SameGrid[X * 10 + Y].Value) + (Y < 9 ? "," : "");
        return S;
    }
};

TEST_F(SameBlock, TheGroupSearchMarksOneColourStopsAtStoppersAndBombsTakeTheColour)
{
    // The values 11 to 14 count as colours 1 to 4. In the first case 'a' at (1, 1) joins the three
    // 1s above and beside it to the three 1s below, which makes 7. A stopper met on the way is
    // marked but not passed: "8S8" gives 2. A bomb adds that colour from the whole grid: 3
    // connected cells and 3 distant 1s make 6.
    const struct
    {
        const char* Name;
        std::vector<std::string> Rows;
        BYTE X, Y;
        int Count;
        std::string Marks;
    } Cases[] = {
        {"a group of one colour", {"11.2", "1a22", "3111"}, 0, 0, 7, "xx......../xx......../.xxx....../"},
        {"a stopper counts alone", {"S1", "11"}, 0, 0, 1, "x........./........../"},
        {"a stopper ends the group's way", {"8S8"}, 0, 0, 2, "xx......../"},
        {"a bomb's group", {"11B.2", "3...1", "1..1."}, 0, 0, 6, "xxx......./....x...../x..x....../"},
        {"off the grid", {"11"}, 10, 0, 0, "........../"},
    };
    for (const auto& Case : Cases)
    {
        Grid(Case.Rows);
        EXPECT_EQ(Act->findSameBlock(Case.X, Case.Y, 0), Case.Count) << Case.Name;
        EXPECT_EQ(Marks(static_cast<int>(Case.Rows.size())), Case.Marks) << Case.Name;
    }
}

// Blocks in a column fall without changing order: 3 above 5 ends at rows 8 and 9. Empty columns
// are then closed from the left, so column 3 moves to 2 and column 9 to 3.
TEST_F(SameBlock, BlocksFallInTheirOrderAndEmptyLinesCloseUp)
{
    std::memset(Act->SameGrid, 0, sizeof(Act->SameGrid));
    Act->SameGrid[0 * 10 + 2].Value = 3;
    Act->SameGrid[0 * 10 + 4].Value = 5;
    Act->SameGrid[1 * 10 + 9].Value = 1;
    Act->SameGrid[3 * 10 + 0].Value = 2; // line 2 is empty
    Act->SameGrid[9 * 10 + 9].Value = 4;
    Act->cancelSameBlock();
    EXPECT_EQ(Column(0), "0,0,0,0,0,0,0,0,3,5");
    EXPECT_EQ(Column(1), "0,0,0,0,0,0,0,0,0,1");
    EXPECT_EQ(Column(2), "0,0,0,0,0,0,0,0,0,2");
    EXPECT_EQ(Column(3), "0,0,0,0,0,0,0,0,0,4");
    EXPECT_EQ(Column(9), "0,0,0,0,0,0,0,0,0,0");
}

TEST_F(SameBlock, AClearingEmptiesItsPositionsAndLetsTheRestFall)
{
    Play(81);
    Stage(81, 4);
    // The message lists the grid row by row with positions from 1, unlike the column order of
    // SameGrid. The third value, 11, is therefore (2, 0), and the twelfth is (1, 1).
    std::string Values = Bytes({1, 2, 11}) + Repeat(0, 7) + Bytes({2, 2, 2});
    Values += Repeat(0, 100 - static_cast<int>(Values.size()));
    Action(81, OWN, 10, Values);
    EXPECT_EQ(Act->SameGrid[2 * 10 + 0].Value, 11);
    EXPECT_EQ(Act->SameGrid[1 * 10 + 1].Value, 2);
    // Leaves marks behind on purpose; the last check shows that the clearing removes them.
    Act->findSameBlock(1, 1, 0);
    Clear();
    // The word 30 is sent on as 1030. Five positions follow: 12 and 13 are emptied, and 3 holds an
    // 11, which loses its extra and stays as a 1. Positions 0 and 101 lie outside 1 to 100 and
    // together give one overflow line. The blocks have fallen before any Tick.
    Action(81, OWN, 12, Wire::W(30) + Bytes({5, 12, 13, 3, 0, 101}));
    EXPECT_EQ(GUI->Chat, Lines{"0 PairPos Overflow"});
    EXPECT_EQ(Codes("ZKGUI.XQ_Same"), std::vector<int>{1030});
    EXPECT_EQ(Act->SameFallTimer, 0.25f);
    // (1, 1) and (2, 1) were emptied, 11 at (2, 0) became 1, and the
    // blocks above fell.
    EXPECT_EQ(Column(0), "0,0,0,0,0,0,0,0,1,2");
    EXPECT_EQ(Column(1), "0,0,0,0,0,0,0,0,0,2");
    EXPECT_EQ(Column(2), "0,0,0,0,0,0,0,0,0,1");
    EXPECT_EQ(Act->SameMarkCount, 0);
}

TEST_F(SameBlock, ADeadEndClearsTheGridOnceItsTimerRunsOut)
{
    Play(81);
    Stage(81, 4);
    Clear();
    // A block planted so that the clearing can be seen. It must survive the first half second,
    // because the action starts a timer and doesn't empty the grid itself.
    Act->SameGrid[5].Value = 3;
    Action(81, OWN, 14);
    EXPECT_EQ(Huds(), Lines{"hud 死局！ 2"});
    Act->Tick(0.5f);
    EXPECT_EQ(Act->SameGrid[5].Value, 3);
    Act->Tick(0.25f);
    EXPECT_EQ(Act->SameGrid[5].Value, 0);
    EXPECT_EQ(Act->SameClearTimer, 0.f);
}

class Blocky : public ActivityGames
{
protected:
    // A new board of N with every value 1 and the bombs at the positions
    // (four, 0 for none).
    void Board(unsigned N, std::initializer_list<unsigned> Bombs)
    {
        // The payload is the size, N * N values and exactly four bomb positions, with unused ones
        // sent as 0. More than four bombs would give Repeat a negative count.
        std::string Rest = Bytes({N}) + Repeat(1, N * N);
        for (unsigned Bomb : Bombs)
            Rest += Wire::B(Bomb);
        Rest += Repeat(0, 4 - static_cast<int>(Bombs.size()));
        Action(91, OWN, 10, Rest);
    }
    void Clearing(unsigned X1, unsigned Y1, unsigned X2, unsigned Y2, unsigned Count,
                  const std::string& Values)
    {
        // The rectangle's corners are inclusive and counted from 1. The leading word, the corners
        // and the count make the seven bytes needed before the new values.
        Action(91, OWN, 11, Wire::W(0) + Bytes({X1, Y1, X2, Y2, Count}) + Values);
    }
};

TEST_F(Blocky, ABoardOfAnUnknownSizeReadsNothingAndStrayBombsAreSkipped)
{
    Play(91);
    // A size of 7 leaves the board and its size untouched, though code 710 is sent all the same,
    // hence the two codes at the end.
    Board(7, {});
    EXPECT_EQ(Act->BlockySize, 0);
    EXPECT_EQ(Act->BlockyBoard[0][0].Value, 0);
    // Position 26 is past the 25 cells and is skipped. Positions count from 1 along each row, so 7
    // is (7 - 1) % 5 = 1 across and (7 - 1) / 5 = 1 down.
    Board(5, {26, 1, 7, 25});
    EXPECT_EQ(Act->BlockySize, 5);
    int Bombs = 0;
    for (auto& Line : Act->BlockyBoard)
        for (auto& Cell : Line)
            Bombs += Cell.bBomb;
    EXPECT_EQ(Bombs, 3);
    EXPECT_EQ(Act->BlockyBoard[1][1].bBomb, 1) << "position 7 is (1, 1)";
    EXPECT_EQ(Codes("ZKGUI.JQ_Activity_Blocky"), (std::vector<int>{710, 710}));
}

TEST_F(Blocky, AClearingScoresItsCellsAndBombsAndTheGameTimerDoublesIt)
{
    // The value of a cell grows with the number cleared: 4 cells give 4 * 5 = 20, 9 give 9 * 7 =
    // 63, and 16 give 16 * 8 = 128. Bombs add to that: with four of them, five cells at 6 and 160
    // more make 190. A running game timer doubles the total, from 120 to 240.
    const struct
    {
        const char* Name;
        unsigned N;
        std::initializer_list<unsigned> Bombs;
        unsigned X2, Y2; // from (1, 1), every cell plain
        FLOAT GameTimer;
        WORD Score;
    } Cases[] = {
        {"3 bombs and 5 plain cells", 5, {1, 2, 3}, 5, 1, 0.f, 120},
        {"doubled while the game timer runs", 5, {1, 2, 3}, 5, 1, 10.f, 240},
        {"4 bombs", 5, {1, 2, 3, 4}, 5, 1, 0.f, 6 * 5 + 160},
        {"4 plain cells", 5, {}, 4, 1, 0.f, 20},
        {"9 plain cells", 5, {}, 3, 3, 0.f, 63},
        {"16 plain cells", 8, {}, 8, 2, 0.f, 128},
    };
    for (const auto& Case : Cases)
    {
        Play(91);
        Board(Case.N, Case.Bombs);
        Act->GameTimer = Case.GameTimer;
        // The product is the cell count only because each rectangle here starts at (1, 1).
        const unsigned Count = Case.X2 * Case.Y2;
        Clearing(1, 1, Case.X2, Case.Y2, Count, Repeat(4, Count));
        EXPECT_EQ(Act->BlockyScore, Case.Score) << Case.Name;
        EXPECT_EQ(Act->BlockyClearCount, 0) << Case.Name;
    }
    // Filled cells are counted apart, not scored.
    for (int X = 0; X < 5; ++X)
        Act->BlockyBoard[X][0].State = 1;
    Act->GameTimer = 0.f;
    Clearing(1, 1, 5, 1, 5, Repeat(4, 5));
    EXPECT_EQ(Act->BlockyClearCount, 5);
    // The score is that of the last clearing, not a running sum: the 128 of the last case is gone.
    EXPECT_EQ(Act->BlockyScore, 0);
}

TEST_F(Blocky, TheClearedRectangleIsRefilledWhenTheClearTimerRunsOut)
{
    Play(91);
    Board(5, {2});
    // The rectangle has six cells, but the count is 3. It is tested after a whole row, so the
    // first row brings 2, the second 4, and the walk ends there. That is why four values are sent
    // and the third row stays empty.
    Clearing(2, 1, 3, 3, 3, Bytes({7, 8, 9, 10}));
    EXPECT_EQ(Act->bBlockyRefill, 1);
    // The cells stay empty until the timer has run for a full second; then the values go in row by
    // row and the old bomb at position 2 is gone.
    Act->Tick(0.5f);
    EXPECT_EQ(Act->BlockyBoard[1][0].State, 0);
    Act->Tick(0.5f);
    // Two rows were walked (the count was reached in the second).
    EXPECT_EQ(Act->BlockyBoard[1][0].Value, 7);
    EXPECT_EQ(Act->BlockyBoard[2][0].Value, 8);
    EXPECT_EQ(Act->BlockyBoard[1][1].Value, 9);
    EXPECT_EQ(Act->BlockyBoard[2][1].Value, 10);
    EXPECT_EQ(Act->BlockyBoard[1][0].State, 1);
    EXPECT_EQ(Act->BlockyBoard[1][0].bBomb, 0);
    EXPECT_EQ(Act->BlockyBoard[1][2].State, 0) << "the third row was not walked";
    EXPECT_EQ(Act->bBlockyRefill, 0);
}

TEST_F(Blocky, AClearingShorterThanItsWalkIsDropped)
{
    Play(91);
    Board(5, {});
    // One row of five needs five values and gets four. The message is refused before the rectangle
    // is stored, so no refill can start from half of it.
    Clearing(1, 1, 5, 1, 5, Repeat(4, 4));
    EXPECT_EQ(Log.Lines.size(), 1u);
    EXPECT_EQ(Act->bBlockyRefill, 0);
    EXPECT_EQ(Act->BlockyClearing.X2, 0);
}

TEST_F(ActivityGames, TheRotationDealPicksThePictureAndRefusesMoreThanFourTilesASide)
{
    // Picture 21 shows as 11, and 22 starts again at 1. A side of 5 is refused even with all its
    // 25 tiles, and a side of 3 with 8 tiles is too short; both leave the deal unset, log once and
    // send no code.
    const struct
    {
        unsigned Picture, Side;
        int Tiles;
        BYTE Shown, Size;
        bool bDropped;
    } Cases[] = {
        {21, 3, 9, 11, 3, false},
        {22, 4, 16, 1, 4, false},
        {0, 5, 25, 0, 0, true},
        {0, 3, 8, 0, 0, true},
    };
    for (const auto& Case : Cases)
    {
        Play(201);
        ZkRcvForgetLoggedMessages();
        Action(201, OWN, 10, Bytes({Case.Picture, Case.Side}) + Repeat(2, Case.Tiles));
        EXPECT_EQ(Act->RotatePicture, Case.Shown) << Case.Picture;
        EXPECT_EQ(Act->RotateSize, Case.Size) << Case.Picture;
        EXPECT_EQ(Act->RotateDealt[0], Case.bDropped ? 0 : 2) << Case.Picture;
        EXPECT_EQ(Log.Lines.size(), Case.bDropped ? 1u : 0u) << Case.Picture;
        EXPECT_EQ(Codes("ZKGUI.VORN_RotateGame"), Case.bDropped ? std::vector<int>{} : std::vector<int>{3});
    }
}

TEST_F(ActivityGames, TheRotationTimersDriveItsPage)
{
    Play(201);
    Stage(201, 4);
    EXPECT_EQ(Act->RotatePlayTimer, 60.f);
    Action(201, OWN, 13, Bytes({1}));
    Action(201, OWN, 11, Bytes({1}));
    Act->Tick(0.25f);
    Act->Tick(0.25f);
    EXPECT_EQ(Codes("ZKGUI.VORN_RotateGame"), (std::vector<int>{2, 4, 4, 1}));
    EXPECT_EQ(Act->bRotateTurn, 0);
    EXPECT_EQ(Act->RotatePlayTimer, 59.5f);
    // The scores add up, 400 + 1200 = 1600, and the end value follows the outcome: 2 after the
    // first message, 1 after the second. Once it is set, Tick leaves the play timer at 59.5.
    Action(201, OWN, 12, Wire::W(400));
    EXPECT_EQ(Act->RotateEnd, 2);
    Act->Tick(1.f);
    EXPECT_EQ(Act->RotatePlayTimer, 59.5f) << "the play timer stops once the game ended";
    Action(201, OWN, 12, Wire::W(1200));
    EXPECT_EQ(Act->RotateScore, 1600);
    EXPECT_EQ(Act->RotateEnd, 1);
}

TEST_F(ActivityGames, ActionsTooShortForAGamesFieldsAreDropped)
{
    // The lengths follow from the layouts: action 7 of game 10 needs 16 values and 16 two-byte
    // scores, 48 in all, and action 11 of game 91 needs a word and five bytes. A short message
    // must be logged once and reach no page.
    const struct
    {
        WORD ID, Action;
        int Bytes; // one fewer than the action needs
    } Cases[] = {{10, 7, 47}, {10, 11, 4}, {35, 6, 20}, {41, 3, 53}, {81, 10, 99}, {91, 11, 6}, {3, 1, 1}};
    for (const auto& Case : Cases)
    {
        Play(Case.ID);
        ZkRcvForgetLoggedMessages();
        Action(Case.ID, OWN, Case.Action, Repeat(1, Case.Bytes));
        EXPECT_EQ(Log.Lines.size(), 1u) << Case.ID << "/" << Case.Action;
        EXPECT_TRUE(GUI->Log.empty()) << Case.ID << "/" << Case.Action;
    }
}

TEST_F(ActivityGames, EachActionRowSendsItsPageCodes)
{
    // Several codes carry the message's first byte on a base: 7 gives 107, 5 gives 205 and 4 gives
    // 304. Others are fixed, such as 701, which doesn't contain the score. An empty list means
    // that the page hears nothing.
    const struct
    {
        const char* Name;
        WORD ID, Action;
        std::string Rest;
        std::string Page;
        std::vector<int> Codes;
    } Cases[] = {
        {"shoot: a hit", 9, 2, Bytes({7}), "ZKGUI.XQ_Shoot", {107}},
        {"shoot: new targets", 9, 3, Bytes({5}) + Repeat(1, 16), "ZKGUI.XQ_Shoot", {205}},
        {"bottle: a selection refreshes nothing", 10, 3, Bytes({4}), "ZKGUI.XQ_ShootB", {}},
        {"bottle: new bottles", 10, 8, Repeat(11, 16), "ZKGUI.XQ_ShootB", {704}},
        {"bottle: reshuffled", 10, 9, Repeat(11, 16), "ZKGUI.XQ_ShootB", {703}},
        {"bite: a hole's code", 35, 3, Bytes({4}), "ZKGUI.XQ_Bite", {304}},
        {"flip: the cards swapped", 41, 2, "", "ZKGUI.XQ_Flip", {801}},
        {"flip: a hint added", 41, 4, "", "ZKGUI.XQ_Flip", {501}},
        {"flip: a score", 41, 5, Wire::W(30), "ZKGUI.XQ_Flip", {701}},
        {"same: restored with no lives", 81, 11, "", "ZKGUI.XQ_Same", {11}},
        {"same: a counter", 81, 13, Bytes({2, 5}), "ZKGUI.XQ_Same", {501}},
        {"same: the grid cleared", 81, 15, "", "ZKGUI.XQ_Same", {15}},
        {"blocky: a selection", 91, 2, Bytes({3}), "ZKGUI.JQ_Activity_Blocky", {702}},
        {"blocky: byte 3", 91, 3, Bytes({3}), "ZKGUI.JQ_Activity_Blocky", {703}},
        {"blocky: byte 4", 91, 4, Bytes({3}), "ZKGUI.JQ_Activity_Blocky", {705}},
        {"blocky: no more moves", 91, 14, "", "ZKGUI.JQ_Activity_Blocky", {714}},
        {"blocky: the board cleared", 91, 15, "", "ZKGUI.JQ_Activity_Blocky", {715}},
        {"blocky: a cell off the board", 91, 16, Bytes({1, 1, 9}), "ZKGUI.JQ_Activity_Blocky", {}},
        {"an action without a row", 91, 99, "", "ZKGUI.JQ_Activity_Blocky", {}},
    };
    for (const auto& Case : Cases)
    {
        Play(Case.ID);
        // The code for restoring game 81 is checked without lives, so they are set to 0 after the
        // stage has run.
        Act->BottleLooks[0] = 0; // no lives left
        Action(Case.ID, OWN, Case.Action, Case.Rest);
        EXPECT_EQ(Codes(Case.Page), Case.Codes) << Case.Name;
    }
    // These selections are not visible in the codes above, so the stored field is checked
    // directly. Game 81 takes it from the second byte.
    Play(10);
    Action(10, OWN, 3, Bytes({4}));
    EXPECT_EQ(Act->SelectedTarget, 4);
    Play(81);
    Action(81, OWN, 13, Bytes({2, 5}));
    EXPECT_EQ(Act->SelectedTarget, 5);
}
