// The records of the three event files: "Evt.dat" (the events),
// "Evt_Trig.dat" (their touches) and "Evt_SEA.dat" (the cells of the row
// table that the touches' condition and result rows live in).
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// "Evt.dat": one event; its position (from 0) is the event index.
struct R_Event
{
    DWORD EventID; // handed to the direct runner's dialogue opener
    BYTE Unread4;
    BYTE Kind; // 5, 6 and 7: an event without an NPC speaker
    BYTE Unread6[23];
    INT FirstTouch; // from 1, in "Evt_Trig.dat"
    BYTE TouchCount;
};

// "Evt_Trig.dat": one touch of an event; the file's first record is touch 1.
struct R_EventTouch
{
    SBYTE Flag; // 0 an initial touch, -34 a chain target
    WORD StepTouchNo;
    INT FirstCond;
    BYTE CondCount;
    INT FirstPass; // run when every condition holds
    BYTE PassCount;
    INT FirstFail; // run when a condition fails; 0 with count 0: none
    BYTE FailCount;
    BYTE Unread18[4];
    BYTE TriggerType; // eTriggerType
    BYTE MissionHint;
};

// "Evt_SEA.dat": one cell of the row table, in ascending row order.
struct R_EventCell
{
    INT Row;
    WORD Code;
    BYTE Column; // 0 to 20
    INT Value;
};
#pragma pack(pop)

static_assert(sizeof(R_Event) == 34);
static_assert(offsetof(R_Event, FirstTouch) == 29);
static_assert(sizeof(R_EventTouch) == 24);
static_assert(offsetof(R_EventTouch, FirstFail) == 13);
static_assert(offsetof(R_EventTouch, TriggerType) == 22);
static_assert(sizeof(R_EventCell) == 11);

// Flag of a touch entered only by a chain result.
constexpr SBYTE EventChainTarget = -34;
// A row table parameter that no cell sets.
constexpr INT EventUnset = 0x7fffffff;
// Columns of the row table: 0 the row's code, 1 to 20 its parameters.
constexpr INT EventColumns = 21;
