/*
 * Each call forwards to ZkUi or SocietyUi, and the narrow text overloads first widen their Big5
 * text and then call the FString ones.
 */
#include "society/activity/ActivityNotices.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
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
    if (!ZkUi::Present())
        return;
    if (bLatest)
        ZkUi::LatestHudMsg(YellowColour, Seconds, Text);
    else
        ZkUi::HudMsg(YellowColour, Seconds, Text);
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
    // The engine's static buffer is reused by later calls, so the result leaves as an FString
    // copy.
    TCHAR* Text = appStaticString1024();
    va_list Args;
    // The template must stay a plain pointer, since va_start on a reference parameter is
    // undefined.
    va_start(Args, Big5Template);
    // Widening comes before formatting, so the Big5 bytes are never scanned for percent signs;
    // "武點+%d" with 5 gives "武點+5".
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
    ZkUi::OpenMenu(FString(Page), First, Second);
}

void Close(const TCHAR* Page)
{
    ZkUi::CloseMenu(FString(Page));
}

using ZkGame::Net;

} // namespace ActivityUi
