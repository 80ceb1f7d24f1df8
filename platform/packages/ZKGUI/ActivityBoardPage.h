// The activity pages' player board in the play log: when the game refreshes
// a page that shows it and it differs from the one told last, the log gets
// the board as the page lists it, rank, name and score of each entry.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FActivityBoardPage
{
public:
    // A page refresh of the game; only the board refreshes of the activity
    // pages count, the board read through the controller's native.
    void Updated(UZK_GUIController& GUI, const FString& Page, INT What);

    // The line the log got last ("" before the first).
    FString LastLine;
};
