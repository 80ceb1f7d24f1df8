// A record of "Achieve.dat" as stored there, packed: one achievement, its
// place in the page's lists, its prerequisite, its ten conditions and its
// reward.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
// One condition: the kind of value it compares (0 = unused slot), the
// kind's parameter (an event mark for kinds 1, 2 and 36), the comparison
// (1 =, 2 >, 3 >=, 4 <, 5 <=, 6 !=) and the target.
struct AchieveCondition
{
    // The comparison byte: how the kind's value stands to the target.
    enum ECompare : BYTE
    {
        COMPARE_Equal = 1,
        COMPARE_Greater = 2,
        COMPARE_GreaterOrEqual = 3,
        COMPARE_Less = 4,
        COMPARE_LessOrEqual = 5,
        COMPARE_NotEqual = 6,
    };
    BYTE Kind;
    WORD Param;
    BYTE Compare;
    DWORD Target;
};
static_assert(sizeof(AchieveCondition) == 8);

struct AchievementDataType
{
    enum
    {
        CONDITIONS = 10,
        // The prerequisite type whose mark must be held.
        PREREQUISITE_Mark = 2,
    };
    WORD ID;
    BYTE Category;     // 1 to 10
    BYTE SubCategory;  // 1 to 30
    BYTE SortOrder;    // ascending within the subcategory
    WORD CompleteMark; // the bool event mark held once completed
    BYTE PrerequisiteType;
    WORD PrerequisiteMark;
    char Texts[242]; // the name, zero-terminated, first
    AchieveCondition Conditions[CONDITIONS];
    WORD TitleID; // 0 = none
    BYTE PageByte334;
    BYTE ChannelID;       // the announcement's channel
    BYTE RoleRestriction; // 0 = every role
    BYTE PageBytes337[2];
};
#pragma pack(pop)

static_assert(sizeof(AchievementDataType) == 339);
static_assert(offsetof(AchievementDataType, Conditions) == 252);
static_assert(offsetof(AchievementDataType, TitleID) == 332);
static_assert(offsetof(AchievementDataType, RoleRestriction) == 336);
