/*
 * Sorts the records in place three times, once by each value, lowest first, and reads the top ten
 * and the own role's place after each sort. Each stage starts from the order the last one left,
 * and equal values keep that order, so the stages must run in sequence.
 */
#include "ReferenceACEvaluate.h"

#include <cstring>

namespace ZkTest
{
namespace
{
WORD StageValue(const AllyCha_Evaluate& Record, int Stage)
{
    return Stage == 0 ? Record.Value1 : Stage == 1 ? Record.Value2 : Record.Value3;
}

void BubbleSort(AllyCha_Evaluate* Records, int Count, int Stage)
{
    int End = Count - 1;
    while (End > 0)
    {
        int LastSwap = 0;
        for (int i = 0; i < End; i++)
            if (StageValue(Records[i], Stage) > StageValue(Records[i + 1], Stage))
            {
                AllyCha_Evaluate Swap;
                std::memcpy(&Swap, &Records[i], sizeof(Swap));
                std::memcpy(&Records[i], &Records[i + 1], sizeof(Swap));
                std::memcpy(&Records[i + 1], &Swap, sizeof(Swap));
                LastSwap = i;
            }
        // Records past the last swap are already in place. A pass without swaps leaves 0 and ends
        // the sort.
        End = LastSwap;
    }
}
} // namespace

void ReferenceSortACEvaluate(AllyCha_Evaluate* Records, DWORD OwnRoleID, FReferenceACEvaluate& Out)
{
    const int Count = 660;
    for (int Stage = 0; Stage < 3; Stage++)
    {
        BubbleSort(Records, Count, Stage);
        for (int i = 0; i < 10; i++)
            Out.Lists[Stage][i] = Records[Count - 10 + i];
        for (int d = 0; d < Count; d++)
        {
            // Counts down from the highest record, so the last one has place 1.
            const DWORD RoleID = Records[Count - 1 - d].RoleID;
            if (RoleID != 0 && RoleID == OwnRoleID)
            {
                Out.Ranks[Stage] = static_cast<WORD>(d + 1);
                break;
            }
        }
    }
}
} // namespace ZkTest
