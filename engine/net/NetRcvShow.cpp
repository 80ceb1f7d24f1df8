/*
 * Thin wrappers that turn a page's name into the FString ZkUi takes; CloseAll goes straight to the
 * GUI controller and does nothing while none exists.
 */
#include "net/NetRcvShow.h"

#include "game/hooks/BaseGUIController.h"

namespace ZkRcvShow
{
void OpenPage(const TCHAR* Page, const FString& First, const FString& Second)
{
    ZkUi::OpenMenu(FString(Page), First, Second);
}

void UpdatePage(const TCHAR* Page, INT Part)
{
    ZkUi::UpdatePage(FString(Page), Part);
}

void ClosePage(const TCHAR* Page)
{
    ZkUi::CloseMenu(FString(Page));
}

void CloseAll()
{
    if (GGUIController)
        GGUIController->eventCloseAll(0, 1);
}
} // namespace ZkRcvShow
