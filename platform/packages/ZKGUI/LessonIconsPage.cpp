/*
 * Asks the game for the offered lessons when the lesson icons page is updated and logs them, with
 * LastLine holding back a repeat of the same line.
 */
#include "LessonIconsPage.h"

#include "PlayLog.h"

#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

void FLessonIconsPage::Updated(UZK_GUIController& GUI, const FString& Page, INT)
{
    if (Page != TEXT("ZKGUI.XQ_RookieGuide_LessonsIconGroup"))
        return;
    FGUINativeOfferedLessons Lessons;
    if (!GUI.CallNative(TEXT("GetOfferedLessons"), Lessons))
        return;
    FString Line = FString(TEXT("lessons offered: ")) + Lessons.ReturnValue;
    // Id 0 means that no lesson opens.
    if (Lessons.AutoOpenLessonID)
        Line += FString::Printf(TEXT(", lesson %d opens"), Lessons.AutoOpenLessonID);
    if (Line == LastLine)
        return;
    LastLine = Line;
    FPlayLog::Get().Line(Line);
}
