// The records of the plot books' files: a book of the quest book, its
// steps, the NPCs a step searches for, the prizes, and the shareable quests
// of "ShareEvent.dat". Every plot file is a WORD count and its records.
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// "Plot_DBook.dat" (and the guild's and alliance's): one plot book. Its
// texts are zero-terminated Big5 filling their fields.
struct R_DPlotBook
{
    WORD PlotID;
    ANSICHAR Title[21];
    ANSICHAR Scheme[121];
    BYTE Kind;
    WORD ProperLevel;
    BYTE MissionClass;
    BYTE SolvableTimes;
    WORD SolvableTimesID;
    INT Share;
    BYTE Unread155[4];
    WORD FirstStep; // position of the book's first step in the step file
    WORD StepCount;
    BYTE Unread163[4];
};
using R_OrgDPlotBook = R_DPlotBook;
using R_AllyDPlotBook = R_DPlotBook;

// "Plot_DStep.dat": one step of a book.
struct R_DPlotStep
{
    ANSICHAR Hint[169];
    INT EventIndex;
    WORD MissionDir;
    ANSICHAR Track[89];
};

// One NPC a step searches for; the rest is the quest book page's.
struct R_DPlotSearchEntry
{
    BYTE Data[27];
    WORD KeyA; // the two keys of the entry search
    WORD KeyB;
    BYTE Rest[4];
};

// "Plot_DNPC.dat": the NPCs to search for at a step of a plot.
struct R_DPlotSearchNPC
{
    WORD PlotID;
    BYTE Step;
    R_DPlotSearchEntry Entries[15];
};

// "Plot_DPrize.dat": a prize; the rest is the quest book page's.
struct R_DPlotPrize
{
    WORD Key;
    BYTE Data[70];
};

// "ShareEvent.dat": a quest that may be shared, by its share index.
struct R_ShareQuest
{
    BYTE Index;
    WORD QuestID;
};
#pragma pack(pop)

static_assert(sizeof(R_DPlotBook) == 167);
static_assert(offsetof(R_DPlotBook, Kind) == 144);
static_assert(offsetof(R_DPlotBook, ProperLevel) == 145);
static_assert(offsetof(R_DPlotBook, Share) == 151);
static_assert(offsetof(R_DPlotBook, FirstStep) == 159);
static_assert(offsetof(R_DPlotBook, StepCount) == 161);
static_assert(sizeof(R_DPlotStep) == 264);
static_assert(offsetof(R_DPlotStep, EventIndex) == 169);
static_assert(offsetof(R_DPlotStep, Track) == 175);
static_assert(sizeof(R_DPlotSearchEntry) == 35);
static_assert(offsetof(R_DPlotSearchEntry, KeyA) == 27);
static_assert(offsetof(R_DPlotSearchEntry, KeyB) == 29);
static_assert(sizeof(R_DPlotSearchNPC) == 528);
static_assert(offsetof(R_DPlotSearchNPC, Entries) == 3);
static_assert(sizeof(R_DPlotPrize) == 72);
static_assert(sizeof(R_ShareQuest) == 3);
