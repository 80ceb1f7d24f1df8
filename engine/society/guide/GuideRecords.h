// The new-player guide's three tables under "..\Data\": lessons, main-menu
// hints and picture groups. Each record starts with its ID; the fields the
// client itself reads are named, the rest is read by the GUI pages.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// "RookieGuideLesson.dat".
struct RookieGuideLessonDataType
{
    WORD ID;
    char MailSender[14]; // a mail lesson's sender
    BYTE Unused16[8];
    BYTE Mark;         // the lesson mark (1-255; 0 never triggers)
    BYTE MinLevel;     // 0: any
    WORD DynMarkID;    // 0: none
    WORD DynMarkValue; // the dynamic mark's step (0: any)
    WORD BoolMarkID;   // 0: none
    WORD SceneNo;      // 0: any
    WORD GUICondition; // 0: none
    BYTE Unused36[2];
    BYTE ConditionKind; // ERookieGuideConditionKind
    BYTE DisplayKind;   // 5: delivered as a mail; 1 and 2 open by themselves
    BYTE Unused40[14];
    char MailBody[200];
    BYTE Unused254[803];
    char MailTitle[20];
    BYTE Unused1077[475];
};
static_assert(sizeof(RookieGuideLessonDataType) == 1552);
static_assert(offsetof(RookieGuideLessonDataType, Mark) == 24);
static_assert(offsetof(RookieGuideLessonDataType, ConditionKind) == 38);
static_assert(offsetof(RookieGuideLessonDataType, MailBody) == 54);
static_assert(offsetof(RookieGuideLessonDataType, MailTitle) == 1057);

// "MainMenuHint.dat".
struct MainMenuHintDataType
{
    WORD ID;
    BYTE Data[200];
};
static_assert(sizeof(MainMenuHintDataType) == 202);

// "PictureGroup.dat".
struct PictureGroupDataType
{
    WORD ID;
    BYTE Data[300];
};
static_assert(sizeof(PictureGroupDataType) == 302);
#pragma pack(pop)

// What a lesson waits for, tested on the own role.
enum ERookieGuideConditionKind : BYTE
{
    RGCK_Always = 0,
    RGCK_MartialPointsFull = 1,
    RGCK_BagFull = 2,
    RGCK_InGuild = 3,
    RGCK_InAlly = 4,
    RGCK_GuildLeader = 5,
    RGCK_AllyLeader = 6,
    RGCK_Never7 = 7,
    RGCK_HasPet = 8,
    RGCK_Never9 = 9,
    RGCK_MoneyFull = 10,
    RGCK_CheckType14 = 11,
    RGCK_CheckType15 = 12,
    RGCK_InScene = 13,
};

// A mail lesson's display kind.
constexpr BYTE RookieGuideMailLesson = 5;
