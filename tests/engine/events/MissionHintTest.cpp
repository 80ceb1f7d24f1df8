// Mission hints and plot state: an event's touch judged without effects,
// its hint byte taken where the evaluation ends (after chains), the "none"
// answers of NPCs (255) and blocks (5), the block's talk answer, the key
// lookup of the plot state, and the pipeline's own state left alone.
#include "EventScriptFixture.h"

#include <functional>

namespace
{
// Condition rows: bool mark 9 not set holds, set fails; mark 0 is
// malformed; code 500 has no handler (the server's).
const FScriptRow Holds{110, {{2, 2}, {6, 9}, {11, 1}}};
// Differs from Holds in parameter 2 alone, 1 instead of 2. No test here sets mark 9, so Holds
// stays true and Fails stays false throughout.
const FScriptRow Fails{110, {{2, 1}, {6, 9}, {11, 1}}};
const FScriptRow Malformed{110, {{2, 1}, {6, 0}, {11, 0}}};
const FScriptRow ServerCond{500};
// Result rows.
const FScriptRow End{1};
const FScriptRow Talk{201, {{1, 9}}};
const FScriptRow Message{223, {{1, 5}}};
// Parameter 1 is the target's number, counted from 1 in the order in which the touches were added
// to the script.
FScriptRow ChainTo(INT Touch)
{
    return {3, {{1, Touch}}};
}

const BYTE NoNpcHint = 255, NoBlockHint = 5;

// Adds hint bytes to the script rig. The helpers are public because the case lambdas call them
// through a MissionHintTest&, where protected members could not be reached.
class MissionHintTest : public EventScriptRig
{
public:
    // A touch with its hint byte (and chain flag); its number.
    INT Touch(FEventScript& S, BYTE Hint, const FScriptRows& Conds, const FScriptRows& Pass,
              const FScriptRows& Fail = {}, int Flag = 0)
    {
        const INT No = S.Touch(Conds, Pass, Fail, Flag);
        S.TouchRecord(No).MissionHint = Hint;
        return No;
    }
    // A chain of Count marked touches after an initial one, each passing to
    // the next; touch n has hint n.
    FEventScript Chain(INT Count)
    {
        FEventScript S;
        // Chain(3) gives touch 1 with flag 0 passing to 2, touch 2 with flag -34 passing to 3, and
        // touch 3 ending. The hint is one byte, so from a Count of 255 on it would run into the
        // "none" answer.
        for (INT t = 1; t <= Count; t++)
            Touch(S, static_cast<BYTE>(t), {Holds}, {t < Count ? ChainTo(t + 1) : End}, {}, t == 1 ? 0 : -34);
        return S;
    }
};

TEST_F(MissionHintTest, TheHintOfTheTouchWhereTheEvaluationEnds)
{
    struct FCase
    {
        const char* Name;
        std::function<void(MissionHintTest&, FEventScript&)> Build;
        BYTE Hint;
    } Cases[] = {
        {"conditions hold, the pass row ends",
         [](auto& T, auto& S) {
             T.Touch(S, 4, {Holds, Holds}, {End});
         },
         4},
        {"a condition the server judges: no results looked at",
         [](auto& T, auto& S) {
             // There are no pass rows to look at, so the 3 can come only from the touch's own hint
             // byte.
             T.Touch(S, 3, {Holds, ServerCond, Fails}, {});
         },
         3},
        {"conditions fail without fail rows", [](auto& T, auto& S) { T.Touch(S, 2, {Fails}, {End}); }, 2},
        {"a fail row of another code", [](auto& T, auto& S) { T.Touch(S, 6, {Fails}, {End}, {Message}); }, 6},
        {"a malformed condition", [](auto& T, auto& S) { T.Touch(S, 4, {Malformed}, {End}); }, NoNpcHint},
        {"a chain to an unmarked touch stays",
         [](auto& T, auto& S)
         {
             // Touch 2 has flag 0, which makes it an initial touch itself; the chain to it is not
             // followed and the hint stays 1, not 7.
             T.Touch(S, 1, {Holds}, {ChainTo(2)});
             T.Touch(S, 7, {Holds}, {End});
         },
         1},
        {"a chain to a marked touch moves on",
         [](auto& T, auto& S)
         {
             T.Touch(S, 1, {Holds}, {ChainTo(2)});
             T.Touch(S, 7, {Fails}, {End}, {}, -34);
         },
         7},
        {"a talk row", [](auto& T, auto& S) { T.Touch(S, 9, {Holds}, {Talk}); }, 9},
        {"pass rows outside the table",
         [](auto& T, auto& S)
         {
             T.Touch(S, 4, {Holds}, {End});
             // The conditions still hold, yet the answer becomes 255 and not the touch's 4:
             // results that cannot be read leave no hint.
             S.TouchRecord(1).FirstPass = 5000;
         },
         NoNpcHint},
        {"no initial touch of the touch type",
         [](auto& T, auto& S)
         {
             T.Touch(S, 4, {Holds}, {End});
             S.TouchRecord(1).TriggerType = 1;
         },
         NoNpcHint},
    };
    for (const FCase& C : Cases)
    {
        FEventScript S;
        C.Build(*this, S);
        Load(S);
        EXPECT_EQ(Events->GetDPlotState(0), C.Hint) << C.Name;
    }
    EXPECT_EQ(Events->GetDPlotState(-1), NoNpcHint);
    EXPECT_EQ(Events->GetDPlotState(1), NoNpcHint) << "beyond the events";
}

TEST_F(MissionHintTest, ChainsStopAfterSixtyOneTouches)
{
    Load(Chain(70));
    EXPECT_EQ(Events->GetDPlotState(0), 62) << "61 chains from touch 1";
    // The depth is back at 0 although the limit was hit, so the next evaluation does not begin
    // with its chains used up.
    EXPECT_EQ(Events->HintChainDepth, 0);

    // Back and forth between touches 2 and 3: the 61st chain lands on 2.
    FEventScript Loop;
    // Chain 1 lands on touch 2, chain 2 on touch 3, chain 3 on 2 again: odd chains land on 2, and
    // so does the 61st.
    Touch(Loop, 1, {Holds}, {ChainTo(2)});
    Touch(Loop, 2, {Holds}, {ChainTo(3)}, {}, -34);
    Touch(Loop, 3, {Holds}, {ChainTo(2)}, {}, -34);
    Load(Loop);
    EXPECT_EQ(Events->GetDPlotState(0), 2);
}

TEST_F(MissionHintTest, NpcsAnswerThroughTheirLayouts)
{
    FEventScript S;
    Touch(S, 4, {Holds}, {End});
    Load(S);
    TArray<R_NPCLayoutClient>& Layouts = Events->EventNPC->Layouts;
    Layouts.Empty();
    // Entry 0 is zeroed, so its EventIndex is 0, the event with hint 4. The 255 expected for
    // layout 0 therefore shows that the number itself is refused.
    Layouts.AddZeroed(3);
    Layouts(1).EventIndex = 0;
    Layouts(2).EventIndex = -1;
    Events->EventNPC->LayoutCount = 2;
    EXPECT_EQ(Events->MyMissionHint(1), 4);
    EXPECT_EQ(Events->MyMissionHint(2), NoNpcHint) << "a layout without event";
    EXPECT_EQ(Events->MyMissionHint(0), NoNpcHint) << "layout 0 is never filled";
    EXPECT_EQ(Events->MyMissionHint(3), NoNpcHint);
}

TEST_F(MissionHintTest, BlocksAnswerFiveForNoneAndOneForATalk)
{
    struct FCase
    {
        const char* Name;
        FScriptRows Conds, Pass;
        BYTE Hint;
    } Cases[] = {
        {"a talk as the first pass row", {Holds}, {Talk, End}, 1},
        {"a talk the server runs", {Holds}, {{201, {{1, 9}, {3, 1}}}}, 1},
        {"no talk", {Holds}, {Message}, 3},
        {"a malformed condition", {Malformed}, {Talk}, NoBlockHint},
        {"a condition the server judges", {ServerCond}, {Talk}, 3},
    };
    for (const FCase& C : Cases)
    {
        FEventScript S;
        // The hint byte is 3 in each case, so an answer of 1 or 5 comes from the rules for blocks.
        // With ServerCond the answer stays 3 although the pass row is a talk, as the results are
        // not looked at.
        Touch(S, 3, C.Conds, C.Pass);
        Load(S);
        EXPECT_EQ(Events->ChkBlockMissionHint(0), C.Hint) << C.Name;
    }
    EXPECT_EQ(Events->ChkBlockMissionHint(-1), NoBlockHint);
    EXPECT_EQ(Events->ChkBlockMissionHint(7), NoBlockHint);

    // A talk reached through a chain counts; the flag does not outlive a call.
    FEventScript Chained;
    Touch(Chained, 3, {Holds}, {ChainTo(2)});
    Touch(Chained, 4, {Holds}, {Talk}, {}, -34);
    Load(Chained);
    EXPECT_EQ(Events->ChkBlockMissionHint(0), 1);
    FEventScript Plain;
    // Has to follow the chained talk: were the flag still set from that call, this would give 1 in
    // place of 3.
    Touch(Plain, 3, {Holds}, {End});
    Load(Plain);
    EXPECT_EQ(Events->ChkBlockMissionHint(0), 3);
}

TEST_F(MissionHintTest, PlotStateOfTheTouchWithAKey)
{
    FEventScript S;
    Touch(S, 0, {Fails}, {End});
    Touch(S, 0, {Holds}, {End});
    Touch(S, 0, {Fails}, {End});
    S.TouchRecord(1).StepTouchNo = 5;
    S.TouchRecord(2).StepTouchNo = 6;
    // Touches 2 and 3 share key 6, the one holding and the other failing; the expected 1 shows
    // that the first match counts. Key 7 belongs to no touch and gives 0, the same as a touch that
    // fails.
    S.TouchRecord(3).StepTouchNo = 6;
    Load(S);
    const std::pair<BYTE, BYTE> Keys[] = {{5, 0}, {6, 1}, {7, 0}};
    for (const auto& [Key, State] : Keys)
        EXPECT_EQ(Events->GetDPlotStateEx(0, Key), State) << int(Key);
    EXPECT_EQ(Events->HintTouch, 0);
    EXPECT_EQ(Events->GetDPlotStateEx(-1, 6), 0);
    EXPECT_EQ(Events->GetDPlotStateEx(1, 6), 0);
}

TEST_F(MissionHintTest, ThePipelinesStateAndTraceAreLeftAlone)
{
    FEventScript S;
    Touch(S, 3, {Holds, Holds}, {ChainTo(2)});
    Touch(S, 4, {Fails}, {End}, {Talk}, -34);
    Load(S);
    // Values planted to be recognised afterwards. The script passes through a chain, a failing
    // condition and a talk row, so an evaluation that used the pipeline's own fields would
    // overwrite some of them.
    Events->CurTouch = 77;
    Events->CondState = 9;
    Events->ResultOutcome = 5;
    Events->ChainDepth = 3;
    Events->TalkMarker = 0;
    Events->bClientRunning = 0;
    Events->EventNumber = 1234;
    EXPECT_EQ(Events->ChkBlockMissionHint(0), 1);
    EXPECT_EQ(Events->GetDPlotState(0), 4);
    // Key 0 finds touch 1, whose StepTouchNo is not set here, and its conditions hold.
    EXPECT_EQ(Events->GetDPlotStateEx(0, 0), 1);
    EXPECT_EQ(Events->CurTouch, 77);
    EXPECT_EQ(Events->CondState, 9u);
    EXPECT_EQ(Events->ResultOutcome, 5);
    EXPECT_EQ(Events->ChainDepth, 3);
    EXPECT_EQ(Events->TalkMarker, 0) << "the talk was only asked";
    EXPECT_EQ(Events->bEventRunning, 0);
    EXPECT_EQ(Events->bClientRunning, 0);
    EXPECT_EQ(Events->EventNumber, 1234u);
    EXPECT_TRUE(TraceLines().empty());
    EXPECT_EQ(Events->TraceLines, 0);
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(Sent(), 0u);
}
} // namespace
