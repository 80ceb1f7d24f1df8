// The new-player guide: lessons opened by what the player does, hints of
// the main menu and picture groups.
#pragma once

#include "Core.h"

// What makes the guide look at its lessons.
enum ERookieGuideCheckType : INT
{
    ERGC_GameMapArrival = 3,
    ERGC_GuildLeader = 9, // the player became a guild's leader
    ERGC_AllyLeader = 10, // the alliance's leader changed
    ERGC_SceneArrival = 16,
};

class ENGINE_API XQ_RookieGuideMgr
{
public:
    XQ_RookieGuideMgr();
    ~XQ_RookieGuideMgr();
    XQ_RookieGuideMgr(const XQ_RookieGuideMgr&) = delete;
    XQ_RookieGuideMgr& operator=(const XQ_RookieGuideMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Checks the lessons of that trigger type.
    void TriggerLesson(ERookieGuideCheckType Type);
    void Reset() { AutoOpenLessonID = 0; }

    INT LessonCount{};
    INT MenuHintCount{};
    INT PictureGroupCount{};
    WORD AutoOpenLessonID{};
    // The lesson marks the server keeps (own attribute messages).
    void ClearRookieGuideLessonMark();
    void SetRookieGuideLessonMarkByBYTE(INT Lesson, BYTE Mark);
    void FillLessonDataToCacheArray();
};
