// The conditions on what the role carries: its dynamic and bool marks, the
// counts of items in its bag and its formation levels.
#include "events/EventConditionOperators.h"
#include "events/EventConditionSources.h"
#include "events/EventTraceSentences.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <vector>

using namespace ZkEventCond;

// --- 109: dynamic marks ---------------------------------------------------

BYTE FZkEventMgr::Ilvo_109Cond_DynamicMark(INT Row, bool bTrace)
{
    // This comes before any mark is read, so a row left to the server writes no trace.
    if (Cell(Row, 1) != ClientJudged)
        return COND_AskServer;
    const INT StepOp = Cell(Row, 2), TimeOp = Cell(Row, 3);
    const bool bStepAnyOne = StepOp == OperatorAnyOne;
    // Mark i takes its ID from column 6 + i, its step limit from 11 + i and its time limit from 16
    // + i: for i = 2 these are columns 8, 13 and 18. An unset ID is skipped, not taken as the end
    // of the list.
    for (INT i = 0; i < 5; i++)
    {
        const INT ID = Cell(Row, 6 + i);
        if (!IsSet(ID))
            continue;
        const _ZK_RoleEventDynaMark Mark = FindMyDynMarkData(ID);
        // The operators are checked only once a set ID is reached, so a row that lists no mark
        // never comes out malformed.
        if (!IsOperator(StepOp))
        {
            if (bTrace)
                CondResult(EVTTRACE_MarkBadStep, ID, false);
            return COND_Malformed;
        }
        // Operator 7 of the step: true at the first mark whose step equals
        // its limit.
        bool bMatched = false;
        if (const INT Limit = Cell(Row, 11 + i); IsSet(Limit))
        {
            const bool bPassed = Compare(bStepAnyOne ? OP_Equal : StepOp, Mark.Step, Limit);
            if (bTrace)
                CondResult(TraceCode(EVTTRACE_MarkStep, bStepAnyOne ? OP_Equal : StepOp), ID, false,
                           Mark.Step, Limit, bPassed);
            // Outside operator 7 the marks are joined by "and": the first failed step settles the
            // row, and later marks are neither judged nor traced.
            if (!bStepAnyOne && !bPassed)
                return COND_False;
            // The match is only noted here, because the same mark's time test below can still fail
            // the row.
            bMatched = bStepAnyOne && bPassed;
        }
        // The time operator must be valid even for a mark that has no time limit.
        if (!IsOperator(TimeOp))
        {
            if (bTrace)
                CondResult(EVTTRACE_MarkBadTime, ID, false);
            return COND_Malformed;
        }
        // Operator 7 of the time: no time test.
        if (const INT Limit = Cell(Row, 16 + i); IsSet(Limit) && TimeOp != OperatorAnyOne)
        {
            const bool bPassed = Compare(TimeOp, Mark.Time, Limit);
            if (bTrace)
                CondResult(TraceCode(EVTTRACE_MarkTime, TimeOp), ID, false, Mark.Time, Limit, bPassed);
            // A failed time ends the row under operator 7 of the step too, even if a later mark
            // would have matched.
            if (!bPassed)
                return COND_False;
        }
        if (bMatched)
            return COND_True;
    }
    // Getting here means that no listed mark failed; under operator 7 it also means that none
    // matched, which makes the row false.
    if (!bStepAnyOne)
        return COND_True;
    if (bTrace)
        CondResult(EVTTRACE_MarkNone, 0, false);
    return COND_False;
}

// --- 110: bool marks --------------------------------------------------------

BYTE FZkEventMgr::Ilvo_110Cond_BoolSign(INT Row, bool bTrace)
{
    const FMarkRule Rule{Cell(Row, 2), BoolMarkLast, EVTTRACE_BoolMarkEvery};
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    // Null while there is no role record; BoolMarkOf is handed the pointer either way.
    const BYTE* Flags = Role ? Role->EventFlags : nullptr;
    return JudgeMarks(*this, Row, bTrace, Rule, [Flags](INT ID) { return BoolMarkOf(Flags, ID); });
}

// --- 111: bag item counts -------------------------------------------------

BYTE FZkEventMgr::Ilvo_111Cond_BagItemQuant(INT Row, bool bTrace)
{
    if (Cell(Row, 1) != ClientJudged)
        return COND_AskServer;
    // Items in columns 2 to 5 (counts 7 to 10), then 11 to 15 (16 to 20):
    // the first unset item of each run ends it.
    std::vector<FCondValue> Values;
    const INT Runs[2][2] = {{2, 5}, {11, 15}};
    for (const auto& Run : Runs)
        for (INT Col = Run[0]; Col <= Run[1]; Col++)
        {
            const INT Item = Cell(Row, Col);
            // This leaves the inner loop only: with column 3 unset, columns 4 and 5 are not read,
            // but the run from column 11 still is.
            if (!IsSet(Item))
                break;
            const INT Have = ZkUi::FindObjByID(Item);
            // The needed count is kept to 16 bits, while the count held stays a full INT.
            Values.push_back(FCondValue{Item, Have, static_cast<WORD>(Cell(Row, Col + 5)), EVTTRACE_Item});
        }
    // Both row-wide trace codes name the first listed item, which is column 11's when column 2 is
    // unset.
    const INT First = Values.empty() ? 0 : Values[0].Key;
    const FCompareRule Rule{Cell(Row, 6), EVTTRACE_ItemNone, First, EVTTRACE_ItemBadOperator, First};
    return CompareAll(*this, bTrace, Rule, Values.data(), static_cast<INT>(Values.size()));
}

// --- 112: formation levels ------------------------------------------------

BYTE FZkEventMgr::Ilvo_112Cond_ArrayLv(INT Row, bool bTrace)
{
    if (Cell(Row, 1) != ClientJudged)
        return COND_AskServer;
    std::vector<FCondValue> Values;
    for (INT i = 0; i < 5; i++)
    {
        const INT ID = Cell(Row, 6 + i);
        if (!IsSet(ID))
            continue;
        const INT Limit = Cell(Row, 11 + i);
        WORD Formation = 0;
        // AsID fills Formation before GetMyArrayLv reads it; an ID it turns down gets level -1,
        // with no look-up.
        FCondValue V{ID, AsID(ID, Formation) ? GetMyArrayLv(Formation) : -1, Limit, EVTTRACE_Formation};
        // A formation without a limit stays in the list with a verdict of its own, unlike an unset
        // ID, which is left out.
        if (!IsSet(Limit))
            V.Early = COND_AskServer;
        Values.push_back(V);
    }
    const FCompareRule Rule{Cell(Row, 2), EVTTRACE_FormationNone, 0, 0, 0};
    return CompareAll(*this, bTrace, Rule, Values.data(), static_cast<INT>(Values.size()));
}
