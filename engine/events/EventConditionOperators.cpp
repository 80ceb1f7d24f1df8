/*
 * Settles a row's verdict by walking its values in order and stopping at the first that decides
 * it; tracing only reports the steps and does not change the result.
 */
#include "events/EventConditionOperators.h"

#include "events/FZkEventMgr.h"

namespace ZkEventCond
{
bool Compare(INT Op, INT A, INT P)
{
    switch (Op)
    {
    case OP_AtLeast:
        return A >= P;
    case OP_Equal:
        return A == P;
    case OP_AtMost:
        return A <= P;
    case OP_NotEqual:
        return A != P;
    case OP_Below:
        return A < P;
    case OP_Above:
        return A > P;
    }
    return false;
}

WORD TraceCode(WORD First, INT Op)
{
    // With First 100, operator 3 gives 102, while operator 7 gives 100, the sentence of operator
    // 1.
    return static_cast<WORD>(First + (Op == OperatorAnyOne ? 0 : Op - 1));
}

BYTE CompareAll(FZkEventMgr& Mgr, bool bTrace, const FCompareRule& Rule, const FCondValue* Values, INT Count)
{
    const bool bAnyOne = Rule.Op == OperatorAnyOne;
    for (INT i = 0; i < Count; i++)
    {
        const FCondValue& V = Values[i];
        // Tested before the operator, so an early verdict wins over a bad operator and, under 7,
        // hides later values that would pass.
        if (V.Early != COND_True)
        {
            if (bTrace && V.EarlyCode)
                Mgr.CondResult(V.EarlyCode, V.Key, false);
            return V.Early;
        }
        if (!IsOperator(Rule.Op))
        {
            if (bTrace && Rule.BadCode)
                Mgr.CondResult(Rule.BadCode, Rule.BadKey, false);
            return COND_Malformed;
        }
        const bool bPassed = Compare(bAnyOne ? OP_AtLeast : Rule.Op, V.Value, V.Limit);
        if (bTrace && V.TraceFirst)
            Mgr.CondResult(TraceCode(V.TraceFirst, Rule.Op), V.Key, false, V.Value, V.Limit, bPassed);
        if (bAnyOne && bPassed)
            return COND_True;
        if (!bAnyOne && !bPassed)
            return COND_False;
    }
    // An empty list also lands here: true for every operator but 7, even an invalid one.
    if (!bAnyOne)
        return COND_True;
    if (bTrace && Rule.NoneCode)
        Mgr.CondResult(Rule.NoneCode, Rule.NoneKey, false);
    return COND_False;
}
} // namespace ZkEventCond
