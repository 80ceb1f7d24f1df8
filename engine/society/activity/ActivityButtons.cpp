// The activity buttons of the main menu: five slots the activity messages
// fill and switch, which the main menu redraws when told.
#include "game/manager/ZkUi.h"
#include "society/activity/FTzActivity.h"

namespace
{
// Fills, switches and empties the button slots, where a Command of 0 marks a free one. AddButt
// sends no refresh, so a new button needs a later one to be drawn; the other three methods send it
// themselves.
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
constexpr INT ButtonsChanged = 400;

void RefreshMainMenu()
{
    ZkUi::UpdatePage(MainMenu, ButtonsChanged);
}
} // namespace

void FTzActivity::AddButt(WORD Command, FString Icon, FString Label, bool bEnabled, bool bNeedsTarget)
{
    guard(FTzActivity::AddButt);
    // Takes the first free slot. With all slots in use the button is dropped without notice.
    for (FActButton& Button : Buttons)
        if (Button.Command == 0)
        {
            Button = FActButton{Command, Icon, Label, bEnabled, bNeedsTarget};
            return;
        }
    unguard;
}

void FTzActivity::ClearButt()
{
    guard(FTzActivity::ClearButt);
    for (FActButton& Button : Buttons)
        Button = FActButton();
    RefreshMainMenu();
    unguard;
}

void FTzActivity::EnableButt(WORD Command)
{
    guard(FTzActivity::EnableButt);
    // Only the first slot with the command is switched; the menu is refreshed even if none has it.
    for (FActButton& Button : Buttons)
        if (Button.Command == Command)
        {
            Button.bEnabled = true;
            break;
        }
    RefreshMainMenu();
    unguard;
}

void FTzActivity::DisableButt(WORD Command)
{
    guard(FTzActivity::DisableButt);
    for (FActButton& Button : Buttons)
        if (Button.Command == Command)
        {
            Button.bEnabled = false;
            break;
        }
    RefreshMainMenu();
    unguard;
}
