#include "net/NetRcvShow.h"

#include "game/hooks/BaseGUIController.h"

namespace ZkRcvShow
{
void Hud(const FColor& Color, FLOAT Seconds, const char* Big5)
{
    ZkUi::HudMsg(Color, Seconds, appBig5ToString(Big5));
}

void MessageBox(const char* Big5, const TCHAR* Command)
{
    OpenPage(TEXT("ZKGUI.ZK_MessageBox"), appBig5ToString(Big5), FString(Command));
}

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
