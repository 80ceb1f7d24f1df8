// The activity manager's own records: the weekly schedule's record as
// "XQ_Actions1.DAT" stores it, the activity marks built from "ActSkill.dat"
// and the running activity's clock.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
// One scheduled activity of the week.
struct _Action_Read
{
    BYTE Unused0[2];
    // Compared with 16-bit activity IDs after zero extension.
    BYTE ActivityID;
    // 1 Monday to 7 Sunday.
    BYTE Weekday;
    // Big5, NUL-terminated.
    ANSICHAR Name[15];
    // Hour * 100 + minute.
    WORD StartTime;
    BYTE MinLevel;
    // 8-bit, NUL-terminated.
    ANSICHAR Rule[2000];
    // 0: the activity has no entry NPC.
    WORD EntryScene;
    WORD EntryX;
    WORD EntryY;
    BYTE EntryOpenHour;
    BYTE EntryOpenMinute;
    BYTE EntryCloseHour;
    BYTE EntryCloseMinute;
    BYTE Unused2032[1062];
};

// The skills an activity mark gives, in slots 0 to 10; kind 1 for a mark
// that gives skills, 2 for one that only marks the role.
struct ActMark
{
    BYTE Kind;
    WORD SkillID[11];
};

// The running activity's clock.
struct ActTime
{
    BYTE Minutes;
    // Seconds left in the current minute.
    FLOAT Seconds;
};
#pragma pack(pop)

static_assert(sizeof(_Action_Read) == 3094);
static_assert(offsetof(_Action_Read, Rule) == 22 && offsetof(_Action_Read, EntryScene) == 2022);
static_assert(sizeof(ActMark) == 23);
static_assert(sizeof(ActTime) == 5);
