// Pages by menu number, and the plain message page.
#include "ui/FZkGUIDataMgr.h"

#include "game/hooks/BaseGUIController.h"

namespace
{
const TCHAR* const MessagePage = TEXT("ZKGUI.ZK_MessageBox");

bool IsMenuNumber(INT Menu)
{
    return Menu >= 0 && Menu < FZkGUIDataMgr::MENU_PAGES;
}
} // namespace

void FZkGUIDataMgr::OpenMenu(INT Menu)
{
    guard(FZkGUIDataMgr::OpenMenu);
    if (!IsMenuNumber(Menu) || !GGUIController || MenuPageNames[Menu].IsEmpty())
        return;
    if (!ZkPageOpen(*MenuPageNames[Menu]))
        GGUIController->eventOpenMenu(MenuPageNames[Menu], FString(), FString());
    unguard;
}

void FZkGUIDataMgr::CloseMenu(INT Menu)
{
    guard(FZkGUIDataMgr::CloseMenu);
    if (!IsMenuNumber(Menu) || !GGUIController || MenuPageNames[Menu].IsEmpty())
        return;
    if (ZkPageOpen(*MenuPageNames[Menu]))
        GGUIController->eventCloseZKMenu(MenuPageNames[Menu]);
    unguard;
}

// A message replaces the one shown before.
void FZkGUIDataMgr::OpenMessage(FString Text)
{
    guard(FZkGUIDataMgr::OpenMessage);
    if (!GGUIController)
        return;
    if (ZkPageOpen(MessagePage))
        GGUIController->eventCloseZKMenu(MessagePage);
    GGUIController->eventOpenMenu(MessagePage, Text, FString());
    unguard;
}
