// The sentences of the event trace: what each trace code says, made from
// the values the event code hands with it.
#pragma once

#include "Core.h"

#include <string>

// The codes of the trace sentences: those the event flow writes itself,
// then those of the conditions. A comparison group's first code is that of
// operator 1; the group runs on for operators 2 to 6.
enum EEventTraceCode : WORD
{
    EVTTRACE_Start = 1,     // a: event number
    EVTTRACE_SentNpc = 2,   // sent to the server from an NPC
    EVTTRACE_SentBlock = 3, // sent to the server from a block
    EVTTRACE_ChainPass = 4, // a: the chain's column 1, b: the new depth
    EVTTRACE_ChainFail = 5, // the same from a fail list
    EVTTRACE_Talk = 100,    // a local talk without choices
    EVTTRACE_Message = 101, // a message the client showed
    EVTTRACE_End = 44444,   // a: event number

    EVTTRACE_MarkStep = 6,         // 109: a mark's step (group)
    EVTTRACE_MarkTime = 12,        // 109: a mark's time (group)
    EVTTRACE_MarkBadStep = 18,     // 109: a malformed step operator
    EVTTRACE_MarkBadTime = 19,     // 109: a malformed time operator
    EVTTRACE_MarkNone = 20,        // 109: operator 7 without a match
    EVTTRACE_BoolMarkEvery = 21,   // 110, mode 1
    EVTTRACE_BoolMarkNone = 22,    // 110, mode 2
    EVTTRACE_Item = 23,            // 111: a bag count (group)
    EVTTRACE_ItemBadOperator = 29, // 111
    EVTTRACE_ItemNone = 30,        // 111: operator 7 without a match
    EVTTRACE_RoomNegative = 31,    // 104: a room column below 0
    EVTTRACE_Load = 32,            // 104, columns 6 to 8 (group)
    EVTTRACE_LoadBadOperator = 38, // 104
    EVTTRACE_Role = 39,            // 104, columns 11 to 19 (group)
    EVTTRACE_RoleNone = 45,        // 104: operator 7 without a match
    EVTTRACE_Fight = 46,           // 105 (group)
    EVTTRACE_FightNone = 52,
    EVTTRACE_Wogon = 53, // 107 (group)
    EVTTRACE_WogonNone = 59,
    EVTTRACE_Craft = 60, // 108 (group)
    EVTTRACE_CraftBadOperator = 66,
    EVTTRACE_CraftNone = 67,
    EVTTRACE_SexMust = 72, // 103
    EVTTRACE_SexMustNot = 73,
    EVTTRACE_PathMust = 74,
    EVTTRACE_MasterMust = 76,
    EVTTRACE_PathMustNot = 77,
    EVTTRACE_MasterMustNot = 79,
    EVTTRACE_Formation = 80, // 112 (group)
    EVTTRACE_FormationNone = 86,
    EVTTRACE_OddDay = 105, // 102
    EVTTRACE_EvenDay = 106,
    EVTTRACE_TimeFrom = 107,
    EVTTRACE_TimeTo = 108,
};

// The sentence of Code as Big5 text into Out; false (Out untouched) when the
// code has no sentence, or none for these arguments.
//
// What the arguments mean by code: comparisons (6-17, 23-28, 53-58, 80-85)
// a = the ID compared, b = the role's value, c = the limit; column groups
// (32-37, 39-44, 46-51, 60-65) a = the column, b = the role's value, c =
// the limit; the operator is the code's distance from its group's first
// code plus one, and Passed chooses the passed or the failed form. 18, 19,
// 29, 30: a = the ID; 31: a = the column. Bool marks (21, 22): a = the mark
// ID, b = the stated value (0 or 1), c = whether it passed. Game time: 105,
// 106 Passed alone; 107 (start), 108 (end): a = the column (11 month, 12
// day, 13 two-hour period), b = the limit, c = the current value. Sex and
// inner arts (72-79): a = the required value (sex 1 male, 2 female; path 1
// demonic, 2 righteous, 3 martial; master 1-6, 7 any), b = the role's value
// (path 0 none; the master's number).
bool ZkEventTraceSentence(WORD Code, INT A, INT B, INT C, INT Passed, std::string& Out);
