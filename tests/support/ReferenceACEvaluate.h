// A literal form of the alliance challenge's evaluation sort, for comparison
// only: three bubble sorts over the 660 records, each pass ending where the
// previous pass last swapped, each taking the ten highest records and the
// own role's place. The society manager's SortACEvaluateData must leave the
// same array, lists and places.
#pragma once

#include "society/SocietyRecords.h"

namespace ZkTest
{
struct FReferenceACEvaluate
{
    AllyCha_Evaluate Lists[3][10]{};
    WORD Ranks[3]{};
};

// Sorts Records (660) in place; Out's places keep their values where the
// own role is not found.
void ReferenceSortACEvaluate(AllyCha_Evaluate* Records, DWORD OwnRoleID, FReferenceACEvaluate& Out);
} // namespace ZkTest
