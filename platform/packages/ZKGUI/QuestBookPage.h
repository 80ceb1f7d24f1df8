// The quest book "ZKGUI.VORN_QuestBook" in the play log: opened on a book
// ("set:plot", set 0 the role's, 1 the guild's, 2 the alliance's) it shows
// that book as the player reads it: its title, kind, level, class, solvable
// times and whether it can be shared, its scheme, each step's hint, track,
// direction and state with the NPCs it searches for, and its prize; then
// its tabs with the books of every set, the other sets' books in full; and
// the dungeons' reset messages. It reads everything through the
// controller's natives, as the script page reads the plot books' getters.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FQuestBookPage
{
public:
    static const TCHAR* const PageName;

    void Opened(UZK_GUIController& GUI, const FString& Book);
    // The plot set and ID of the page's parameter ("set:plot"); false when
    // it names none.
    static bool ParseBook(const FString& Book, INT& Set, INT& PlotID);

private:
    void ShowBook(UZK_GUIController& GUI, INT Set, INT PlotID);
    void ShowStep(UZK_GUIController& GUI, INT Set, INT PlotID, INT Step);
    void ShowTabs(UZK_GUIController& GUI, INT OpenSet);
    void ShowResetMessages(UZK_GUIController& GUI);
};
