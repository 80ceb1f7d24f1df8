// Pages by menu number, and the plain message page.
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const TCHAR* const MessagePage = TEXT("ZKGUI.ZK_MessageBox");

// Must pass before MenuPageNames is indexed, since callers hand over a plain INT.
bool IsMenuNumber(INT Menu)
{
    return Menu >= 0 && Menu < FZkGUIDataMgr::MENU_PAGES;
}
} // namespace

// A number whose page name is empty is ignored. A page that is already open is left as it is, so
// repeated calls do not open it again.
void FZkGUIDataMgr::OpenMenu(INT Menu)
{
    guard(FZkGUIDataMgr::OpenMenu);
    if (!IsMenuNumber(Menu) || !ZkUi::Present() || MenuPageNames[Menu].IsEmpty())
        return;
    if (!ZkUi::PageOpen(*MenuPageNames[Menu]))
        ZkUi::OpenMenu(MenuPageNames[Menu], FString(), FString());
    unguard;
}

// Passes the same checks as OpenMenu, and asks for a close only when the page is open.
void FZkGUIDataMgr::CloseMenu(INT Menu)
{
    guard(FZkGUIDataMgr::CloseMenu);
    if (!IsMenuNumber(Menu) || !ZkUi::Present() || MenuPageNames[Menu].IsEmpty())
        return;
    if (ZkUi::PageOpen(*MenuPageNames[Menu]))
        ZkUi::CloseMenu(MenuPageNames[Menu]);
    unguard;
}

// A message replaces the one shown before.
void FZkGUIDataMgr::OpenMessage(FString Text)
{
    guard(FZkGUIDataMgr::OpenMessage);
    if (!ZkUi::Present())
        return;
    if (ZkUi::PageOpen(MessagePage))
        ZkUi::CloseMenu(MessagePage);
    ZkUi::OpenMenu(MessagePage, Text, FString());
    unguard;
}
