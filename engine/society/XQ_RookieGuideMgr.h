// The new-player guide: lessons opened by what the player does, hints of
// the main menu and picture groups.
#pragma once

#include "Core.h"

// What makes the guide look at its lessons.
enum ERookieGuideCheckType : INT
{
    ERGC_GameMapArrival = 3,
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
};
