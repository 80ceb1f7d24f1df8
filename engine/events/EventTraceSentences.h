// The sentences of the event trace: what each trace code says, made from
// the values the event code hands with it.
#pragma once

#include "Core.h"

#include <string>

// The codes of the trace sentences that the event flow writes itself.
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
