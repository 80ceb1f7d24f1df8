// What the condition rows of an event share: the verdicts a condition
// handler answers, the comparison operators of the rows, and one walk over
// a row's compared values under its operator.
#pragma once

#include "Core.h"

#include "events/EventRecords.h"
#include "events/FZkEventMgr.h"

namespace ZkEventCond
{
// A handler's verdict on one condition row.
enum EVerdict : BYTE
{
    COND_False = 0,
    COND_True = 1,
    COND_AskServer = 2, // the client cannot judge it: the server must
    COND_Malformed = 4, // the row itself is wrong
};

// The comparison operators of a row: whether the role's value A passes the
// row's limit P.
enum EOperator : INT
{
    OP_AtLeast = 1,  // A >= P
    OP_Equal = 2,    // A = P
    OP_AtMost = 3,   // A <= P
    OP_NotEqual = 4, // A <> P
    OP_Below = 5,    // A < P
    OP_Above = 6,    // A > P
};
// Operator 7: any one of the listed values, the first with A >= P.
constexpr INT OperatorAnyOne = 7;
// Column 1 of most rows: this value lets the client judge the row, any
// other leaves it to the server.
constexpr INT ClientJudged = 1;

inline bool IsSet(INT Value)
{
    return Value != EventUnset;
}
// A row's ID as the 16-bit ID the tables use; IDs outside 0 to 65535 match
// nothing (they are not cut to 16 bits).
inline bool AsID(INT Value, WORD& Out)
{
    if (Value < 0 || Value > 0xFFFF)
        return false;
    Out = static_cast<WORD>(Value);
    return true;
}
// Operators 1 to 7.
inline bool IsOperator(INT Op)
{
    return Op >= OP_AtLeast && Op <= OperatorAnyOne;
}
// The operators that compare one value (1 to 6).
inline bool IsComparison(INT Op)
{
    return Op >= OP_AtLeast && Op <= OP_Above;
}
// Whether A passes the limit P under operator Op: 1 >=, 2 =, 3 <=, 4 <>,
// 5 <, 6 >; false for any other code.
bool Compare(INT Op, INT A, INT P);
// The sentence of a compared value: its group's first code plus the
// operator less one; operator 7 compares (and so says) ">=".
WORD TraceCode(WORD First, INT Op);

// One value a row compares with its limit, in the row's order.
struct FCondValue
{
    INT Key;         // the sentence's first value: the column or the ID compared
    INT Value;       // the role's value
    INT Limit;       // the row's parameter
    WORD TraceFirst; // first code of its sentence group; 0: no sentence
    // A verdict the row takes when it reaches this value instead of
    // comparing it (COND_True: compare), and the sentence then written
    // (0 none; its first value is Key).
    BYTE Early = COND_True;
    WORD EarlyCode = 0;
};

// How a list of values turns into the row's verdict.
struct FCompareRule
{
    INT Op;
    WORD NoneCode; // operator 7 without a passing value (0: no sentence)
    INT NoneKey;   // that sentence's first value
    WORD BadCode;  // an operator outside 1 to 7 (0: no sentence)
    INT BadKey;
};

// Compares the values in order: under 1 to 6 the first failure makes the
// row false, under 7 the first pass makes it true (and none: false); an
// operator outside 1 to 7 makes the row malformed when the first value is
// compared. With bTrace each compared value writes its sentence.
BYTE CompareAll(FZkEventMgr& Mgr, bool bTrace, const FCompareRule& Rule, const FCondValue* Values, INT Count);

// Modes of the rows that list marks with a stated value (the bool marks,
// the guild and alliance flags): every one as stated, none, any one.
enum EMarkMode
{
    MARKS_Every = 1,
    MARKS_None = 2,
    MARKS_AnyOne = 3,
};

struct FMarkRule
{
    INT Mode;
    INT LastID;      // IDs run from 1 to this
    WORD TraceFirst; // sentence of mode 1 (mode 2 the next); 0 none
};

// Judges the marks of columns 6 to 10 against their stated values (0 or 1)
// of columns 11 to 15, Read (ID) giving whether the mark is set. An ID
// outside 1..LastID, a stated value above 1 or (met at a listed mark) a
// mode outside 1 to 3 makes the row malformed; mode 3 without a match is
// false.
template <class FRead>
BYTE JudgeMarks(FZkEventMgr& M, INT Row, bool bTrace, const FMarkRule& Rule, FRead Read)
{
    static_assert(EventColumns > 15, "the marks' columns lie in the row");
    const INT* Cells = M.RowCells(Row);
    for (INT i = 0; Cells && i < 5; i++)
    {
        const INT ID = Cells[6 + i];
        if (!IsSet(ID))
            continue;
        const INT Stated = Cells[11 + i];
        if (ID <= 0 || ID > Rule.LastID || Stated < 0 || Stated > 1)
            return COND_Malformed;
        if (Rule.Mode < MARKS_Every || Rule.Mode > MARKS_AnyOne)
            return COND_Malformed;
        const bool bAsStated = Read(ID) == (Stated == 1);
        const bool bPassed = Rule.Mode == MARKS_None ? !bAsStated : bAsStated;
        if (bTrace && Rule.TraceFirst)
            M.CondResult(static_cast<WORD>(Rule.TraceFirst + (Rule.Mode == MARKS_None)), ID, false, Stated,
                         bPassed, bPassed);
        if (Rule.Mode == MARKS_AnyOne && bPassed)
            return COND_True;
        if (Rule.Mode != MARKS_AnyOne && !bPassed)
            return COND_False;
    }
    return Rule.Mode == MARKS_AnyOne ? COND_False : COND_True;
}
} // namespace ZkEventCond
