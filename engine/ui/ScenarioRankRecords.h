// The records of the scenario tree ("ScenarioTree.dat"), the rank boards
// ("Rank.dat") and the hanging rank boards ("HangRank.dat") as the UI data
// model keeps them; the GUI package reads the fields not named here.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// A title of the scenario tree: the story part a group of nodes is shown
// under.
struct _NodeTitle
{
    BYTE TitleID; // 1..4
    BYTE GroupID;
    BYTE Text[14];
};
// A mission node of the scenario tree.
struct _MyNode
{
    enum
    {
        PREREQUISITES = 5,
    };
    WORD NodeID;
    BYTE GroupID;
    BYTE Unread3[19];
    WORD MinLevel;
    BYTE Unread24[30];
    WORD ProgressMark; // dynamic event mark of a node in progress, 0 none
    WORD DoneFlag;     // event flag of a node done, 0 none
    WORD Prerequisites[PREREQUISITES];
    BYTE Unread68[111];
    BYTE Career; // the career restriction
    WORD SecondValue;
    WORD SecondMark; // used when DoneFlag is 0
    BYTE Unread184[6];
};
#pragma pack(pop)
static_assert(sizeof(_NodeTitle) == 16);
static_assert(sizeof(_MyNode) == 190);
static_assert(offsetof(_MyNode, MinLevel) == 22);
static_assert(offsetof(_MyNode, ProgressMark) == 54);
static_assert(offsetof(_MyNode, Career) == 179);

// A rank board of "Rank.dat" (115 bytes a record there).
struct TopRankData
{
    enum
    {
        FILE_BYTES = 115,
        COLUMNS = 6,
    };
    WORD RankID = 0;
    BYTE ClassID = 0;
    char ClassName[17]{};
    BYTE SubClassID = 0;
    char Text1[17]{};
    char Text2[11]{};
    char Text3[11]{};
    char Text4[11]{};
    char Text5[13]{};
    char Text6[11]{};
    BYTE Bytes[3]{};
    DWORD Value = 0;
    // Each column as W × 256 + V, and the sum of the W.
    TArray<WORD> Columns;
    INT WidthSum = 0;
};

// A class of rank boards: its name and how many boards it has.
struct TopRankClass
{
    BYTE ClassID = 0;
    char Name[17]{};
    INT Count = 0;
};

// A hanging rank board of "HangRank.dat".
struct HangRankInfo
{
    BYTE Kind = 0;
    BYTE Byte1 = 0;
    char Text[15]{};
    char Texts[3][11]{};
    BYTE Bytes[2]{};
    char Text2[11]{};
    TArray<WORD> Columns;
    INT WidthSum = 0;
};

// What a mission's state is computed from: the role's level and career, its
// first dynamic event marks (number and value), and its event flags.
struct FMissionRole
{
    enum
    {
        MARKS = 100,
    };
    WORD Level = 0;
    BYTE Career = 0;
    struct FMark
    {
        WORD ID;
        WORD Value;
    };
    FMark Marks[MARKS]{};
    // Whether an event flag is set; null: none is.
    bool (*FlagSet)(WORD Flag) = nullptr;
};
