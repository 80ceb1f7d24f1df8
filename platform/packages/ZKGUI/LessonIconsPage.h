// The new-player guide's lesson icons "ZKGUI.XQ_RookieGuide_LessonsIconGroup":
// when the game refreshes them, the play log gets the lessons offered (the
// newest first) and the one that opens by itself, when they changed.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FLessonIconsPage
{
public:
    void Updated(UZK_GUIController& GUI, const FString& Page, INT What);

    FString LastLine;
};
