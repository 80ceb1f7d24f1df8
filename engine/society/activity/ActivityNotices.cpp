#include "society/activity/ActivityNotices.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "society/SocietyNotices.h"

#include <cstdarg>

namespace ActivityUi
{
namespace
{
const FColor YellowColour(255, 255, 0, 255);
}

void Yellow(const FString& Text, FLOAT Seconds, bool bLatest)
{
    if (!GGUIController)
        return;
    if (bLatest)
        GGUIController->AddHUDMsg_CheckLatestMsg(YellowColour, Seconds, Text);
    else
        GGUIController->AddHUDMsg(YellowColour, Seconds, Text);
}

void Yellow(const char* Big5Text, FLOAT Seconds)
{
    Yellow(appBig5ToString(Big5Text), Seconds);
}

void Chat(const FString& Text)
{
    SocietyUi::ChatText(*Text, 0);
}

void Chat(const char* Big5Text)
{
    Chat(appBig5ToString(Big5Text));
}

FString Format(const char* Big5Template, ...)
{
    TCHAR* Text = appStaticString1024();
    va_list Args;
    va_start(Args, Big5Template);
    appVsnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString(Big5Template), Args);
    va_end(Args);
    return FString(Text);
}

void Refresh(const TCHAR* Page, INT Code)
{
    SocietyUi::Refresh(Page, Code);
}

void Open(const TCHAR* Page, const FString& First, const FString& Second)
{
    if (GGUIController)
        GGUIController->eventOpenMenu(FString(Page), First, Second);
}

void Close(const TCHAR* Page)
{
    if (GGUIController)
        GGUIController->eventCloseZKMenu(FString(Page));
}

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

} // namespace ActivityUi
