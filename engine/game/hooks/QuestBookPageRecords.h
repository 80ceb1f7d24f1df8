// Parameter records of the quest book page's natives (QuestBookNatives.cpp).
// A plot set is 0 the role's books, 1 the guild's, 2 the alliance's.
#pragma once

#include "Core.h"

// GetQuestBook: a book of the set by its plot ID, with every getter's answer
// ("-" and 0 for a book that does not exist); false when it does not.
struct FGUINativeQuestBook
{
    BYTE Set = 0;
    INT PlotID = 0;
    FString Title;
    FString Scheme;
    BYTE Kind = 0;
    WORD ProperLevel = 0;
    BYTE MissionClass = 0;
    BYTE SolvableTimes = 0;
    WORD SolvableTimesID = 0;
    INT Share = -1;
    INT StepCount = 0;
    UBOOL ReturnValue = 0;
};

// GetQuestBookAt: the set's book count and the plot ID of the book at a
// position of its list (1 to the count - 1); false past the list.
struct FGUINativeQuestBookAt
{
    BYTE Set = 0;
    INT Position = 0;
    INT BookNum = 0;
    INT PlotID = 0;
    UBOOL ReturnValue = 0;
};

// GetQuestStep: step Step (from 1) of a book; false when it does not exist.
struct FGUINativeQuestStep
{
    BYTE Set = 0;
    INT PlotID = 0;
    INT Step = 0;
    FString Hint;
    INT EventIndex = 0;
    WORD MissionDir = 0;
    FString Track;
    UBOOL ReturnValue = 0;
};

// GetQuestSearchNPCs: the NPCs a step searches for, by the names their
// entries hold (the page's reading of an entry's first bytes) and their
// two keys; Position is the record's, 0 none.
struct FGUINativeQuestSearch
{
    BYTE Set = 0;
    INT PlotID = 0;
    INT Step = 0;
    INT Position = 0;
    TArray<FString> Names;
    TArray<INT> KeysA;
    TArray<INT> KeysB;
};

// FindQuestSearchNPC: the role's search-NPC record of a plot holding the
// entry of the two keys: its position (0 none) and the entry's name.
struct FGUINativeQuestSearchKeys
{
    INT PlotID = 0;
    INT KeyA = 0;
    INT KeyB = 0;
    INT Position = 0;
    FString Name;
};

// GetQuestPrize: the set's prize of that key, read as the page reads it (the
// text after the key); false when there is none.
struct FGUINativeQuestPrize
{
    BYTE Set = 0;
    INT Key = 0;
    FString Text;
    UBOOL ReturnValue = 0;
};

// GetQuestShare: the share index of a quest (0 not shareable) and the quest
// that index names again.
struct FGUINativeQuestShare
{
    INT QuestID = 0;
    BYTE Index = 0;
    INT IndexQuestID = 0;
};

// GetResetMessage: the string ID of the dungeon reset message of a kind
// (-1 none) and its text.
struct FGUINativeResetMessage
{
    INT Kind = 0;
    INT StringID = -1;
    FString Text;
};

// GetDPlotState (the step's event's hint, 255 none) and GetDPlotStateEx
// (1 when a touch of that key has its conditions met now).
struct FGUINativePlotState
{
    INT EventIndex = 0;
    BYTE Key = 0;
    BYTE ReturnValue = 0;
};
