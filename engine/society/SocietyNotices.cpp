/*
 * Turns Big5 texts into chat lines, HUD texts and stored TCHAR fields, and passes page refreshes
 * on to the GUI.
 */
#include "society/SocietyNotices.h"

#include "CodePage.h"
#include "game/manager/ZkUi.h"

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace SocietyUi
{
void LineV(BYTE Kind, const char* Big5Template, va_list Args)
{
    if (!ZkUi::Present())
        return;
    // The text is built in a shared static buffer, bounded by STATIC_STRING_SIZE.
    TCHAR* Text = appStaticString1024();
    appVsnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString(Big5Template), Args);
    ChatText(Text, Kind);
}

void ChatText(const TCHAR* Text, BYTE Kind)
{
    ZkUi::ChatLine(Text, Kind);
}

void Refresh(const TCHAR* Page, INT Code)
{
    ZkUi::UpdatePage(FString(Page), Code);
}

void Red(bool bShow, const char* Big5Text, FLOAT Seconds)
{
    if (bShow && ZkUi::Present())
        ZkUi::HudMsg(FColor(255, 64, 64, 255), Seconds, appBig5ToString(Big5Text));
}

void Dropped(const char* Parser, INT Kind, INT Length)
{
    // Lives until the program ends; keyed by the parser's text, not its pointer, so equal names
    // count as one.
    static std::set<std::pair<std::string, INT>> Logged;
    if (Logged.insert({Parser, Kind}).second)
        GLog->Logf(TEXT("%hs: kind %d of %d bytes does not fit, dropped"), Parser, Kind, Length);
}

void StoreText(TCHAR* Dest, INT Chars, const char* Big5, INT Count)
{
    // Chars counts characters, hence the multiplication; a Count of 0 or less leaves the field
    // empty.
    std::memset(Dest, 0, Chars * sizeof(TCHAR));
    if (Count > 0)
        appStrncpy(Dest, *appBig5ToString(Big5, Count), Chars);
}
} // namespace SocietyUi
